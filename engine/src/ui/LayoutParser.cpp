/*
 * Reads a layout file into a LayoutDesc tree, and throws a LayoutError with file and node path at
 * the first problem. loadLayoutDesc resolves the name, fetches the bytes and returns a cached
 * description when they are unchanged; otherwise parseLayout checks the outer object and hands
 * "root" to a NodeReader. A NodeReader handles one node and makes a new reader for each child.
 * Keys that are absent leave the defaults of LayoutDesc in place, apart from touch and clipping,
 * whose defaults depend on the type.
 */
#include "eng/ui/LayoutParser.h"

#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "LayoutKeys.h"
#include "eng/Assets.h"
#include "eng/ui/LayoutError.h"

namespace eng::ui {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "vorna-layout";
constexpr int kVersion = 1;

// How error messages name a node in its path: its name, or the given label
// when it has none.
std::string nodeLabel(const json& node, std::string unnamed) {
    // Runs before the node itself has been checked, so a non-object or a name that is not text
    // must yield the label here and not throw; read() reports the real problem afterwards.
    if (!node.is_object()) return unnamed;
    auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) return unnamed;
    return name->get<std::string>();
}

// Reads one node object, reporting problems with the file and node path.
class NodeReader {
  public:
    // The node and the file name are held by reference, so both must outlive the reader. The
    // callers use it as a temporary within one expression, which keeps to that.
    NodeReader(const json& node, std::string path, const std::string& file)
        : node_(node), path_(std::move(path)), file_(file) {}

    // The type comes first because the allowed keys and some defaults depend on it. After
    // checkKeys, all the read methods can run for every type: a key that does not belong to the
    // type has already been refused, so they simply do not find it.
    LayoutDesc read() const {
        if (!node_.is_object()) fail("a node must be an object");
        LayoutDesc d;
        d.type = readType();
        checkKeys(d.type);
        readCommon(d);
        readText(d);
        readPictures(d);
        readPanel(d);
        readInput(d);
        readRanges(d);
        readChildren(d);
        return d;
    }

  private:
    // Being noreturn lets readType and choice use it as their last resort without a return value.
    // A message begins like "menu.json: root/list/#2: ".
    [[noreturn]] void fail(const std::string& what) const {
        throw LayoutError(file_ + ": " + path_ + ": " + what);
    }

    // Returns null only for an absent key. A key written with a JSON null is found, and then fails
    // the type check of its reader.
    const json* find(const char* key) const {
        auto it = node_.find(key);
        return it == node_.end() ? nullptr : &*it;
    }

    WidgetType readType() const {
        const json* t = find("type");
        if (!t || !t->is_string()) fail("missing \"type\"");
        auto type = widgetTypeFromName(t->get<std::string>());
        if (!type) fail("unknown type \"" + t->get<std::string>() + "\"");
        return *type;
    }

    // Refuses unknown keys, so that a misspelled one is reported instead of being silently
    // ignored.
    void checkKeys(WidgetType type) const {
        const auto& allowed = allowedLayoutKeys(type);
        for (auto it = node_.begin(); it != node_.end(); ++it)
            if (!allowed.count(it.key()))
                fail(std::string("key \"") + it.key() + "\" is not allowed on " + widgetTypeName(type));
    }

    // Leaves out untouched when the key is absent, which is how defaults survive; boolean, number,
    // integer and vec do the same.
    void string(const char* key, std::string& out) const {
        if (const json* v = find(key)) {
            if (!v->is_string()) fail(std::string("\"") + key + "\" must be text");
            out = v->get<std::string>();
        }
    }

