// The form decoder: any bytes give fields or a refusal, and whatever it
// accepts, encoding the fields again and decoding gives the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FormBody.h"
#include "eng/PercentCoding.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto fields = vorna::server::parseFormBody(body);
    if (!fields) return 0;
    std::string again;
    for (const auto& [name, value] : *fields) {
        if (!again.empty()) again += '&';
        eng::appendPercentEncoded(again, name, isUnreserved);
        again += '=';
        eng::appendPercentEncoded(again, value, isUnreserved);
    }
    if (vorna::server::parseFormBody(again) != fields) std::abort();
    return 0;
}
