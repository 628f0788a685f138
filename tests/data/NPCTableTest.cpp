// Integrity of the people tables: a mistyped word shows up as a person who
// cannot be fought, talks wrongly, sells the wrong wares or teaches nothing
// his next master asks for.

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameTest.h"
#include "data/VGoodsData.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"
#include "data/VSkillData.h"

namespace {

class PeopleTable : public GameTest {};

// Copies the first n words, so that EXPECT_EQ compares contents; two plain pointers would be
// compared by address. The row must hold at least n words.
std::vector<int> prefix(const int* row, int n) {
    return std::vector<int>(row, row + n);
}

// Checks each word against the range its readers rely on. Present life, wound cap and force equal
// their maxima, so everybody starts unhurt.
TEST_F(PeopleTable, EveryRowKeepsItsWordsInRange) {
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        const NPCPropertyRow& row = VNPC::NPCProperties[npc];
        SCOPED_TRACE(npc);
        const int sect = row[NPCPropertyRow::Sect];
        EXPECT_TRUE((sect >= 0 && sect <= 8) || sect == NPCPropertyRow::Trader);
        EXPECT_GT(row[NPCPropertyRow::Age], 0);
        EXPECT_GE(row[NPCPropertyRow::Exp], 0);
        EXPECT_GE(row[NPCPropertyRow::PullPower], 0);
        for (int w = NPCPropertyRow::Strength; w <= NPCPropertyRow::Dodge; ++w) EXPECT_GT(row[w], 0) << w;
        // The battle divides life into tenths.
        EXPECT_GE(row[NPCPropertyRow::MaxLife], 10);
        EXPECT_EQ(row[NPCPropertyRow::Life], row[NPCPropertyRow::MaxLife]);
        EXPECT_EQ(row[NPCPropertyRow::WoundCap], row[NPCPropertyRow::MaxLife]);
        EXPECT_EQ(row[NPCPropertyRow::Force], row[NPCPropertyRow::MaxForce]);
        EXPECT_GE(row[NPCPropertyRow::Money], 0);
        // The used words end at 16. A row with one word too many pushes a value into word 17 and
        // is caught here.
        for (int w = 17; w < NPCPropertyRow::Words; ++w) EXPECT_EQ(row[w], 0) << w;
    }
}

// A cap of 40 for each attribute and 140 for their sum catches a slipped digit that the check for
// values above 0 lets pass.
TEST_F(PeopleTable, AttributesStaySaneForTheBattleRules) {
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        // His row holds a strength of 127, which would break the cap of 40.
        if (npc == 30) continue;  // the old master's strength is his legend
        const NPCPropertyRow& row = VNPC::NPCProperties[npc];
        int sum = 0;
        for (int w = NPCPropertyRow::Strength; w <= NPCPropertyRow::Constitution; ++w) {
            EXPECT_LE(row[w], 40) << npc;
            sum += row[w];
        }
        EXPECT_LE(sum, 140) << npc;
    }
}

// Whole rows typed a second time by hand, so a shift that stays within all ranges is still found.
// They take in the first and the last part of the table and the exceptional person 30.
TEST_F(PeopleTable, TellingRowsHoldTheirValues) {
    const std::map<int, std::vector<int>> rows = {
        {0, {-1, 255, 37, 5000, 10, 16, 24, 25, 21, 27, 22, 370, 370, 200, 200, 370, 1000}},
        {2, {-1, 0, 40, 20000, 5, 27, 25, 28, 29, 15, 29, 370, 370, 200, 200, 370, 1500}},
        {30, {-1, 0, 48, 10000000, 40, 127, 22, 28, 27, 27, 20, 620, 620, 2000, 2000, 620, 50000}},
        {148, {0, 0, 50, 200000, 25, 30, 30, 35, 30, 30, 20, 1000, 1000, 1500, 1500, 1000, 100}},
        {179, {0, 0, 37, 2000000, 45, 26, 29, 31, 23, 30, 26, 1070, 1070, 3400, 3400, 1070, 100}},
    };
    for (const auto& [npc, words] : rows) EXPECT_EQ(prefix(VNPC::NPCProperties[npc].word, 17), words) << npc;
    EXPECT_EQ(prefix(VNPC::NPCGoods[0], 5), (std::vector<int>{0, 173, 175, 0, 0}));
    EXPECT_EQ(prefix(VNPC::NPCGoods[2], 5), (std::vector<int>{145, 170, 0, 0, 0}));
    // Reads as four pairs: skill 8 at 40, 1 at 20, 7 at 50 and 0 at 30.
    EXPECT_EQ(prefix(VNPC::NPCSkills[0], 9), (std::vector<int>{4, 8, 40, 1, 20, 7, 50, 0, 30}));
    EXPECT_EQ(prefix(VNPC::NPCSkills[2], 7), (std::vector<int>{3, 8, 45, 7, 45, 2, 70}));
}

