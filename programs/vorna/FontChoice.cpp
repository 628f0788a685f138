/*
 * Decides which font file to ask for and words the message for a missing one, without touching the
 * environment or the disk itself: the caller passes in both the variable's value and the file
 * test.
 */
#include "FontChoice.h"

#include "Product.h"

FontChoice chooseFont(const std::string& option, const char* variable,
                      const std::function<bool(const std::string&)>& exists) {
    if (!option.empty()) return {option, ""};
    // A variable set to nothing counts as unset and gives no notice.
    if (variable == nullptr || *variable == '\0') return {};
    if (exists(variable)) return {variable, ""};
    return {"", std::string(product::kFontVariable) + " names " + variable +
                    ", which is missing; using the installed font"};
}

std::string noFontMessage(const std::string& option) {
    if (!option.empty()) return "cannot read the font " + option + "; texts are not drawn";
    return std::string("no Chinese font found (install ") + product::kFontPackage + " or set " +
           product::kFontVariable + "); texts are not drawn";
}
