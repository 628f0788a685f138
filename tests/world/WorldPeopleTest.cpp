/*
 * Checks who and what stands on the columns of the world: totals per kind, one place per person,
 * the maps of each event, the homes of sects and shops, and the order of people before each altar.
 * The tests scan the columns through the world helpers, decode the object codes and compare them
 * with tables written out here. They change no game data, so they can run in any order. Because
 * the expected numbers are exact, adding, moving or removing one object on a map usually means
 * changing a table or total here as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "GameTest.h"
#include "WorldScan.h"
#include "data/VLevel.h"
#include "data/VNPC.h"
#include "data/VNPCData.h"

namespace {

using world::at;

class WorldPeopleTest : public GameTest {};

// The ten who let the player pass only with their goods, and the altar
// henchmen who block while alive.
std::set<int> blockingPeople() {
    // Ten single numbers and the 21 of 158 to 178 make 31, the total of blocking people that the
    // first test expects.
    std::set<int> people = {41, 64, 77, 92, 100, 106, 126, 128, 137, 138};
    for (int p = 158; p <= 178; ++p) people.insert(p);
    return people;
}

TEST_F(WorldPeopleTest, ObjectTotalsPerKind) {
    std::map<MapObjectKind, int> counts;
    int gapsWithObjects = 0;
    for (const WorldColumn& c : world::allColumns()) {
        ++counts[MapObjectCode::kind(c.object)];
        // Counting comes before this skip, so the totals per kind cover gaps as well as visible
        // columns.
        if (!MapTileCode::isGap(c.tile) || c.object == MapObjectCode::kNothing) continue;
        ++gapsWithObjects;
        // A gap shows no picture: it can be an invisible exit or event, never a person.
        EXPECT_TRUE(MapObjectCode::isExit(c.object) || MapObjectCode::event(c.object) >= 0) << at(c);
    }
    // The eight totals add up to 1464, the number of columns in the world. An object that changes
    // its kind therefore moves two of them.
    EXPECT_EQ(counts[MapObjectKind::Nothing], 1128);
    EXPECT_EQ(counts[MapObjectKind::Person], 147);
    EXPECT_EQ(counts[MapObjectKind::Event], 35);
    EXPECT_EQ(counts[MapObjectKind::BlockingPerson], 31);
    EXPECT_EQ(counts[MapObjectKind::NearExit], 103);
    EXPECT_EQ(counts[MapObjectKind::FarExit], 11);
    EXPECT_EQ(counts[MapObjectKind::BackExit], 8);
    EXPECT_EQ(counts[MapObjectKind::HomeExit], 1);
    EXPECT_EQ(gapsWithObjects, 17);
}

TEST_F(WorldPeopleTest, EveryoneStandsOnceAndTheBlockersBlock) {
    const std::set<int> blockers = blockingPeople();
    std::map<int, WorldColumn> seen;
    for (const WorldColumn& c : world::allColumns()) {
        const MapObjectKind kind = MapObjectCode::kind(c.object);
        if (kind != MapObjectKind::Person && kind != MapObjectKind::BlockingPerson) continue;
        const int person = MapObjectCode::person(c.object);
        const bool blocking = kind == MapObjectKind::BlockingPerson;
        // Compares both ways: a listed blocker placed as an ordinary person fails, and so does an
        // unlisted person placed as a blocker.
        EXPECT_EQ(blocking, blockers.count(person) == 1) << at(c) << ": person " << person;
        if (!blocking) {
            EXPECT_LE(person, 157) << at(c);
        }
        // emplace keeps the first place found when a person turns up again, so the message can
        // name both columns.
        const auto [it, fresh] = seen.emplace(person, c);
        EXPECT_TRUE(fresh) << at(c) << ": person " << person << " also stands at " << at(it->second);
    }
    for (int person = 0; person <= 178; ++person) {
        // Since 158 to 178 are all blockers, this is false only for the maze guardian. That leaves
        // 178 people, the 147 ordinary and 31 blocking ones counted above.
        const bool expected = person != world::kMazeGuardian && (person <= 157 || blockers.count(person));
        EXPECT_EQ(seen.count(person) == 1, expected) << "person " << person << " " << VNPC::NPCNames[person];
    }
}

// One row of the expected layout. An empty list of maps states that the event stands nowhere, as
// for event 12.
struct EventPlace {
    int event;
    std::vector<int> maps;  // one column per map unless columns says otherwise
    int columns;            // adjacent columns in each of those maps
};

TEST_F(WorldPeopleTest, EventsStandWhereTheirStoriesExpectThem) {
    // Taken from the game's own town list, so event 0 is expected once in each town, whatever the
    // list holds.
    const std::vector<int> towns(std::begin(VLevel::Mapids), std::end(VLevel::Mapids));
    const std::vector<EventPlace> places = {
        {0, towns, 1}, {1, {16}, 1},     {2, {7}, 1},   {3, {7}, 1},
        {4, {7}, 3},   {5, {0}, 1},      {6, {19}, 4},  {7, {23, 73, 59, 79, 31, 54, 64, 44}, 1},
        {8, {18}, 1},  {9, {39, 64}, 1}, {10, {88}, 1}, {11, {18}, 1},
        {12, {}, 1},
    };
    std::map<int, std::map<int, std::vector<int>>> found;  // event -> map -> columns
    for (const WorldColumn& c : world::allColumns()) {
        const int event = MapObjectCode::event(c.object);
        if (event < 0) continue;
        EXPECT_LE(event, 11) << at(c) << ": no such event";
        // The scan runs in ascending order, so each list of columns is sorted, which the front and
        // back test below depends on.
        found[event][c.map].push_back(c.column);
    }
    for (const EventPlace& place : places) {
        SCOPED_TRACE(testing::Message() << "event " << place.event);
        std::set<int> maps;
        // Indexing adds an empty entry for an event that was never found, so a lost event shows up
        // as a difference between the map sets below.
        for (const auto& [map, columns] : found[place.event]) {
            maps.insert(map);
            EXPECT_EQ(static_cast<int>(columns.size()), place.columns) << "map " << map;
            // Columns 10, 11, 12 span 3 and pass; 10, 11, 13 span 4 with only three entries and
            // fail.
            EXPECT_EQ(columns.back() - columns.front() + 1, static_cast<int>(columns.size()))
                << at(map, columns.front()) << ": the columns are not side by side";
        }
        EXPECT_EQ(maps, std::set<int>(place.maps.begin(), place.maps.end()));
    }
}

// Sect s lives in town s of the town list.
int sectTown(int sect) {
    // The bounds keep the index inside the sects that have a town. Other values give -1, which
    // callers must test before comparing areas.
    return sect >= 1 && sect <= 8 ? VLevel::Mapids[sect] : -1;
}

TEST_F(WorldPeopleTest, MastersLiveWithTheirSectAndShopsInTowns) {
    const int masters[] = {38, 43, 47,  56,  57,  58,  66,  73,  80,  87,  90,  94,
                           96, 97, 101, 110, 118, 122, 126, 127, 129, 135, 138, 141};
    for (int master : masters) {
        // A master who stands nowhere comes back with map -1, whose area is -1, so the comparison
        // with his town fails instead of passing unnoticed.
        const WorldColumn c = world::findPerson(master);
        const int sect = VNPC::NPCProperties[master][NPCPropertyRow::Sect];
        ASSERT_NE(sectTown(sect), -1) << "master " << master << " has no sect";
        EXPECT_EQ(world::areaOf(c.map), sectTown(sect))
            << at(c) << ": master " << master << " of sect " << sect;
    }
    // Other sect members may also walk the roads, but never live in another sect's area.
    for (const WorldColumn& c : world::allColumns()) {
        const int person = MapObjectCode::person(c.object);
        // Columns without a person give a negative number, and the upper bound keeps the property
        // and shop tables from being read past their rows.
        if (person < 0 || person >= VNPC::Count) continue;
        const int sect = VNPC::NPCProperties[person][NPCPropertyRow::Sect];
        const int area = world::areaOf(c.map);
        // Nothing is compared if the person has no sect town or the map belongs to no area, which
        // is what lets members walk the roads.
        if (sectTown(sect) != -1 && area != -1) {
            EXPECT_EQ(area, sectTown(sect)) << at(c) << ": person " << person << " of sect " << sect;
        }
        if (VNPCData::NPCSells[person][0] != VNPCData::NoShop) {
            EXPECT_NE(area, -1) << at(c) << ": shopkeeper " << person << " outside a town";
        }
    }
}

// The people of one altar map. From the near end the order must be guard, then henchmen in any
// order, then master.
struct Altar {
    int map;
    int master;
    int guard;  // asks for the master's altar map
    std::vector<int> henchmen;
};

TEST_F(WorldPeopleTest, AltarMastersWaitBehindTheirGuards) {
    // The henchmen lists together use each number from 158 to 178 once, and every guard is also
    // one of the ten single blockers listed at the top.
    const std::vector<Altar> altars = {
        {23, 148, 41, {}},
        {73, 155, 137, {158}},
        {59, 150, 77, {159, 160}},
        {79, 154, 128, {161, 162, 163}},
        {31, 151, 92, {164, 165, 166}},
        {54, 153, 106, {167, 168, 169, 170}},
        {64, 152, 100, {171, 172, 173, 174}},
        {44, 149, 64, {175, 176, 177, 178}},
    };
    for (const Altar& altar : altars) {
        SCOPED_TRACE(testing::Message() << "altar of map " << altar.map);
        const WorldColumn master = world::findPerson(altar.master);
        const WorldColumn guard = world::findPerson(altar.guard);
        EXPECT_EQ(master.map, altar.map) << at(master);
        EXPECT_EQ(guard.map, altar.map) << at(guard);
        // 灵心观's own master stands at the town's gate, before its altar.
        const WorldColumn gate = world::findPerson(138);
        const int first = world::firstBlockingColumn(altar.map);
        // Only the map where person 138 is the first blocker takes this branch; there the guard
        // must stand in the very next column. On the other maps the guard himself has to be the
        // first blocker.
        if (gate.map == altar.map && gate.column == first) {
            EXPECT_EQ(guard.column, first + 1) << at(guard) << ": guard is not right behind the town's gate";
        } else {
            EXPECT_EQ(guard.column, first) << at(guard) << ": guard is not the first";
        }
        // An absent master has column -1 and fails here too.
        EXPECT_GT(master.column, guard.column) << at(master);
        for (int henchman : altar.henchmen) {
            const WorldColumn c = world::findPerson(henchman);
            EXPECT_EQ(c.map, altar.map) << at(c);
            EXPECT_GT(c.column, guard.column) << at(c);
            EXPECT_LT(c.column, master.column) << at(c);
        }
    }
}

}  // namespace