// The talk word is -1 for people whose talk is scripted, a text number for those with one fixed
// text, and 0 for the rest. The two lists share no person, so the order of the two ifs below makes
// no difference.
TEST_F(PeopleTable, TalkSelectorsAreTheScriptedAndFixedTextPeople) {
    const std::set<int> scripted = {0,  1,  2,  4,  5,  6,  9,  13,  14,  19,  24,  25, 27,
                                    29, 30, 36, 46, 63, 67, 89, 110, 136, 145, 156, 157};
    const std::map<int, int> texts = {{8, 68},  {10, 69}, {18, 70}, {26, 72}, {28, 39}, {34, 44},
                                      {37, 74}, {52, 75}, {64, 53}, {85, 58}, {111, 76}};
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        int expected = 0;
        if (scripted.count(npc)) expected = -1;
        if (texts.count(npc)) expected = texts.at(npc);
        EXPECT_EQ(VNPC::NPCProperties[npc][NPCPropertyRow::Talk], expected) << npc;
    }
}

// When goods are put on, a later piece replaces an earlier one of the same place, so a second
// weapon or a second robe would never show. The set holds the places already taken, and insert
// reports false for a repeated one.
TEST_F(PeopleTable, GoodsAreTableGoodsAndFitOnePlaceEach) {
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        std::set<int> places;
        for (int entry : VNPC::NPCGoods[npc]) {
            EXPECT_TRUE(entry >= 0 && entry <= 255) << npc;
            const int goods = entry & VNPC::GoodsMask;
            // Has to stop the test, because goods is the index into GoodsProperty right below.
            ASSERT_LT(goods, VGoodsData::Count) << npc;
            if (goods == 0) continue;
            const int kind = VGoodsData::GoodsProperty[goods][0];
            // Nobody starts out holding the forged weapon or armour.
            EXPECT_TRUE(goods != 77 && goods != 78) << npc;
            if (kind == VGoodsData::KindWeapon) {
                EXPECT_TRUE(places.insert(15).second) << npc;
            }
            if (kind == VGoodsData::KindWearable) {
                // For wearables column 1 is the place on the body; for weapons the same column
                // holds the weapon class, which is why they are entered as place 15 above.
                EXPECT_TRUE(places.insert(VGoodsData::GoodsProperty[goods][1]).second) << npc;
            }
        }
    }
}

// At the start the live tables equal the starting tables word for word, apart from the first goods
// of person 152. Reload relies on that difference to swap his weapon.
TEST_F(PeopleTable, LiveGoodsDifferOnlyInTheSwordOfPerson152) {
    EXPECT_EQ(VNPC::NPCGoods[152][0], 154);
    EXPECT_EQ(VNPC::NPCGoods[152][0] & VNPC::GoodsMask, 26);
    EXPECT_EQ(VNPCData::NPCGoods[152][0], 37);
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        for (int i = 0; i < VNPC::GoodsPerPerson; ++i) {
            if (npc == 152 && i == 0) continue;
            EXPECT_EQ(VNPCData::NPCGoods[npc][i], VNPC::NPCGoods[npc][i]) << npc << " " << i;
        }
        EXPECT_EQ(prefix(VNPCData::NPCMapProperty[npc].word, 32), prefix(VNPC::NPCProperties[npc].word, 32));
    }
}

TEST_F(PeopleTable, SkillListsHoldKnownSkillsAtSensibleLevels) {
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        const int* row = VNPC::NPCSkills[npc];
        SCOPED_TRACE(npc);
        // The count bounds the loops below, so a bad one ends the test before they run.
        ASSERT_GE(row[0], 1);
        ASSERT_LE(row[0], 13);
        std::set<int> seen;
        for (int i = 0; i < row[0]; ++i) {
            const int skill = row[1 + 2 * i];
            const int level = row[2 + 2 * i];
            EXPECT_TRUE(VSkillData::IsSkill(skill)) << skill;
            // A skill listed twice would carry two levels, and the one found would depend on which
            // pair a reader meets.
            EXPECT_TRUE(seen.insert(skill).second) << "twice: " << skill;
            EXPECT_GE(level, 1);
            EXPECT_LE(level, 250);
        }
        // With 13 pairs the list fills words 1 to 26 and the zeros must begin at word 27. A count
        // typed too small leaves a pair behind the list and fails here.
        for (int w = 1 + 2 * row[0]; w < VNPC::SkillWords; ++w) EXPECT_EQ(row[w], 0) << w;
        EXPECT_EQ(prefix(VNPCData::NPCSkills[npc], VNPC::SkillWords), prefix(row, VNPC::SkillWords));
    }
}

