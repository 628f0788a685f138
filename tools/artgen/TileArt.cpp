#include "TileArt.h"

#include <set>

namespace artgen {

namespace {

enum class Painter { none, person, building, gate, nature, object, furniture };

Painter painterFor(const std::string& kind) {
    static const std::set<std::string> buildings{"house", "shop", "hall", "tower"};
    static const std::set<std::string> gates{"gate", "door", "road", "wall"};
    static const std::set<std::string> nature{"tree", "pine", "bamboo", "bush", "rock"};
    static const std::set<std::string> objects{"sign", "stele", "well", "lantern", "rack", "altar", "chest"};
    static const std::set<std::string> furniture{"table",   "chair",  "bed",   "shelf",
                                                 "cabinet", "screen", "stove", "plant"};
    if (kind == "person") return Painter::person;
    if (buildings.count(kind)) return Painter::building;
    if (gates.count(kind)) return Painter::gate;
    if (nature.count(kind)) return Painter::nature;
    if (objects.count(kind)) return Painter::object;
    if (furniture.count(kind)) return Painter::furniture;
    return Painter::none;
}

}  // namespace

bool isKnownKind(const std::string& kind) {
    return painterFor(kind) != Painter::none;
}

bool drawTile(Canvas& c, const TileRow& row) {
    Rng rng(static_cast<std::uint64_t>(row.id) + 1);
    switch (painterFor(row.kind)) {
        case Painter::person:
            drawPerson(c, row, rng);
            return true;
        case Painter::building:
            drawBuilding(c, row, rng);
            return true;
        case Painter::gate:
            drawGate(c, row, rng);
            return true;
        case Painter::nature:
            drawNature(c, row, rng);
            return true;
        case Painter::object:
            drawObject(c, row, rng);
            return true;
        case Painter::furniture:
            drawFurniture(c, row, rng);
            return true;
        case Painter::none:
            break;
    }
    return false;
}

}  // namespace artgen
