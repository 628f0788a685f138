/*
 * Creates text nodes and splits their string into lines at newline characters, accepting both LF
 * and CRLF endings.
 */
#include "eng/ui/Text.h"

namespace eng::ui {

Ptr<Text> Text::create(const std::string& text, float fontSize) {
    auto label = eng::create<Text>();
    if (label) {
        label->setText(text);
        label->setFontSize(fontSize);
    }
    return label;
}

std::vector<std::string> Text::lines() const {
    return splitTextLines(text_);
}

// Gives at least one line, even for empty text, and a trailing newline adds an empty last line:
// "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> splitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace eng::ui
