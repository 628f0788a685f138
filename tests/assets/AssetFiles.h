#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Small readers for the asset checks: the tile table and a PNG's size.
namespace asset_check {

struct TileRow {
    int id = -1;
    std::string kind;
    int width = 0, height = 0;
    std::string label;
};

inline std::vector<TileRow> readTileTable(const std::string& path) {
    std::vector<TileRow> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        TileRow r;
        std::string id, w, h;
        std::getline(f, id, '\t');
        std::getline(f, r.kind, '\t');
        std::getline(f, w, '\t');
        std::getline(f, h, '\t');
        std::getline(f, r.label);
        r.id = std::stoi(id);
        r.width = std::stoi(w);
        r.height = std::stoi(h);
        rows.push_back(r);
    }
    return rows;
}

struct PngSize {
    bool ok = false;
    int width = 0, height = 0;
};

// Width and height from the IHDR chunk; ok false when the file is no PNG.
inline PngSize pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
    static const unsigned char kMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kMagic[i]) return {};
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {true, be32(16), be32(20)};
}

}  // namespace asset_check
