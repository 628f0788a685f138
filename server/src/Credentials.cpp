#include "Credentials.h"

namespace vorna::server {

bool isAcceptableCredential(std::string_view text) {
    if (text.empty() || text.size() > kMaxCredentialBytes) return false;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace vorna::server
