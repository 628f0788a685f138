/*
 * Turns the player's current values into the text of one status page. PageOf picks the builder by
 * index, and the builders read VPlayer afresh on each call, so a page shows the state at the
 * moment it was asked for. Three pages join their entries through Lines; the marriage text comes
 * whole from VPlayer.
 */
#include "ui/PlayerViewPages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "ui/VUI.h"

namespace playerview {

namespace {

using std::to_string;

// The looks line needs the next grade's word too.
constexpr int kLastLooksGrade = 12;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its break too, so an empty entry still takes up a line.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string OfMax(int value, int max) {
    return to_string(value) + " / " + to_string(max);
}

// The wound cap as a whole percentage of maximum life.
int WoundCapPercent() {
    // Multiplying first keeps the fraction: 75 of 120 gives 7500 / 120 = 62, while 75 / 120 would
    // already be 0.
    return VPlayer::MaxHP > 0 ? VPlayer::ValueHP * 100 / VPlayer::MaxHP : 0;
}

// Life is shown against the wound cap, not the maximum: 50 now, a cap of 80 and a maximum of 100
// read "50 / 80 (80%)".
std::string StatusInfo() {
    std::vector<std::string> lines{
        "食物: " + OfMax(VPlayer::Food, VPlayer::GetMaxFood()),
        "饮水: " + OfMax(VPlayer::Water, VPlayer::GetMaxWater()),
        "生命: " + OfMax(VPlayer::NowHP, VPlayer::ValueHP) + " (" + to_string(WoundCapPercent()) + "%)",
        "内力: " + OfMax(VPlayer::NowFP, VPlayer::MaxFP) + " (+" + to_string(VPlayer::PullPower) + ")",
    };
    if (VPlayer::MaxMP >= 1)
        lines.push_back("法力: " + OfMax(VPlayer::NowMP, VPlayer::MaxMP) + " (+" +
                        to_string(VPlayer::PullMagic) + ")");
    lines.push_back("经验: " + to_string(VPlayer::Exp) + " 潜能: " + to_string(VPlayer::SkillPoint));
    // Without magic the page still has six lines, the last one empty.
    if (VPlayer::MaxMP < 1) lines.push_back("");
    return Lines(lines);
}

int ShownSex() {
    // Any other stored value counts as 0, so the column index into LooksLevel is 0 or 1.
    return VPlayer::Sex == 1 ? 1 : 0;
}

std::string LooksLine() {
    const int grade = VPlayer::GetLooks();
    // A negative grade has its own text and must leave before the grade is used as an index.
    if (grade < 0) return "你看起来一脸稚气";
    // A grade above 12 only comes from a damaged record: read it as 12.
    const int g = std::min(grade, kLastLooksGrade);
    return "你长得" + VLevel::LooksLevel[g][ShownSex()] + "," + VLevel::LooksLevel[g + 1][ShownSex()];
}

std::string DescriptionInfo() {
    // Age is Time in units of 256, so 5120 reads as 20; the general comment is divided by 5, so 23
    // picks entry 4.
    return Lines({
        "[" + VLevel::Group[VPlayer::GetGroup()] + "]" + VPlayer::Name + "(" + VUI::LoginAccount + ")",
        "你是一位 " + to_string(VPlayer::Time / 256) + " 岁的" + (ShownSex() == 1 ? "女性" : "男性"),
        LooksLine(),
        "武艺看起来" + VLevel::ValueLevel[VPlayer::GetGeneralComment() / 5],
        "出手似乎" + VLevel::Performance[VPlayer::GetPerformance()],
    });
}

std::string Attribute(const std::string& label, int now, int base) {
    return label + "  [ " + OfMax(now, base) + " ]";
}

std::string AttributesInfo() {
    return Lines({
        "金钱: " + to_string(VPlayer::Money),
        Attribute("膂力", VPlayer::GetBILI(), VPlayer::pBILI),
        Attribute("敏捷", VPlayer::GetMINJIE(), VPlayer::pMINJIE),
        Attribute("悟性", VPlayer::GetWUXING(), VPlayer::pWUXING),
        Attribute("根骨", VPlayer::GetGENGU(), VPlayer::pGENGU),
    });
}

}  // namespace

Page PageOf(int index) {
    static const char* const kTitles[kPages] = {"状态", "描述", "属性", "婚姻"};
    const std::string number = to_string(index + 1) + "/" + to_string(kPages) + " 页";
    switch (index) {
        case 0:
            return {kTitles[0], number, StatusInfo()};
        case 1:
            return {kTitles[1], number, DescriptionInfo()};
        case 2:
            return {kTitles[2], number, AttributesInfo()};
        // Index 3, like any other outside 0 to 2, gives the marriage page.
        default:
            return {kTitles[3], number, VPlayer::GetMarryState()};
    }
}

}  // namespace playerview
