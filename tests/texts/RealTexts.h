#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/AskedTexts.h"

// The six real text files with their offset tables and readers.
struct RealTextFile {
    asked_texts::TextFile id;
    const char* asset;
    const int* offsets;
    int count;
    std::function<std::string(int)> read;
};

const std::vector<RealTextFile>& RealTextFiles();
const RealTextFile& RealFile(asked_texts::TextFile id);
