/*
 * Reads the command line into a VornaOptions and supplies the usage text and the asset search
 * order. Parsing stops at the first wrong argument with a reason for the caller to print; nothing
 * is printed here.
 */
#include "VornaOptions.h"

#include <cstring>

#include "world/MapFactory.h"

namespace {

bool startsWith(const std::string& s, const char* head) {
    return s.compare(0, std::strlen(head), head) == 0;
}

// An http or https address with a host and no blanks or control
// characters, so nothing odd reaches the requests.
bool isServerAddress(const std::string& url) {
    const std::size_t scheme = startsWith(url, "http://") ? 7 : startsWith(url, "https://") ? 8 : 0;
    if (scheme == 0 || url.size() <= scheme || url[scheme] == '/') return false;
    // The character must be unsigned: as a negative char, a byte from 0x80 up would pass for a
    // control character.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

// A map number 0..90 written in plain decimal digits.
bool readMapNumber(const std::string& text, int& map) {
    // Two digits at most keep the sum small: "07" gives 7, "007" is refused.
    if (text.empty() || text.size() > 2) return false;
    map = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        map = map * 10 + (c - '0');
    }
    return map < MapFactory::kMapRows;
}

}  // namespace

std::optional<VornaOptions> parseVornaOptions(int argc, const char* const* argv, std::string& error) {
    VornaOptions o;
    // The default goes in first, so that --server simply replaces it and the check after the loop
    // covers both.
    o.server = kDefaultServer;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        std::string startMap;
        // One pointer serves every option that takes a value. The start map goes through a local
        // string, recognised by its address below, because it must still become a number.
        std::string* target = arg == "--start-map" ? &startMap
                              : arg == "--assets"  ? &o.assets
                              : arg == "--server"  ? &o.server
                              : arg == "--script"  ? &o.script
                              : arg == "--font"    ? &o.font
                                                   : nullptr;
        if (!target) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // An empty value is refused since an empty field means "not given". Any other word is
        // taken as it stands: after --script, even "--font" becomes the file's name.
        if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        *target = argv[++i];
        if (target == &startMap && !readMapNumber(startMap, o.startMap)) {
            error = "--start-map needs a map number from 0 to " + std::to_string(MapFactory::kMapRows - 1);
            return std::nullopt;
        }
    }
    if (!isServerAddress(o.server)) {
        error = "--server needs an http:// or https:// address, such as " + std::string(kDefaultServer);
        return std::nullopt;
    }
    return o;
}

std::string vornaUsage() {
    return std::string(
               "usage: vorna [--assets DIR] [--server URL] [--script FILE] [--font FILE]\n"
               "             [--start-map N]\n") +
           "  --assets DIR    the game's asset folder (default: assets next to the program)\n" +
           "  --server URL    the game server (default " + kDefaultServer + ")\n" +
           "  --script FILE   a scripted run without a display: wait, tap, swipe, type,\n" +
           "                  shot, expect-text, expect-node, expect-picture,\n" +
           "                  expect-no-picture, quit\n" +
           "  --font FILE     the font for texts (default $VORNA_FONT or WenQuanYi Micro Hei)\n" +
           "  --start-map N   a testing aid: open map N with a new game instead of the logo\n";
}

// The asset folder must stay last, because main checks that entry for existence.
std::vector<std::string> assetFolders(const VornaOptions& options, const std::string& programFolder) {
    const std::string here = programFolder.empty() ? std::string(".") : programFolder;
    return {here + "/built-assets", options.assets.empty() ? here + "/assets" : options.assets};
}
