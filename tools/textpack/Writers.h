#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace textpack {

// A scrambled file's bytes and the start offset of each text, plus its length.
struct PackedFile {
    std::string bytes;
    std::vector<int> offsets;
};

PackedFile Pack(const std::vector<std::string>& texts, int key);

// The C++ source that defines the key table and every offset table.
std::string GenerateTables(const Manifest& manifest, const std::vector<PackedFile>& packed,
                           const std::string& manifestName);

// Writes the file through a temporary file and a rename, so parallel builds
// never see half a file; the same content only gets a new time. Creates
// missing folders.
bool WriteIfChanged(const std::string& path, const std::string& content, std::string& error);

bool ReadWholeFile(const std::string& path, std::string& content);

}  // namespace textpack
