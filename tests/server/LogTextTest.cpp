#include <gtest/gtest.h>

#include "LogText.h"

namespace {

TEST(LogText, EscapesWhatCouldForgeALineOrDriveATerminal) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"/user/read", "/user/read"},
        {"/a b", "/a b"},
        {"/x\nPOST /user/save 200", "/x\\x0aPOST /user/save 200"},
        {"\r\t", "\\x0d\\x09"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\x7f", "\\x7f"},
        {"a\\x0a", "a\\x5cx0a"},  // a written-out escape cannot pass for one
        {"a\0b"s, "a\\x00b"},
        {"/侠客", "/侠客"},
    };
    for (const auto& [raw, logged] : cases) EXPECT_EQ(vorna::server::escapeForLog(raw), logged) << logged;
}

}  // namespace
