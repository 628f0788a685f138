// The skeleton and atlas files of a player figure: twelve bones from the
// hip, the parts on them, and the rest, walk and attack animations.
#include <sstream>

#include "FigureArt.h"

namespace artgen {

namespace {

// A joint, placed relative to its parent, or to the origin when parent is null. The offsets add up
// along the chain: hip 170, torso 0 and head 140 put the neck at 310. Leaving the small rotations
// aside, the leg gives 170 - 4 - 82 = 84 for the shin, whose region has its pivot 83 above the
// sole, so the feet stand at about 0. Changing a limb's length means changing its child's offset
// and its region as well.
struct Bone {
    const char* name;
    const char* parent;
    float x, y, rotation;
};

// Figure units, y up, origin at the feet; the figure is 400 high.
const Bone kBones[] = {
    {"hip", nullptr, 0, 170, 0},
    {"torso", "hip", 0, 0, 0},
    {"head", "torso", 0, 140, 0},
    {"armBack", "torso", 12, 128, -8},
    {"forearmBack", "armBack", 0, -68, 10},
    {"thighBack", "hip", 12, -4, -4},
    {"shinBack", "thighBack", 0, -82, 0},
    {"thighFront", "hip", -10, -4, 4},
    {"shinFront", "thighFront", 0, -82, 0},
    {"armFront", "torso", -12, 128, 10},
    {"forearmFront", "armFront", 0, -68, 20},
    {"weapon", "forearmFront", 0, -66, 35},
};

// Hangs one atlas region on one bone. Bone and region are plain strings that nothing here checks,
// so they must match names in kBones and kFigureRegions exactly. Part names differ even where the
// picture is shared: armBack and armFront both use upperarm. The weapon's z of 6 against the front
// arm's 7 lets the hand cover the grip.
struct PartOnBone {
    const char* name;
    const char* bone;
    const char* region;
    float y;
    int z;
};

// Back limbs first, the front arm and its weapon last.
const PartOnBone kParts[] = {
    {"armBack", "armBack", "upperarm", 0, 0},
    {"forearmBack", "forearmBack", "forearm", 0, 0},
    {"thighBack", "thighBack", "thigh", 0, 1},
    {"shinBack", "shinBack", "shin", 0, 1},
    {"thighFront", "thighFront", "thigh", 0, 2},
    {"shinFront", "shinFront", "shin", 0, 2},
    {"skirt", "hip", "skirt", 6, 3},
    {"torso", "torso", "torso", 0, 4},
    {"head", "head", "head", 0, 5},
    {"weapon", "weapon", "weapon", 0, 6},
    {"armFront", "armFront", "upperarm", 0, 7},
    {"forearmFront", "forearmFront", "forearm", 0, 7},
};

// One key of a track: a time and what it adds to the bone's setup pose.
struct Key {
    // For example, armFront is set up at 10, so the attack's keys of -50 and 80 bring it to -40
    // and then 90.
    float time, x, y, rotation;
};

// In the tables below each track's keys rise in time, from 0 to the animation's duration; keep
// that when adding keys.
struct Track {
    const char* bone;
    std::vector<Key> keys;
};

struct Animation {
    const char* name;
    float duration;
    bool loop;
    std::vector<Track> tracks;
};

// In the looping animations each track ends on the values it began with, so the repeat has no
// jump. In the walk, the back leg has the front leg's keys moved by half the cycle: shinFront is
// at -40 at 0.4 and shinBack at 0 and 0.8. Each arm swings against the leg of its own side, and
// the hip rises at 0.2 and 0.6, as the thighs pass each other. A change to one leg needs the same
// change, shifted by 0.4, in the other.
std::vector<Animation> animations() {
    return {
        {"rest",
         1.6f,
         true,
         {{"torso", {{0, 0, 0, 0}, {0.8f, 0, -3, 0}, {1.6f, 0, 0, 0}}},
          {"head", {{0, 0, 0, 0}, {0.8f, 0, 0, 2}, {1.6f, 0, 0, 0}}},
          {"armFront", {{0, 0, 0, 0}, {0.8f, 0, 0, 4}, {1.6f, 0, 0, 0}}},
          {"armBack", {{0, 0, 0, 0}, {0.8f, 0, 0, -3}, {1.6f, 0, 0, 0}}}}},
        {"walk",
         0.8f,
         true,
         {{"hip", {{0, 0, 0, 0}, {0.2f, 0, 5, 0}, {0.4f, 0, 0, 0}, {0.6f, 0, 5, 0}, {0.8f, 0, 0, 0}}},
          {"thighFront", {{0, 0, 0, 26}, {0.4f, 0, 0, -24}, {0.8f, 0, 0, 26}}},
          {"shinFront",
           {{0, 0, 0, -4}, {0.2f, 0, 0, -8}, {0.4f, 0, 0, -40}, {0.6f, 0, 0, -24}, {0.8f, 0, 0, -4}}},
          {"thighBack", {{0, 0, 0, -24}, {0.4f, 0, 0, 26}, {0.8f, 0, 0, -24}}},
          {"shinBack",
           {{0, 0, 0, -40}, {0.2f, 0, 0, -24}, {0.4f, 0, 0, -4}, {0.6f, 0, 0, -8}, {0.8f, 0, 0, -40}}},
          {"armFront", {{0, 0, 0, -22}, {0.4f, 0, 0, 22}, {0.8f, 0, 0, -22}}},
          {"armBack", {{0, 0, 0, 22}, {0.4f, 0, 0, -22}, {0.8f, 0, 0, 22}}},
          {"torso", {{0, 0, 0, -3}, {0.4f, 0, 0, -5}, {0.8f, 0, 0, -3}}}}},
        {"attack",
         0.6f,
         false,
         {{"armFront", {{0, 0, 0, 0}, {0.15f, 0, 0, -50}, {0.3f, 0, 0, 80}, {0.6f, 0, 0, 10}}},
          {"forearmFront", {{0, 0, 0, 0}, {0.15f, 0, 0, -20}, {0.3f, 0, 0, -14}, {0.6f, 0, 0, 0}}},
          {"armBack", {{0, 0, 0, 0}, {0.3f, 0, 0, -40}, {0.6f, 0, 0, 0}}},
          {"torso", {{0, 0, 0, 0}, {0.15f, 0, 0, 6}, {0.3f, -8, 0, -10}, {0.6f, 0, 0, 0}}},
          {"thighFront", {{0, 0, 0, 0}, {0.3f, 0, 0, 32}, {0.6f, 0, 0, 0}}},
          {"shinFront", {{0, 0, 0, 0}, {0.3f, 0, 0, -22}, {0.6f, 0, 0, 0}}},
          {"thighBack", {{0, 0, 0, 0}, {0.3f, 0, 0, -14}, {0.6f, 0, 0, 0}}}}},
    };
}

// Names go into the attributes unescaped, so they must not contain quotes, ampersands or angle
// brackets.
void writeAnimation(std::ostringstream& out, const Animation& a) {
    out << "  <animation name=\"" << a.name << "\" duration=\"" << a.duration << "\" loop=\""
        << (a.loop ? "true" : "false") << "\">\n";
    for (const Track& t : a.tracks) {
        out << "    <track bone=\"" << t.bone << "\">\n";
        for (const Key& k : t.keys)
            out << "      <key time=\"" << k.time << "\" x=\"" << k.x << "\" y=\"" << k.y << "\" rotation=\""
                << k.rotation << "\"/>\n";
        out << "    </track>\n";
    }
    out << "  </animation>\n";
}

}  // namespace

// Only the number in the comment line depends on the look; bones, parts and animations are the
// same for each figure, so the looks differ in their pictures alone.
std::string figureSkeletonXml(const FigureLook& look) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<!-- player figure " << look.number << ", drawn by tools/artgen -->\n";
    out << "<skeleton version=\"1\">\n";
    out << "  <bounds x=\"-70\" y=\"0\" width=\"140\" height=\"400\"/>\n";
    for (const Bone& b : kBones) {
        out << "  <bone name=\"" << b.name << "\"";
        // The root bone gets no parent attribute at all, rather than an empty one.
        if (b.parent) out << " parent=\"" << b.parent << "\"";
        out << " x=\"" << b.x << "\" y=\"" << b.y << "\" rotation=\"" << b.rotation << "\"/>\n";
    }
    for (const PartOnBone& p : kParts)
        out << "  <part name=\"" << p.name << "\" bone=\"" << p.bone << "\" region=\"" << p.region
            << "\" y=\"" << p.y << "\" z=\"" << p.z << "\"/>\n";
    for (const Animation& a : animations()) writeAnimation(out, a);
    out << "</skeleton>\n";
    return out.str();
}

// The text is the same for every figure. The image name must stay the one writeFigures saves the
// picture under, and the size comes from the same constants as its canvas.
std::string figureAtlasXml() {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<atlas version=\"1\" image=\"texture.png\" width=\"" << kFigureAtlasWidth << "\" height=\""
        << kFigureAtlasHeight << "\">\n";
    for (const FigureRegion& r : kFigureRegions)
        out << "  <region name=\"" << r.name << "\" x=\"" << r.x << "\" y=\"" << r.y << "\" width=\""
            << r.width << "\" height=\"" << r.height << "\" pivotX=\"" << r.pivotX << "\" pivotY=\""
            << r.pivotY << "\"/>\n";
    out << "</atlas>\n";
    return out.str();
}

}  // namespace artgen
