/*
 * Parses the skeleton and atlas XML of a figure into plain data, checking it on the way so that
 * later code can rely on it. Both entry points go through parseWith(), which parses the text,
 * hands the root element to a reader and turns a thrown XmlFailure into an error message. The
 * readers walk the child elements in document order and look names up in what has been read so
 * far, so a bone must come before the children, parts and tracks that use it.
 */
#include "eng/skeleton/SkeletonParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "XmlReading.h"

namespace eng {

namespace {

using tinyxml2::XMLElement;
using namespace eng::xml;

// The flag is needed because the bounds values themselves cannot tell a missing element from one
// that is all zeros.
void readBounds(const XMLElement& e, SkeletonData& s, bool& seen) {
    if (seen) fail(e, "only one <bounds> is allowed");
    seen = true;
    s.bounds = {requiredNumber(e, "x"), requiredNumber(e, "y"), requiredNumber(e, "width"),
                requiredNumber(e, "height")};
    if (s.bounds.width < 0 || s.bounds.height < 0) fail(e, "\"width\" and \"height\" must be 0 or more");
}

// The defaults are the neutral transform: no offset, no turn, scale 1. The same reader serves bone
// setups and animation keys, so a key that leaves out an attribute leaves that property at its
// setup value.
BoneTransform readTransform(const XMLElement& e) {
    return {number(e, "x", 0), number(e, "y", 0), number(e, "rotation", 0), number(e, "scaleX", 1),
            number(e, "scaleY", 1)};
}

// A parent is looked up before this bone is added, so a parent's index is always lower than its
// child's and neither cycles nor self-parenting can arise.
void readBone(const XMLElement& e, SkeletonData& s) {
    BoneData b;
    b.name = requiredText(e, "name");
    if (s.findBone(b.name) >= 0) fail(e, "a bone of this name exists already");
    if (const char* parent = e.Attribute("parent")) {
        b.parent = s.findBone(parent);
        if (b.parent < 0) fail(e, std::string("parent \"") + parent + "\" is not a bone declared before it");
    }
    b.setup = readTransform(e);
    s.bones.push_back(b);
}

// The bone name is resolved to its index here, but the region stays a name, since the atlas is a
// separate file that this parser does not see.
void readPart(const XMLElement& e, SkeletonData& s) {
    PartData p;
    p.name = optionalText(e, "name");
    std::string bone = requiredText(e, "bone");
    p.bone = s.findBone(bone);
    if (p.bone < 0) fail(e, "bone \"" + bone + "\" is not declared before it");
    p.region = requiredText(e, "region");
    p.x = number(e, "x", 0);
    p.y = number(e, "y", 0);
    p.rotation = number(e, "rotation", 0);
    p.z = integer(e, "z", 0);
    s.parts.push_back(p);
}

// Takes the unfinished animation so that it can refuse a second track for the same bone; trackOf()
// would only ever find the first.
BoneTrack readTrack(const XMLElement& e, const SkeletonData& s, const AnimationData& a) {
    BoneTrack t;
    std::string bone = requiredText(e, "bone");
    t.bone = s.findBone(bone);
    if (t.bone < 0) fail(e, "bone \"" + bone + "\" is not declared");
    if (a.trackOf(t.bone)) fail(e, "bone \"" + bone + "\" has a track already");
    for (const XMLElement* k = e.FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) fail(*k, "only <key> belongs in a <track>");
        BoneKey key;
        key.time = requiredNumber(*k, "time");
        if (key.time < 0) fail(*k, "\"time\" must be 0 or more");
        // Strictly rising times keep the key search in order and the gap between neighbours above
        // 0, which sampleTrack() divides by.
        if (!t.keys.empty() && key.time <= t.keys.back().time) fail(*k, "key times must rise");
        key.change = readTransform(*k);
        t.keys.push_back(key);
    }
    // sampleTrack() reads the first and last key without checking, so an empty track must not get
    // through.
    if (t.keys.empty()) fail(e, "a track needs at least one <key>");
    return t;
}

void readAnimation(const XMLElement& e, SkeletonData& s) {
    AnimationData a;
    a.name = requiredText(e, "name");
    if (s.findAnimation(a.name)) fail(e, "an animation of this name exists already");
    a.loop = flag(e, "loop", true);
    for (const XMLElement* t = e.FirstChildElement(); t; t = t->NextSiblingElement()) {
        if (std::strcmp(t->Name(), "track") != 0) fail(*t, "only <track> belongs in an <animation>");
        a.tracks.push_back(readTrack(*t, s, a));
    }
    float lastKey = 0;
    // Keys rise within a track, so its last key is its latest. Tracks ending at 0.8 and 1.2 give a
    // default duration of 1.2.
    for (const auto& t : a.tracks) lastKey = std::max(lastKey, t.keys.back().time);
    a.duration = number(e, "duration", lastKey);
    // An animation with no tracks, or with keys only at time 0, has a default of 0 and therefore
    // needs an explicit duration.
    if (a.duration <= 0) fail(e, "\"duration\" must be above 0");
    s.animations.push_back(std::move(a));
}

// Elements of different kinds may be mixed as long as names are declared before use; bounds may
// stand anywhere but must appear exactly once.
SkeletonData readSkeleton(const XMLElement& root) {
    requireVersion(root, "skeleton");
    SkeletonData s;
    bool boundsSeen = false;
    for (const XMLElement* e = root.FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tag = e->Name();
        if (tag == "bounds")
            readBounds(*e, s, boundsSeen);
        else if (tag == "bone")
            readBone(*e, s);
        else if (tag == "part")
            readPart(*e, s);
        else if (tag == "animation")
            readAnimation(*e, s);
        else
            fail(*e, "unknown element");
    }
    if (!boundsSeen) fail(root, "missing <bounds>");
    return s;
}

// Keeps the trailing slash so that a file name can be appended directly: "a/b.xml" gives "a/", and
// "b.xml" gives an empty string.
std::string folderOf(const std::string& fileName) {
    auto slash = fileName.rfind('/');
    return slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
}

AtlasRegion readRegion(const XMLElement& e, const AtlasData& a) {
    AtlasRegion r;
    r.name = requiredText(e, "name");
    if (a.findRegion(r.name)) fail(e, "a region of this name exists already");
    r.x = integer(e, "x", 0);
    r.y = integer(e, "y", 0);
    r.width = integer(e, "width", 0);
    r.height = integer(e, "height", 0);
    // Subtracting the size from the image avoids the overflow that x + width could have with huge
    // values. In an image 64 wide, a region 16 wide may start at 48 but not at 49.
    if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x > a.width - r.width ||
        r.y > a.height - r.height)
        fail(e, "the region must lie within the image");
    // The pivot defaults to 0.5 on both axes and is not limited to any range.
    r.pivotX = number(e, "pivotX", 0.5f);
    r.pivotY = number(e, "pivotY", 0.5f);
    return r;
}

