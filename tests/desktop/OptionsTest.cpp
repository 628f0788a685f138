/*
 * Checks how a command line becomes VornaOptions, which asset folders follow from it and in what
 * order, and which font is chosen. A refused command line gives an empty optional and a message in
 * error. The program's folder, the font variable and the test for a file's existence are passed in
 * as arguments, so no case depends on the machine it runs on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FontChoice.h"
#include "VornaOptions.h"

namespace {

// Puts a program name at index 0, where main's argv has it. Unlike argv, the vector has no null
// after its last element, so the parser has to go by the count.
std::optional<VornaOptions> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "vorna");
    return parseVornaOptions(static_cast<int>(args.size()), args.data(), error);
}

}  // namespace

TEST(VornaOptions, DefaultsToTheLocalServerAndTheAssetsBesideTheProgram) {
    std::string error;
    const auto o = parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->server, "http://127.0.0.1:8765");
    EXPECT_TRUE(o->assets.empty());
    EXPECT_TRUE(o->script.empty());
    // Map 0 can be asked for, so -1 is what marks that no start map was given.
    EXPECT_EQ(o->startMap, -1);
    EXPECT_FALSE(o->help);
}

TEST(VornaOptions, TakesEveryOption) {
    std::string error;
    const auto o = parse({"--assets", "/tmp/a", "--server", "https://game.example:9000/api", "--script",
                          "run.vs", "--font", "f.ttf"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->assets, "/tmp/a");
    EXPECT_EQ(o->server, "https://game.example:9000/api");
    EXPECT_EQ(o->script, "run.vs");
    EXPECT_EQ(o->font, "f.ttf");
    EXPECT_TRUE(parse({"--help"}, error)->help);
    // 0 and 90 are the two ends of the accepted range; the refused cases below take the numbers
    // just outside it.
    EXPECT_EQ(parse({"--start-map", "0"}, error)->startMap, 0);
    EXPECT_EQ(parse({"--start-map", "90"}, error)->startMap, 90);
}

TEST(VornaOptions, RefusesWrongCommandLines) {
    struct Case {
        std::vector<const char*> args;
        // Null where the wording is left open; such a case still has to give some message.
        const char* error;
    };
    // The -1 is read as the value of --start-map, not as an option of its own. A map number has to
    // be plain digits without leading zeros, so 1x and 007 are refused. A server address needs a
    // host after its scheme and may hold no space or line break.
    const Case cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--script"}, "--script needs a value"},
        {{"--start-map", "91"}, "--start-map needs a map number from 0 to 90"},
        {{"--start-map", "-1"}, "--start-map needs a map number from 0 to 90"},
        {{"--start-map", "1x"}, nullptr},
        {{"--start-map", "007"}, nullptr},
        {{"--assets", ""}, "--assets needs a value"},
        {{"--server", "127.0.0.1:8765"},
         "--server needs an http:// or https:// address, such as http://127.0.0.1:8765"},
        {{"--server", "http://"}, nullptr},
        {{"--server", "http:///path"}, nullptr},
        {{"--server", "http://host/a b"}, nullptr},
        {{"--server", "http://host/\n"}, nullptr},
        {{"--server", "file:///etc/passwd"}, nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.args.back();
        if (c.error) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_FALSE(error.empty());
    }
}

TEST(VornaOptions, ReadsTheBuiltFilesFirstThenTheAssetFolder) {
    std::string error;
    auto o = parse({}, error);
    ASSERT_TRUE(o) << error;
    using Folders = std::vector<std::string>;
    EXPECT_EQ(assetFolders(*o, "/opt/vorna"), (Folders{"/opt/vorna/built-assets", "/opt/vorna/assets"}));
    // An empty program folder becomes the current one; joining it as it is would give /assets at
    // the root.
    EXPECT_EQ(assetFolders(*o, ""), (Folders{"./built-assets", "./assets"}));
    // The option replaces only the second folder, so built files still win over the player's own.
    o->assets = "my-assets";
    EXPECT_EQ(assetFolders(*o, "/opt/vorna"), (Folders{"/opt/vorna/built-assets", "my-assets"}));
}

TEST(FontChoice, TheOptionThenTheVariableThenTheInstalledFont) {
    // Stands in for the disk: exactly one font file exists.
    const auto onlyThere = [](const std::string& file) { return file == "/fonts/there.ttf"; };
    struct Case {
        const char* option;
        const char* variable;
        const char* file;
        const char* notice;
    };
    // An empty variable counts the same as an unset one. A variable naming a missing file falls
    // back with a notice, while the option wins even over a variable whose file exists.
    const Case cases[] = {
        {"", nullptr, "", ""},
        {"", "", "", ""},
        {"", "/fonts/there.ttf", "/fonts/there.ttf", ""},
        {"", "/fonts/gone.ttf", "",
         "VORNA_FONT names /fonts/gone.ttf, which is missing; using the installed font"},
        // A missing --font file is still asked for: the back end reports it.
        {"/fonts/gone.ttf", "/fonts/there.ttf", "/fonts/gone.ttf", ""},
    };
    for (const Case& c : cases) {
        const FontChoice choice = chooseFont(c.option, c.variable, onlyThere);
        EXPECT_EQ(choice.file, c.file) << c.option << " / " << (c.variable ? c.variable : "unset");
        EXPECT_EQ(choice.notice, c.notice) << c.option << " / " << (c.variable ? c.variable : "unset");
    }
    // The message names the file when one was asked for, and otherwise tells how to get a font.
    EXPECT_EQ(noFontMessage("/fonts/gone.ttf"), "cannot read the font /fonts/gone.ttf; texts are not drawn");
    EXPECT_EQ(noFontMessage(""),
              "no Chinese font found (install fonts-wqy-microhei or set VORNA_FONT); texts are not drawn");
}