    void boolean(const char* key, bool& out) const {
        if (const json* v = find(key)) {
            if (!v->is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
            out = v->get<bool>();
        }
    }

    void number(const char* key, float& out, float min = std::numeric_limits<float>::lowest()) const {
        if (const json* v = find(key)) {
            if (!v->is_number()) fail(std::string("\"") + key + "\" must be a number");
            double value = v->get<double>();
            // Compared as a double before narrowing, since a value beyond the float range, such as
            // 1e39, must not reach the cast. The lower bound itself is allowed.
            if (value < min || value > std::numeric_limits<float>::max())
                fail(std::string("\"") + key + "\" is out of range");
            out = float(value);
        }
    }

    // A number written as 3.0 is refused, because the JSON library stores it as floating point.
    // The max must not be negative, as it is cast to unsigned below.
    int integerValue(const json& v, const char* key, long long min, long long max) const {
        if (!v.is_number_integer()) fail(std::string("\"") + key + "\" must be an integer");
        // Large unsigned values are caught before the signed read: 18446744073709551615 would
        // otherwise turn into -1 and could pass the range check.
        if (v.is_number_unsigned() && v.get<unsigned long long>() > (unsigned long long)max)
            fail(std::string("\"") + key + "\" is out of range");
        long long value = v.get<long long>();
        if (value < min || value > max) fail(std::string("\"") + key + "\" is out of range");
        return int(value);
    }

    void integer(const char* key, int& out, long long min = std::numeric_limits<int>::min(),
                 long long max = std::numeric_limits<int>::max()) const {
        if (const json* v = find(key)) out = integerValue(*v, key, min, max);
    }

    // The array must have exactly count items, so callers can index the result without checking
    // its size. The one min applies to every item.
    std::vector<float> numbers(const json& v, const char* key, std::size_t count, float min) const {
        if (!v.is_array() || v.size() != count)
            fail(std::string("\"") + key + "\" must be an array of " + std::to_string(count) + " numbers");
        std::vector<float> out;
        for (const auto& item : v) {
            if (!item.is_number()) fail(std::string("\"") + key + "\" must hold numbers");
            double value = item.get<double>();
            if (value < min || value > std::numeric_limits<float>::max())
                fail(std::string("\"") + key + "\" is out of range");
            out.push_back(float(value));
        }
        return out;
    }

    void vec(const char* key, LayoutVec& out, float min = std::numeric_limits<float>::lowest()) const {
        if (const json* v = find(key)) {
            auto n = numbers(*v, key, 2, min);
            out = {n[0], n[1]};
        }
    }

    LayoutColor colorValue(const json& v, const char* key) const {
        if (!v.is_array() || v.size() != 3) fail(std::string("\"") + key + "\" must be [r, g, b]");
        // The range is checked before the cast, so 256 is an error and does not wrap to 0.
        return LayoutColor{std::uint8_t(integerValue(v[0], key, 0, 255)),
                           std::uint8_t(integerValue(v[1], key, 0, 255)),
                           std::uint8_t(integerValue(v[2], key, 0, 255))};
    }

    void readCommon(LayoutDesc& d) const {
        string("name", d.name);
        integer("tag", d.tag);
        vec("position", d.position);
        vec("anchor", d.anchor);
        vec("size", d.size, 0);
        // A single number scales both axes, so 2 gives 2 by 2, while an array sets them
        // separately. No lower bound is given, so negative scales are accepted.
        if (const json* s = find("scale")) {
            if (s->is_number()) {
                number("scale", d.scale.x);
                d.scale.y = d.scale.x;
            } else {
                vec("scale", d.scale);
            }
        }
        number("rotation", d.rotation);
        boolean("visible", d.visible);
        integer("z", d.z);
        integer("opacity", d.opacity, 0, 255);
        // The default for the type is set first, so that an explicit "touchEnabled" in the file
        // can override it.
        d.touchEnabled = touchableByDefault(d.type);
        boolean("touchEnabled", d.touchEnabled);
    }

    static bool touchableByDefault(WidgetType type) {
        switch (type) {
            case WidgetType::Button:
            case WidgetType::TextField:
            case WidgetType::ListView:
            case WidgetType::PageView:
            case WidgetType::Slider:
                return true;
            default:
                return false;
        }
    }

    void readText(LayoutDesc& d) const {
        string("text", d.text);
        number("fontSize", d.fontSize, 0);
        // The bound in number() lets 0 through, so zero needs this extra check. It applies only
        // when the file gives the key.
        if (find("fontSize") && d.fontSize <= 0) fail("\"fontSize\" must be above 0");
        if (const json* c = find("color")) d.color = colorValue(*c, "color");
        if (const json* h = find("hAlign"))
            d.hAlign = choice<HAlign>(
                *h, "hAlign", {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
        if (const json* v = find("vAlign"))
            d.vAlign = choice<VAlign>(
                *v, "vAlign", {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
    }

    // Names must match exactly, including case. A value that is not text takes the same way out as
    // an unknown name: an error listing the options, such as "left, center, right".
    template <typename E>
    E choice(const json& v, const char* key, std::initializer_list<std::pair<const char*, E>> options) const {
        std::string names;
        if (v.is_string()) {
            for (const auto& [name, value] : options)
                if (v.get<std::string>() == name) return value;
        }
        for (const auto& option : options) names += std::string(names.empty() ? "" : ", ") + option.first;
        fail(std::string("\"") + key + "\" must be one of " + names);
    }

    void readPictures(LayoutDesc& d) const {
        string("image", d.image);
        string("imagePressed", d.imagePressed);
        string("imageDisabled", d.imageDisabled);
        string("imageProgress", d.imageProgress);
        string("imageThumb", d.imageThumb);
        if (const json* c = find("capInsets")) {
            auto n = numbers(*c, "capInsets", 4, 0);
            d.capInsets = LayoutInsets{n[0], n[1], n[2], n[3]};
        }
    }

    void readPanel(LayoutDesc& d) const {
        if (const json* c = find("backgroundColor")) d.backgroundColor = colorValue(*c, "backgroundColor");
        integer("backgroundOpacity", d.backgroundOpacity, 0, 255);
        // Lists and pages clip unless the file says otherwise; the default must be set before
        // boolean() reads the key.
        d.clipping = d.type == WidgetType::ListView || d.type == WidgetType::PageView;
        boolean("clipping", d.clipping);
        boolean("bright", d.bright);
    }

    void readInput(LayoutDesc& d) const {
        string("placeholder", d.placeholder);
        boolean("passwordMode", d.passwordMode);
        integer("maxLength", d.maxLength, 0);
        integer("maxBytes", d.maxBytes, 0);
    }

    void readRanges(LayoutDesc& d) const {
        number("itemsMargin", d.itemsMargin, 0);
        number("percent", d.percent);
        // A percent outside the range is pulled in, not refused: 150 becomes 100 and -5 becomes 0.
        if (d.percent < 0) d.percent = 0;
        if (d.percent > 100) d.percent = 100;
        if (const json* v = find("direction"))
            d.direction = choice<BarDirection>(
                *v, "direction",
                {{"leftToRight", BarDirection::LeftToRight}, {"rightToLeft", BarDirection::RightToLeft}});
        number("minimum", d.minimum);
        number("maximum", d.maximum);
        number("value", d.value);
    }

    void readChildren(LayoutDesc& d) const {
        const json* children = find("children");
        if (!children) return;
        if (!children->is_array()) fail("\"children\" must be an array");
        for (std::size_t i = 0; i < children->size(); ++i) {
            const json& child = (*children)[i];
            // A child without a name is labelled by its index counted from 0, so the second one
            // under "root" is reported as "root/#1".
            const std::string label = nodeLabel(child, "#" + std::to_string(i));
            d.children.push_back(NodeReader(child, path_ + "/" + label, file_).read());
        }
    }

    const json& node_;
    std::string path_;
    const std::string& file_;
};

}  // namespace

// Swaps a ".csb" ending for ".json", so "menu.csb" becomes "menu.json"; other names come back
// unchanged. The length test comes first because the subtraction would wrap around for a name
// shorter than the suffix.
std::string resolveLayoutFile(const std::string& layoutName) {
    const std::string editorSuffix = ".csb";
    if (layoutName.size() >= editorSuffix.size() &&
        layoutName.compare(layoutName.size() - editorSuffix.size(), editorSuffix.size(), editorSuffix) == 0)
        return layoutName.substr(0, layoutName.size() - editorSuffix.size()) + ".json";
    return layoutName;
}

LayoutDesc parseLayout(const std::string& jsonText, const std::string& fileName) {
    // The false turns exceptions off, so bad JSON comes back as a discarded value and can be
    // reported as a LayoutError with the file name.
    json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) throw LayoutError(fileName + ": not valid JSON");
    if (!doc.is_object()) throw LayoutError(fileName + ": the file must hold one object");
    auto format = doc.find("format");
    // A value of another JSON type just compares unequal, so it needs no type check of its own.
    // Format and version are tested before the unknown keys, so a different kind of file is
    // reported as such.
    if (format == doc.end() || *format != kFormat)
        throw LayoutError(fileName + ": \"format\" must be \"" + kFormat + "\"");
    auto version = doc.find("version");
    if (version == doc.end() || *version != kVersion)
        throw LayoutError(fileName + ": unsupported \"version\" (expected " + std::to_string(kVersion) + ")");
    auto root = doc.find("root");
    if (root == doc.end()) throw LayoutError(fileName + ": missing \"root\"");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format" && it.key() != "version" && it.key() != "root")
            throw LayoutError(fileName + ": unknown key \"" + it.key() + "\"");
    return NodeReader(*root, nodeLabel(*root, "root"), fileName).read();
}

LayoutDesc loadLayoutDesc(const std::string& layoutName) {
    const std::string file = resolveLayoutFile(layoutName);
    const auto bytes = Assets::readShared(file);
    if (!bytes) throw LayoutError("layout file missing: " + file + " (asked for " + layoutName + ")");
    // Screens open the same layouts again and again: a file read as it was
    // last time is not parsed again.
    struct Parsed {
        // Holding the bytes keeps their buffer alive, so a later buffer cannot reuse its address
        // and be mistaken for this one.
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        LayoutDesc desc;
    };
    // Allocated once and never destroyed, so it stays usable while other statics are torn down at
    // exit.
    static std::map<std::string, Parsed>& parsed = *new std::map<std::string, Parsed>();
    auto it = parsed.find(file);
    // Compares the pointers, not the contents: the cached description is used only if Assets hands
    // out the same buffer again. The caller gets a copy and may change it freely.
    if (it != parsed.end() && it->second.bytes == bytes) return it->second.desc;
    LayoutDesc desc = parseLayout(std::string(bytes->begin(), bytes->end()), file);
    // Reached only after a successful parse; a file with errors is not cached and throws again on
    // the next call. The key is the resolved name, so "menu.csb" and "menu.json" share one entry.
    parsed[file] = {bytes, desc};
    return desc;
}

}  // namespace eng::ui