AtlasData readAtlas(const XMLElement& root, const std::string& fileName) {
    requireVersion(root, "atlas");
    AtlasData a;
    // The image is named relative to the atlas file, so the two can move together.
    a.image = folderOf(fileName) + requiredText(root, "image");
    // The image size must be known before the regions are read, because readRegion() checks each
    // one against it.
    a.width = integer(root, "width", 0);
    a.height = integer(root, "height", 0);
    if (a.width <= 0 || a.height <= 0) fail(root, "\"width\" and \"height\" must be above 0");
    for (const XMLElement* e = root.FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "region") != 0) fail(*e, "only <region> belongs in an <atlas>");
        a.regions.push_back(readRegion(*e, a));
    }
    return a;
}

// The result type follows from what the reader returns. Elements belong to the local document, so
// a reader must copy what it keeps. Only XmlFailure becomes an error text; other exceptions pass
// through, and error is left alone on success.
template <typename Reader>
auto parseWith(const std::string& text, const std::string& fileName, std::string& error, Reader reader)
    -> std::optional<decltype(reader(std::declval<const XMLElement&>()))> {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = fileName + ": not valid XML (" + (doc.ErrorStr() ? doc.ErrorStr() : "") + ")";
        return std::nullopt;
    }
    const XMLElement* root = doc.RootElement();
    if (!root) {
        error = fileName + ": no root element";
        return std::nullopt;
    }
    try {
        return reader(*root);
    } catch (const XmlFailure& f) {
        error = fileName + ": " + f.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<SkeletonData> parseSkeleton(const std::string& xmlText, const std::string& fileName,
                                          std::string& error) {
    return parseWith(xmlText, fileName, error, [](const XMLElement& root) { return readSkeleton(root); });
}

std::optional<AtlasData> parseAtlas(const std::string& xmlText, const std::string& fileName,
                                    std::string& error) {
    return parseWith(xmlText, fileName, error,
                     [&fileName](const XMLElement& root) { return readAtlas(root, fileName); });
}

}  // namespace eng
