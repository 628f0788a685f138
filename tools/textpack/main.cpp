// textpack <manifest> <asset root> <generated .cpp>
//
// Reads the text sources the manifest names, checks them, writes
// "<asset root>/default/N.bin" (every byte exclusive-or the file's key) and
// one C++ file with the key table and the offset tables. Both come from the
// same run, so the tables always describe the files next to them.
#include <iostream>
#include <string>
#include <vector>

#include "Manifest.h"
#include "SourceFile.h"
#include "Utf8.h"
#include "Writers.h"

namespace {
using namespace textpack;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool CheckTexts(const FileEntry& file, const SourceFile& source, std::string& error) {
    if (static_cast<int>(source.texts.size()) != file.textCount) {
        error = "has " + std::to_string(source.texts.size()) + " texts, the manifest says " +
                std::to_string(file.textCount);
        return false;
    }
    for (std::size_t i = 0; i < source.texts.size(); ++i) {
        const std::string& text = source.texts[i];
        if (text.find('\0') != std::string::npos || !IsValidUtf8(text)) {
            error = "text " + std::to_string(i) + " is not valid UTF-8 without zero bytes";
            return false;
        }
    }
    return true;
}

bool PackOne(const FileEntry& file, const std::string& sourceFolder, PackedFile& packed, std::string& error) {
    const std::string path = sourceFolder + "/" + file.source;
    std::string content;
    SourceFile source;
    if (!ReadWholeFile(path, content)) {
        error = path + ": cannot read";
        return false;
    }
    if (!ParseSource(content, source, error) || !CheckTexts(file, source, error)) {
        error = path + ": " + error;
        return false;
    }
    packed = Pack(source.texts, file.key);
    return true;
}

int Run(const std::string& manifestPath, const std::string& assetRoot, const std::string& cppPath) {
    std::string content, error;
    Manifest manifest;
    if (!ReadWholeFile(manifestPath, content)) error = "cannot read";
    if (error.empty()) ParseManifest(content, manifest, error);
    if (!error.empty()) {
        std::cerr << "textpack: " << manifestPath << ": " << error << "\n";
        return 1;
    }
    std::vector<PackedFile> packed(manifest.files.size());
    for (std::size_t i = 0; i < manifest.files.size(); ++i) {
        const FileEntry& file = manifest.files[i];
        const std::string binPath = assetRoot + "/default/" + std::to_string(file.number) + ".bin";
        if (!PackOne(file, FolderOf(manifestPath), packed[i], error) ||
            !WriteIfChanged(binPath, packed[i].bytes, error)) {
            std::cerr << "textpack: " << error << "\n";
            return 1;
        }
    }
    if (!WriteIfChanged(cppPath, GenerateTables(manifest, packed, manifestPath), error)) {
        std::cerr << "textpack: " << error << "\n";
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: textpack <manifest> <asset root> <generated .cpp>\n";
        return 2;
    }
    return Run(argv[1], argv[2], argv[3]);
}
