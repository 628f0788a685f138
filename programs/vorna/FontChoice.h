#pragma once

#include <functional>
#include <string>

// The font file the game asks the desktop back end for, and a note for the
// player when a named file is missing.
struct FontChoice {
    std::string file;    // empty: the installed font the back end finds
    std::string notice;  // empty: nothing to say
};

// --font wins, then $VORNA_FONT (`variable`, null when unset). A VORNA_FONT
// naming a missing file is reported and the installed font used instead; a
// missing --font file is the back end's to report, as the player asked for
// exactly that file.
FontChoice chooseFont(const std::string& option, const char* variable,
                      const std::function<bool(const std::string&)>& exists);

// What to say when the back end found no usable font; `option` as given.
std::string noFontMessage(const std::string& option);
