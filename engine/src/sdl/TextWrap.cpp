/*
 * Breaks text into lines that fit a width, as judged by the caller's measuring function. Each
 * paragraph is cut into units, and a Wrapper packs them greedily, closing a line when the next
 * unit no longer fits. ASCII words stay whole unless wider than a line by themselves, while other
 * characters may be parted anywhere. An empty paragraph still gives one empty line.
 */
#include "eng/sdl/TextWrap.h"

#include "eng/ui/Text.h"

namespace eng::sdl {

namespace {

// The high bits of the first byte give the length: 0xC3 is 11000011, its top three bits are 110,
// so the sequence has two bytes.
std::size_t codePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts alone, so broken text still ends
}

bool isBlank(const std::string& unit) {
    return unit == " " || unit == "\t";
}

// A paragraph as units that may not be split: ASCII words, single blanks,
// single other characters.
std::vector<std::string> units(const std::string& p) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < p.size()) {
        const auto c = static_cast<unsigned char>(p[i]);
        std::size_t n = codePointLength(c);
        // An ASCII run ends at a blank or at the first non-ASCII byte, so punctuation stays with
        // its word: "end, ok" gives "end,", " " and "ok".
        if (c < 0x80 && c != ' ' && c != '\t') {
            n = 0;
            while (i + n < p.size()) {
                const auto d = static_cast<unsigned char>(p[i + n]);
                if (d >= 0x80 || d == ' ' || d == '\t') break;
                ++n;
            }
        }
        // substr stops at the end of the string, so a sequence cut short there is taken as it is
        // and the loop ends.
        out.push_back(p.substr(i, n));
        i += n;
    }
    return out;
}

std::vector<std::string> characters(const std::string& word) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = codePointLength(static_cast<unsigned char>(word[i]));
        out.push_back(word.substr(i, n));
        i += n;
    }
    return out;
}

void trimBlanks(std::string& line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
}

class Wrapper {
  public:
    // The measure and the output are held by reference and must outlive the Wrapper.
    Wrapper(float width, const MeasureText& measure, std::vector<std::string>& out)
        : width_(width), measure_(measure), out_(out) {}

    void add(const std::string& unit) {
        // A line does not start with a blank, which also drops a paragraph's indent.
        if (line_.empty() && isBlank(unit)) return;
        // The joined line is measured afresh, not summed from its units, so the measure sees
        // neighbouring characters together.
        if (fits(line_ + unit)) {
            line_ += unit;
            return;
        }
        // With room for ten equal characters, "hello world" needs eleven, so "hello" is closed
        // here and "world" starts the next line.
        if (!line_.empty()) finish();
        if (isBlank(unit)) return;
        if (fits(unit)) {
            line_ = unit;
            return;
        }
        for (const std::string& ch : characters(unit)) {
            // An empty line takes its character even if that alone is too wide; otherwise it would
            // close empty lines and never fit.
            if (!line_.empty() && !fits(line_ + ch)) finish();
            line_ += ch;
        }
    }

    void finish() {
        trimBlanks(line_);
        out_.push_back(line_);
        line_.clear();
    }

  private:
    bool fits(const std::string& s) const { return measure_(s) <= width_; }

    float width_;
    const MeasureText& measure_;
    std::vector<std::string>& out_;
    std::string line_;
};

}  // namespace

std::vector<std::string> wrapText(const std::string& text, float maxWidth, const MeasureText& measure) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : ui::splitTextLines(text)) {
        // Without a usable width only the text's own line breaks count.
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        Wrapper w(maxWidth, measure, lines);
        for (const std::string& u : units(paragraph)) w.add(u);
        w.finish();
    }
    return lines;
}

}  // namespace eng::sdl
