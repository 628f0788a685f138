/*
 * Works out where an application's data belongs for the current user and creates folders along
 * with their missing parents.
 */
#include "eng/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace eng::storage {

namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    // HOME counts only as an absolute path; otherwise the user database is asked, and /tmp is the
    // last resort.
    if (home != nullptr && home[0] == '/') return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return "/tmp";
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string userDataFolder(const std::string& appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    const std::string base =
        (xdg != nullptr && xdg[0] == '/') ? std::string(xdg) : homeFolder() + "/.local/share";
    return base + "/" + appName;
}

bool ensureFolder(const std::string& folder) {
    if (folder.empty()) return false;
    // Starting at 1 skips the leading slash. For "/a/b/c" the loop makes "/a" and "/a/b", and the
    // call after it makes the full path.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // EEXIST is also reported when a plain file has the name, so the result must be confirmed as a
    // folder.
    return isFolder(folder);
}

}  // namespace eng::storage
