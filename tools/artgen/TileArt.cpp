/*
 * Connects a table row's kind to the function that draws it. One lookup serves both the check and
 * the drawing, so the two agree on which kinds exist.
 */
#include "TileArt.h"

#include <map>

namespace artgen {

namespace {

using Painter = void (*)(Canvas&, const TileRow&, Rng&);

// The painter of every kind the table may name.
Painter painterFor(const std::string& kind) {
    // Built once, on the first call. Several kinds share a painter, which receives the whole row
    // and can tell them apart by its kind.
    static const std::map<std::string, Painter> painters{
        {"person", drawPerson},   {"house", drawBuilding},    {"shop", drawBuilding},
        {"hall", drawBuilding},   {"tower", drawBuilding},    {"gate", drawGate},
        {"door", drawGate},       {"road", drawGate},         {"wall", drawGate},
        {"tree", drawNature},     {"pine", drawNature},       {"bamboo", drawNature},
        {"bush", drawNature},     {"rock", drawNature},       {"sign", drawObject},
        {"stele", drawObject},    {"well", drawObject},       {"lantern", drawObject},
        {"rack", drawObject},     {"altar", drawObject},      {"chest", drawObject},
        {"table", drawFurniture}, {"chair", drawFurniture},   {"bed", drawFurniture},
        {"shelf", drawFurniture}, {"cabinet", drawFurniture}, {"screen", drawFurniture},
        {"stove", drawFurniture}, {"plant", drawFurniture}};
    const auto it = painters.find(kind);
    return it == painters.end() ? nullptr : it->second;
}

}  // namespace

bool isKnownKind(const std::string& kind) {
    return painterFor(kind) != nullptr;
}

bool drawTile(Canvas& c, const TileRow& row) {
    const Painter paint = painterFor(row.kind);
    if (!paint) return false;
    // Seeding from the id makes a tile's random draws independent of the other rows and their
    // order.
    Rng rng(static_cast<std::uint64_t>(row.id) + 1);
    paint(c, row, rng);
    return true;
}

}  // namespace artgen
