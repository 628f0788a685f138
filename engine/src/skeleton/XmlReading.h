#pragma once

#include <tinyxml2.h>

#include <stdexcept>
#include <string>

// Small attribute readers for the figure files; each throws XmlFailure with
// a message that names the element.

namespace eng::xml {

struct XmlFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const tinyxml2::XMLElement& e, const std::string& what);
std::string requiredText(const tinyxml2::XMLElement& e, const char* name);
std::string optionalText(const tinyxml2::XMLElement& e, const char* name, const std::string& otherwise = "");
float number(const tinyxml2::XMLElement& e, const char* name, float otherwise);
float requiredNumber(const tinyxml2::XMLElement& e, const char* name);
int integer(const tinyxml2::XMLElement& e, const char* name, int otherwise);
bool flag(const tinyxml2::XMLElement& e, const char* name, bool otherwise);
void requireVersion(const tinyxml2::XMLElement& root, const char* rootName);

}  // namespace eng::xml
