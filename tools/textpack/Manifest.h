#pragma once

#include <string>
#include <vector>

namespace textpack {

// One scrambled file: "default/<number>.bin" built from source.
struct FileEntry {
    int number = 0;
    std::string source;  // path relative to the manifest's folder
    int textCount = 0;   // the offset table has textCount + 1 entries
    int key = 0;         // 0..255, every byte is exclusive-or'ed with it
    std::string table;   // qualified C++ name of the offset table
    std::string header;  // header that declares the table
};

// The manifest: which files to build and where their tables and keys go.
//
//   keys <C++ name of the key table> <header>
//   file <number> <source> <texts> <key> <C++ name of the offset table> <header>
//
// '#' starts a comment line. File numbers run 0, 1, 2, ... in order; the key
// table gets one entry per file.
struct Manifest {
    std::string keyTable;
    std::string keyHeader;
    std::vector<FileEntry> files;
};

bool ParseManifest(const std::string& content, Manifest& out, std::string& error);

}  // namespace textpack
