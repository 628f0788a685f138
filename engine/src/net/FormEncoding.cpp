/*
 * Percent-encodes one form value: ASCII letters, digits and - . _ ~ count as unreserved, and
 * appendPercentEncoded gets that test along with the value.
 */
#include "eng/net/FormEncoding.h"

#include "eng/PercentCoding.h"

namespace eng::net {

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string formEncode(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    appendPercentEncoded(out, value, isUnreserved);
    return out;
}

}  // namespace eng::net
