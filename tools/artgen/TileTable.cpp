/*
 * Parses a tab-separated text table into rows, stopping at the first bad line. Only the error
 * string tells success from failure, and it is not cleared here, so callers pass it in empty.
 */
#include "TileTable.h"

#include <fstream>
#include <sstream>

namespace artgen {

std::vector<TileRow> readTileTable(const std::string& path, std::string& error) {
    std::vector<TileRow> rows;
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return rows;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Skipped lines are still counted, so error messages give the real line number.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        TileRow row;
        std::string id, width, height;
        // The label is read without a tab delimiter, so it keeps the rest of the line, but it may
        // not be empty.
        if (!std::getline(fields, id, '\t') || !std::getline(fields, row.kind, '\t') ||
            !std::getline(fields, width, '\t') || !std::getline(fields, height, '\t') ||
            !std::getline(fields, row.label)) {
            error = path + ":" + std::to_string(lineNo) + ": expected five tab-separated fields";
            return rows;
        }
        // stoi throws on an empty or out-of-range field.
        try {
            row.id = std::stoi(id);
            row.width = std::stoi(width);
            row.height = std::stoi(height);
        } catch (const std::exception&) {
            error = path + ":" + std::to_string(lineNo) + ": bad number";
            return rows;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace artgen
