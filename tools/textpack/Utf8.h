#pragma once

#include <string>

namespace textpack {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& bytes);

}  // namespace textpack