// Being a trader and having a shop must agree in both directions. Person 10 is a trader with an
// empty shelf: his count is 0, which is not the same as NoShop.
TEST_F(PeopleTable, ShopsAreTheThirteenTradersWares) {
    const std::map<int, std::vector<int>> shops = {
        {0, {7, 4}},    {8, {48, 46, 41}}, {10, {}},       {18, {22, 17, 13, 21, 11, 44}},
        {19, {73, 76}}, {25, {8, 9}},      {26, {6}},      {28, {42}},
        {33, {5}},      {34, {2, 1}},      {37, {19, 18}}, {52, {49}},
        {111, {3}}};
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        const int* row = VNPCData::NPCSells[npc];
        const bool trader = VNPC::NPCProperties[npc][NPCPropertyRow::Sect] == NPCPropertyRow::Trader;
        const auto shop = shops.find(npc);
        EXPECT_EQ(trader, shop != shops.end()) << npc;
        if (shop == shops.end()) {
            EXPECT_EQ(row[0], VNPCData::NoShop) << npc;
            continue;
        }
        const std::vector<int>& wares = shop->second;
        // Word 0 counts the wares, which follow in the order the shop lists them; the rest of the
        // row is 0.
        EXPECT_EQ(row[0], static_cast<int>(wares.size())) << npc;
        EXPECT_EQ(std::vector<int>(row + 1, row + 1 + wares.size()), wares) << npc;
        for (int w = 1 + static_cast<int>(wares.size()); w < VNPCData::SellsWords; ++w) EXPECT_EQ(row[w], 0);
    }
}

// Names are not unique: persons 99 and 142 share one, so people must be told apart by number.
TEST_F(PeopleTable, NamesAreSetAndTheVillainSlotIsTheBadMan) {
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        EXPECT_FALSE(VNPCData::name[npc].empty()) << npc;
        EXPECT_EQ(VNPCData::name[npc], VNPC::NPCNames[npc]);
    }
    EXPECT_EQ(VNPCData::name[0], "阿庆嫂");
    EXPECT_EQ(VNPCData::name[99], "明月");
    EXPECT_EQ(VNPCData::name[142], "明月");
    EXPECT_EQ(VNPCData::name[145], "干匠");
    EXPECT_EQ(VNPCData::name[178], "暗黑喽啰");
    EXPECT_EQ(VNPCData::name[VNPC::Villain], "恶人");
}

// Each master teaches enough of what the next master of the sect asks for:
// skill plus half its base skill (or the skill alone) reaching the bar.
struct Teaches {
    // The teacher whose list is read, not the next master who sets the bar.
    int master;
    int skill;
    int base;  // -1 when the bar reads the skill alone
    int bar;
};

// A master appears once for each skill the next one asks about: 43 must reach 150 both with 14
// over base 0 and with 11 over base 3.
const Teaches kSectLadders[] = {
    {38, 14, 0, 75},    {38, 11, 3, 75},   {43, 14, 0, 150},  {43, 11, 3, 150},  {56, 19, 1, 90},
    {57, 9, -1, 100},   {66, 9, -1, 100},  {73, 25, 0, 180},  {90, 27, 1, 90},   {87, 26, 0, 180},
    {96, 32, 0, 180},   {96, 31, 1, 150},  {97, 32, 0, 180},  {97, 31, 1, 150},  {122, 36, 0, 60},
    {110, 38, -1, 150}, {110, 2, -1, 61},  {127, 40, 7, 90},  {126, 40, 7, 165}, {126, 45, 0, 165},
    {126, 41, 3, 165},  {126, 43, 1, 165}, {135, 49, 9, 120},
};

TEST_F(PeopleTable, MastersTeachWhatTheNextMasterAsksFor) {
    for (const Teaches& t : kSectLadders) {
        // Half the base skill is rounded down: a skill at 60 over a base at 45 counts 60 + 22 = 82
        // and passes a bar of 75. A skill missing from the master's list counts as 0, so a lost
        // pair makes the sum fall short.
        const int reached = VNPCData::GetNPCSkillLevel(t.master, t.skill) +
                            (t.base < 0 ? 0 : VNPCData::GetNPCSkillLevel(t.master, t.base) / 2);
        EXPECT_GE(reached, t.bar) << t.master << " skill " << t.skill;
    }
}

