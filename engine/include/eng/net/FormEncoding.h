#pragma once

#include <string>
#include <string_view>

namespace eng::net {

// Percent-encodes a value for a form body: letters, digits and "-._~" stay
// as they are, every other byte becomes %XX. Ordinary account names and
// passwords therefore travel unchanged, while "&", "=", "+" and "%" can no
// longer break the body apart.
std::string formEncode(std::string_view value);

}  // namespace eng::net
