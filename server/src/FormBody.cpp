/*
 * Walks the body once from "&" to "&" and gives up on all of it at the first bad piece; "a=1&&b"
 * yields a as "1" and b as empty.
 */
#include "FormBody.h"

#include "eng/PercentCoding.h"

namespace vorna::server {

std::optional<FormFields> parseFormBody(std::string_view body) {
    FormFields fields;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view piece = body.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const size_t equals = piece.find('=');
        // Without "=", equals is npos and the whole piece becomes the name.
        auto name = eng::percentDecode(piece.substr(0, equals), eng::PlusSign::Space);
        auto value = eng::percentDecode(
            equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1),
            eng::PlusSign::Space);
        if (!name || !value) return std::nullopt;
        // Names are compared after decoding, so "a" and "%61" clash.
        if (!fields.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return fields;
}

}  // namespace vorna::server
