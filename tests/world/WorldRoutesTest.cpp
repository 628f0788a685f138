#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <vector>

#include "GameTest.h"
#include "WorldScan.h"
#include "battle/VBattle.h"
#include "data/VGoodsData.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"

namespace {

using world::at;

class WorldRoutesTest : public GameTest {};

const std::set<int> kBackExitMaps = {9, 16, 28, 36, 51, 57, 69, 83};

// Maps a player can walk to from each map: its exits, plus (with stories)
// the two places only a story opens (the swordsmith sends the player into
// the valley, the hidden path ends in the village), plus the way back along
// the history from rooms and from maps with a back exit, to every map that
// leads into them.
std::map<int, std::set<int>> routes(bool withStories = true) {
    std::map<int, std::set<int>> to;
    for (const WorldColumn& c : world::allColumns()) {
        const int target = MapObjectCode::exitMap(c.object);
        if (target >= 0) to[c.map].insert(target);
        if (!withStories) continue;
        if (MapObjectCode::event(c.object) == 9) to[c.map].insert(89);
        if (MapObjectCode::person(c.object) == 145) to[c.map].insert(87);
    }
    std::map<int, std::set<int>> from;
    for (const auto& [map, targets] : to) {
        for (int target : targets) from[target].insert(map);
    }
    for (int map = 0; map < world::kMaps; ++map) {
        if (MapFactory::isRoom(map) || kBackExitMaps.count(map)) {
            for (int previous : from[map]) to[map].insert(previous);
        }
    }
    return to;
}

std::set<int> reachable(int start, const std::map<int, std::set<int>>& to) {
    std::set<int> seen = {start};
    std::queue<int> open;
    open.push(start);
    while (!open.empty()) {
        const int map = open.front();
        open.pop();
        auto it = to.find(map);
        if (it == to.end()) continue;
        for (int next : it->second) {
            if (seen.insert(next).second) open.push(next);
        }
    }
    return seen;
}

TEST_F(WorldRoutesTest, ExitsLeadIntoTheWorld) {
    for (const WorldColumn& c : world::allColumns()) {
        const MapObjectKind kind = MapObjectCode::kind(c.object);
        if (kind == MapObjectKind::BackExit) {
            EXPECT_TRUE(kBackExitMaps.count(c.map)) << at(c) << ": unexpected back exit";
        }
        if (kind == MapObjectKind::HomeExit) {
            EXPECT_EQ(c.map, 18) << at(c) << ": unexpected home exit";
        }
        if (kind != MapObjectKind::NearExit && kind != MapObjectKind::FarExit) continue;
        const int target = MapObjectCode::exitMap(c.object);
        EXPECT_GE(target, 0) << at(c);
        EXPECT_LT(target, world::kMaps) << at(c) << ": exit to map " << target;
        EXPECT_NE(target, c.map) << at(c) << ": exit into its own map";
    }
    for (int map : kBackExitMaps) {
        int backs = 0;
        for (const WorldColumn& c : world::columnsOf(map)) backs += c.object == MapObjectCode::kBackExit;
        EXPECT_EQ(backs, 1) << "map " << map;
    }
}

TEST_F(WorldRoutesTest, EveryMapIsReachableFromTheStartAndLeadsBack) {
    const std::map<int, std::set<int>> to = routes();
    const std::set<int> fromStart = reachable(0, to);
    for (int map = 0; map < world::kMaps; ++map) {
        EXPECT_TRUE(fromStart.count(map)) << "map " << map << " cannot be reached from map 0";
        EXPECT_TRUE(reachable(map, to).count(0)) << "map " << map << " has no way back to map 0";
    }
}

// The kill errand names anyone whose errand level is set and the visit
// errand anyone below 146: all of them live where a player walks without
// first passing the swordsmith's exam or the hidden path.
TEST_F(WorldRoutesTest, ErrandTargetsLiveWithinWalkingReach) {
    const std::set<int> onFoot = reachable(0, routes(false));
    for (int person = 0; person < VLevel::NPCLevelCount; ++person) {
        const bool named = VLevel::NPCLevels[person] != VLevel::Never || person < 146;
        if (!named || person == world::kMazeGuardian) continue;
        const WorldColumn c = world::findPerson(person);
        EXPECT_TRUE(onFoot.count(c.map)) << at(c) << ": errand target " << person << " out of walking reach";
    }
}

// Where a newcomer meets someone: a map he walks to, before its first gate
// (or at it, when the person is the gate).
bool MetByNewcomer(const WorldColumn& c, const std::set<int>& onFoot) {
    return c.map >= 0 && onFoot.count(c.map) && c.column <= world::firstBlockingColumn(c.map);
}

// What beating a person yields: the goods he carries, but of weapons and
// wearables only those he wields or wears.
std::set<int> LootOf(int person) {
    std::set<int> loot;
    VNPCData::GetNPCUsedGoods(person);
    for (int entry : VNPCData::NPCGoods[person]) {
        const int goods = entry & VNPC::GoodsMask;
        if (goods == 0) continue;
        const int* row = VGoodsData::GoodsProperty[goods];
        if (row[0] == VGoodsData::KindWeapon && VBattle::NPCUsedGoods[15] != goods) continue;
        if (row[0] == VGoodsData::KindWearable && VBattle::NPCUsedGoods[row[1]] != goods) continue;
        loot.insert(goods);
    }
    return loot;
}

// Goods the stories hand over, by the dialog that tells of them: the
// barters and the fishing.
const int kStoryGifts[] = {
    12,  // 31 菜刀 for pork
    28,  // 56 红拂
    40,  // 28, 41 老花镜
    62,  // 46 金锁子甲
    68,  // 50 拳经
    70,  // 62 惊天刀谱
    71,  // 67 手抄本
    74,  // 144 鲤鱼
};

// Every goods the fetch errand can ask for at any standing is sold, given
// by a story or carried by someone on a map who can be beaten for it.
TEST_F(WorldRoutesTest, FetchedGoodsCanBeHad) {
    std::set<int> had(std::begin(kStoryGifts), std::end(kStoryGifts));
    for (int person = 0; person < VNPC::Villain; ++person) {
        const int* sells = VNPCData::NPCSells[person];
        if (sells[0] != VNPCData::NoShop) had.insert(sells + 1, sells + 1 + sells[0]);
        if (world::findPerson(person).map < 0) continue;
        for (int goods : LootOf(person)) had.insert(goods);
    }
    for (int level = 0; level <= 30; ++level) {
        const int n = VLevel::SelectGoodsLevel(level);
        // The last listed entry is never drawn.
        for (int i = 0; i + 1 < n; ++i) {
            const int goods = VLevel::SelectGoods[i] + 1;
            EXPECT_TRUE(had.count(goods)) << "goods " << goods << " " << VGoodsData::GoodsName[goods]
                                          << " asked for at level " << level << " is found nowhere";
        }
    }
}

// Goods that only these people carry, each within a newcomer's reach.
TEST_F(WorldRoutesTest, NewcomersMeetTheOnlyCarriersOfFetchedGoods) {
    const std::set<int> onFoot = reachable(0, routes(false));
    const struct {
        int person, goods;
    } carriers[] = {{103, 20}, {95, 26}, {40, 38}, {31, 75}};  // 园工剪, 拂尘, 细剑, 牛皮束带
    for (const auto& c : carriers) {
        EXPECT_TRUE(LootOf(c.person).count(c.goods)) << "person " << c.person << " goods " << c.goods;
        const WorldColumn where = world::findPerson(c.person);
        EXPECT_TRUE(MetByNewcomer(where, onFoot)) << at(where) << ": person " << c.person;
    }
}

// A newcomer may be sent to visit anyone below 146 but the givers and four
// masters, so each of them stands where a newcomer walks.
TEST_F(WorldRoutesTest, NewcomersCanMakeEveryVisit) {
    const std::set<int> onFoot = reachable(0, routes(false));
    const std::set<int> never = {5, 9, 30, 129, 137, 139, 141};
    for (int person = 0; person < 146; ++person) {
        if (never.count(person)) continue;
        const WorldColumn c = world::findPerson(person);
        EXPECT_TRUE(MetByNewcomer(c, onFoot))
            << at(c) << ": visit target " << person << " out of a newcomer's reach";
    }
}

TEST_F(WorldRoutesTest, RoomsAreEnteredFromTheirOwnAreaAndLeftByTheDoor) {
    int roomsWithExits = 0;
    std::map<int, std::vector<WorldColumn>> entries;
    for (const WorldColumn& c : world::allColumns()) {
        const int target = MapObjectCode::exitMap(c.object);
        if (target >= 0) entries[target].push_back(c);
    }
    for (int room : MapFactory::roomTable) {
        if (room == 0) break;
        bool hasExit = false;
        for (const WorldColumn& c : world::columnsOf(room)) hasExit |= MapObjectCode::isExit(c.object);
        roomsWithExits += hasExit;
        EXPECT_FALSE(entries[room].empty()) << "room " << room << " has no entrance";
        for (const WorldColumn& entry : entries[room]) {
            EXPECT_EQ(world::areaOf(entry.map), world::areaOf(room))
                << at(entry) << " leads into room " << room;
        }
    }
    EXPECT_EQ(roomsWithExits, 10);
}

TEST_F(WorldRoutesTest, MapsWithABackExitAreEnteredFromSeveralPlaces) {
    std::map<int, std::set<int>> from;
    for (const WorldColumn& c : world::allColumns()) {
        const int target = MapObjectCode::exitMap(c.object);
        if (target >= 0) from[target].insert(c.map);
    }
    for (int map : kBackExitMaps) EXPECT_GE(from[map].size(), 2u) << "map " << map;
}

TEST_F(WorldRoutesTest, NothingAPlayerNeedsLiesBehindAGate) {
    // The visit errand may name anyone below 146 except its givers and,
    // for a newcomer, the four who live out of reach.
    const std::set<int> outOfReach = {5, 9, 30, 129, 137, 139, 141};
    for (int map = 0; map < world::kMaps; ++map) {
        const int gate = world::firstBlockingColumn(map);
        for (const WorldColumn& c : world::columnsOf(map)) {
            if (c.column <= gate) continue;
            EXPECT_FALSE(MapObjectCode::isExit(c.object))
                << at(c) << ": exit behind the gate at column " << gate;
            // Blocking people count too: a gate behind a gate is out of reach.
            const int person = MapObjectCode::person(c.object);
            if (person >= 0 && person < 146) {
                EXPECT_TRUE(outOfReach.count(person)) << at(c) << ": person " << person << " behind the gate";
            }
        }
    }
    // Entering at the far end would put the player behind the gate.
    for (const WorldColumn& c : world::allColumns()) {
        if (MapObjectCode::kind(c.object) != MapObjectKind::FarExit) continue;
        const int target = MapObjectCode::exitMap(c.object);
        EXPECT_EQ(world::firstBlockingColumn(target), MapFactory::getMapLength(target))
            << at(c) << " enters gated map " << target << " at its far end";
    }
}

}  // namespace
