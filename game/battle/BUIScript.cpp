// One battle text as the acting side tells it. The stored texts are written
// from the player's side: "你" acts and "SB" suffers; move and extra texts
// name the actor with "N".
#include <string>

#include "battle/BUI.h"
#include "battle/VBattle.h"
#include "battle/VTrickData.h"
#include "data/V.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VSkillData.h"

namespace {

enum Kind { Move = 0, Trick = 1, HarmWithStatus = 2, Extra = 3, PlainHarm = 4 };

const std::string kYou = "你";
constexpr int kFailedEscapeText = 36;
constexpr int kFirstStatusText = 37;

template <std::size_t N>
std::string At(const std::string (&names)[N], int i) {
    return i >= 0 && i < static_cast<int>(N) ? names[i] : std::string();
}

struct Teller {
    bool playerActs;
    std::string rival;

    std::string weapon() const {
        return At(VGoodsData::GoodsName, BUI::Weapon[VBattle::CurrentPlayer == 0 ? 0 : 1]);
    }
    // "N" is the actor, "SB" the one who suffers.
    std::string namedActor(std::string text) const {
        text = V::replace(text, "N", playerActs ? kYou : rival);
        return V::replace(text, "SB", playerActs ? rival : kYou);
    }
    // Told by the opponent, the stored "你" is the opponent and "SB" the player.
    std::string fromPlayersSide(std::string text) const {
        if (playerActs) return V::replace(text, "SB", rival);
        text = V::replace(text, kYou, rival);
        return V::replace(text, "SB", kYou);
    }
};

std::string MoveText(const Teller& t, int id) {
    std::string text = V::replace(t.namedActor(VSkillData::GetMoveScript(id)), "SW", t.weapon());
    const int part = VBattle::recvMsg[3];
    return V::replace(text, "SP", part == -1 ? std::string() : At(VLevel::BodyPart, part));
}

std::string TrickText(const Teller& t, int id) {
    std::string text = V::replace(t.fromPlayersSide(VSkillData::GetTricksScript(id)), "SW", t.weapon());
    const int trick = VBattle::recvMsg[13];
    // Without a special move the "~" stays.
    return trick == -1 ? text : V::replace(text, "~", At(VTrickData::TricksName, trick));
}

// The harm text in the low 8 bits, the life status of the one hit above.
std::string HarmText(const Teller& t, int id) {
    const int harm = id % 256;
    std::string text = t.fromPlayersSide(VSkillData::GetHarmScipt(harm));
    if (harm == kFailedEscapeText) return text;
    const int statusId = id / 256;
    const std::string status = statusId >= kFirstStatusText ? VSkillData::GetHarmScipt(statusId) : "";
    return text + (t.playerActs ? "(" + t.rival : "(" + kYou) + status + ")";
}

}  // namespace

std::string BUI::additionDlg[1] = {
    "N反手握刀纵声长啸，霎时间，天地为之变色，这一刀之势虽然平平，却威力惊人。",
};

std::string BUI::ScriptText(int kind, int id) {
    const Teller t{VBattle::CurrentPlayer == VBattle::Direction, VBattle::RivalName};
    switch (kind) {
        case Move:
            return MoveText(t, id);
        case Trick:
            return TrickText(t, id);
        case HarmWithStatus:
            return HarmText(t, id);
        case Extra:
            return t.namedActor(At(additionDlg, id));
        case PlainHarm:
            return t.fromPlayersSide(VSkillData::GetHarmScipt(id));
        default:
            return "";
    }
}
