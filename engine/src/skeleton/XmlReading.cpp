/*
 * Reads typed attributes from XML elements and reports bad input by throwing XmlFailure through
 * fail(), which does not return. An absent optional attribute gives the caller's default, but one
 * that is present and malformed throws, so a typing mistake is not silently replaced by the
 * default.
 */
#include "XmlReading.h"

#include <cmath>
#include <cstring>

namespace eng::xml {

void fail(const tinyxml2::XMLElement& e, const std::string& what) {
    std::string where = "<" + std::string(e.Name());
    // The name attribute is added when there is one, to tell apart elements with the same tag.
    if (const char* n = e.Attribute("name")) where += " name=\"" + std::string(n) + "\"";
    where += "> (line " + std::to_string(e.GetLineNum()) + ")";
    throw XmlFailure(where + ": " + what);
}

// An empty value counts as missing, unlike in optionalText(), which returns it as it stands.
std::string requiredText(const tinyxml2::XMLElement& e, const char* name) {
    const char* v = e.Attribute(name);
    if (!v || !*v) fail(e, std::string("missing \"") + name + "\"");
    return v;
}

std::string optionalText(const tinyxml2::XMLElement& e, const char* name, const std::string& otherwise) {
    const char* v = e.Attribute(name);
    return v ? std::string(v) : otherwise;
}

float number(const tinyxml2::XMLElement& e, const char* name, float otherwise) {
    if (!e.Attribute(name)) return otherwise;
    float v = 0;
    // Parsing may accept text such as "nan" or "inf"; the finite check keeps these out of later
    // arithmetic and comparisons.
    if (e.QueryFloatAttribute(name, &v) != tinyxml2::XML_SUCCESS || !std::isfinite(v))
        fail(e, std::string("\"") + name + "\" must be a number");
    return v;
}

float requiredNumber(const tinyxml2::XMLElement& e, const char* name) {
    if (!e.Attribute(name)) fail(e, std::string("missing \"") + name + "\"");
    // The 0 is never used as a default, since presence was checked just above.
    return number(e, name, 0);
}

int integer(const tinyxml2::XMLElement& e, const char* name, int otherwise) {
    if (!e.Attribute(name)) return otherwise;
    int v = 0;
    if (e.QueryIntAttribute(name, &v) != tinyxml2::XML_SUCCESS)
        fail(e, std::string("\"") + name + "\" must be an integer");
    return v;
}

bool flag(const tinyxml2::XMLElement& e, const char* name, bool otherwise) {
    if (!e.Attribute(name)) return otherwise;
    bool v = false;
    if (e.QueryBoolAttribute(name, &v) != tinyxml2::XML_SUCCESS)
        fail(e, std::string("\"") + name + "\" must be true or false");
    return v;
}

void requireVersion(const tinyxml2::XMLElement& root, const char* rootName) {
    if (std::strcmp(root.Name(), rootName) != 0)
        fail(root, std::string("the root element must be <") + rootName + ">");
    // A missing version reads as 0 and is refused like any other unsupported one.
    if (integer(root, "version", 0) != 1) fail(root, "unsupported \"version\" (expected 1)");
}

}  // namespace eng::xml