TEST_F(PeopleTable, AltarMastersGrowFromTheFirstAltarToTheLast) {
    // The order in which the altars are met, which is not the order of the person numbers. Each
    // master is compared with the one before him, so the loop starts at 1.
    const int order[] = {148, 155, 150, 154, 151, 153, 152, 149};
    for (size_t i = 1; i < std::size(order); ++i) {
        const NPCPropertyRow& before = VNPC::NPCProperties[order[i - 1]];
        const NPCPropertyRow& after = VNPC::NPCProperties[order[i]];
        EXPECT_GT(after[NPCPropertyRow::Exp], before[NPCPropertyRow::Exp]) << order[i];
        EXPECT_GT(after[NPCPropertyRow::MaxLife], before[NPCPropertyRow::MaxLife]) << order[i];
        EXPECT_GT(after[NPCPropertyRow::MaxForce], before[NPCPropertyRow::MaxForce]) << order[i];
    }
}

// Looks through the starting goods, not the live ones, and ignores bit 7: an entry of 145 counts
// as goods 17. Asking for goods 0 would match any empty slot, so callers pass real goods numbers.
bool carries(int npc, int goods) {
    for (int entry : VNPC::NPCGoods[npc]) {
        if ((entry & VNPC::GoodsMask) == goods) return true;
    }
    return false;
}

TEST_F(PeopleTable, EachAltarMasterCarriesTheMapOfTheNextAltar) {
    // Seven maps for eight altars, numbered 80 to 86 along the order of the altars. Person 149 is
    // left out because no altar follows his.
    const std::map<int, int> maps = {{148, 80}, {155, 81}, {150, 82}, {154, 83},
                                     {151, 84}, {153, 85}, {152, 86}};
    for (const auto& [master, map] : maps) EXPECT_TRUE(carries(master, map)) << master;
}

// A weapon art is used in battle only with a weapon of its class in hand,
// so whoever knows one (a sword master above all) carries such a weapon.
TEST_F(PeopleTable, EveryoneWithAWeaponArtCarriesAWeaponForIt) {
    // Collects the weapon classes a person carries and those his arts ask for, then looks for a
    // common one. The starting goods are used, so person 152 is judged by goods 26, the weapon he
    // has after a revival.
    for (int npc = 0; npc < VNPC::Count; ++npc) {
        std::set<int> classes;
        for (int entry : VNPC::NPCGoods[npc]) {
            const int goods = entry & VNPC::GoodsMask;
            if (goods != 0 && VGoodsData::GoodsProperty[goods][0] == VGoodsData::KindWeapon)
                classes.insert(VGoodsData::GoodsProperty[goods][1]);
        }
        std::set<int> arts;
        const int* row = VNPC::NPCSkills[npc];
        for (int i = 0; i < row[0]; ++i) {
            const int skill = row[1 + 2 * i];
            // Skills 0 to 9 are base skills, which GetNPCUsedSkills skips in battle, so they call
            // for no weapon.
            if (skill > 9 && VSkillData::SkillSort[skill] == VSkillData::KindWeapon)
                arts.insert(VSkillData::SkillWeapon[skill]);
        }
        // any_of over an empty set is false, so without this line everyone who knows no weapon art
        // would fail.
        if (arts.empty()) continue;
        // One fitting class is enough even for somebody with arts of several classes, since there
        // is a single place for a weapon.
        const bool armed = std::any_of(arts.begin(), arts.end(), [&](int c) { return classes.count(c) > 0; });
        EXPECT_TRUE(armed) << npc << " " << VNPC::NPCNames[npc];
    }
}

TEST_F(PeopleTable, GoodsTheStoriesAskForCanBeWonFromSomeone) {
    // The pill, the flute, the yellowed pages, the brush, the snake's gall
    // and the two sect tokens come from no shop.
    for (int goods : {10, 29, 69, 72, 88, 90, 91}) {
        int holders = 0;
        // Stops before person 148, so the altar masters do not count as holders: the goods must be
        // found among the people numbered below them.
        for (int npc = 0; npc < 148; ++npc) holders += carries(npc, goods) ? 1 : 0;
        EXPECT_GE(holders, 1) << goods;
    }
}

}  // namespace
