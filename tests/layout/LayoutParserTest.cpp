/*
 * Checks the layout loader from both sides: a fixture file is read into a tree of LayoutDesc and
 * compared value by value, and broken texts must raise a LayoutError that names the file and the
 * problem. The tests share the asset roots, a global setting. LayoutFixture points them at the
 * test data before each of its tests, while the last test swaps in a temporary folder and puts the
 * old roots back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "eng/Assets.h"
#include "eng/ui/LayoutError.h"
#include "eng/ui/LayoutParser.h"

namespace {

using eng::ui::LayoutDesc;
using eng::ui::WidgetType;

// Returns a reference into parent.children, valid as long as the tree it came from; the first
// child with the name wins. A missing name throws, which fails the test with that name in the
// message.
const LayoutDesc& child(const LayoutDesc& parent, const std::string& name) {
    for (const auto& c : parent.children)
        if (c.name == name) return c;
    throw std::runtime_error("no child " + name);
}

class LayoutFixture : public ::testing::Test {
  protected:
    void SetUp() override { eng::Assets::setRoot(VORNA_TEST_DATA_DIR); }
};

TEST_F(LayoutFixture, ResolvesEditorNames) {
    EXPECT_EQ(eng::ui::resolveLayoutFile("Dialog/DialogLayer.csb"), "Dialog/DialogLayer.json");
    EXPECT_EQ(eng::ui::resolveLayoutFile("Dialog/DialogLayer.json"), "Dialog/DialogLayer.json");
}

TEST_F(LayoutFixture, ReadsTheTreeWithTypesAndValues) {
    // Owns the whole tree: the references taken below point into it, so it has to stay in scope
    // and unchanged.
    LayoutDesc root = eng::ui::loadLayoutDesc("Fixture/FixtureLayer.csb");
    EXPECT_EQ(root.name, "FixtureLayer");
    const LayoutDesc& container = child(root, "Panel_container");
    EXPECT_TRUE(container.touchEnabled);
    ASSERT_TRUE(container.backgroundColor);
    EXPECT_EQ(container.backgroundOpacity, 120);

    const LayoutDesc& box = child(container, "Panel_box");
    EXPECT_EQ(box.type, WidgetType::Panel);
    EXPECT_FALSE(box.touchEnabled) << "inner panels let taps through to the container";
    // An ASSERT, because the next line dereferences the value.
    ASSERT_TRUE(box.capInsets);
    EXPECT_EQ(box.capInsets->left, 12);

    const LayoutDesc& title = child(box, "Text_title");
    EXPECT_EQ(title.type, WidgetType::Text);
    EXPECT_EQ(title.text, "标题\n第二行");
    EXPECT_EQ(title.hAlign, eng::ui::HAlign::Center);
    EXPECT_EQ(title.color.g, 220);

    const LayoutDesc& button = child(box, "Button_confirm");
    EXPECT_EQ(button.type, WidgetType::Button);
    EXPECT_TRUE(button.touchEnabled);
    EXPECT_EQ(button.tag, 5);
    EXPECT_EQ(button.anchor.x, 0.5f);
    EXPECT_EQ(button.imagePressed, "ui/btn_down.png");

    const LayoutDesc& field = child(box, "TextField_name");
    EXPECT_TRUE(field.passwordMode);
    EXPECT_EQ(field.maxLength, 8);
    EXPECT_EQ(field.maxBytes, 6);
    EXPECT_EQ(child(box, "Image_1").scale.y, 2);
    // Unlike an opacity of 300, which is rejected further down, a percent beyond the range is not
    // an error.
    EXPECT_EQ(child(box, "LoadingBar_hp").percent, 100) << "percent is clamped";
    EXPECT_EQ(child(box, "Slider_1").minimum, 10);
    EXPECT_TRUE(child(box, "ListView_item").clipping);

    const LayoutDesc& pages = child(box, "PageView_role");
    EXPECT_FALSE(pages.visible);
    EXPECT_EQ(pages.z, 3);
    EXPECT_EQ(pages.opacity, 128);
}

TEST_F(LayoutFixture, MissingFileFailsLoudlyWithItsName) {
    try {
        eng::ui::loadLayoutDesc("Nothing/NothingLayer.csb");
        FAIL() << "no error";
    } catch (const eng::ui::LayoutError& e) {
        // The .csb name was asked for, but the message has to carry the resolved .json name, the
        // file a reader would go looking for.
        EXPECT_NE(std::string(e.what()).find("Nothing/NothingLayer.json"), std::string::npos) << e.what();
    }
}

// Puts a valid header around a root, so the root is the only thing wrong in the text.
std::string wrap(const std::string& root) {
    return R"({"format": "vorna-layout", "version": 1, "root": )" + root + "}";
}

TEST_F(LayoutFixture, BadFilesNameTheProblemAndThePath) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages are matched as parts of the full text. The first three rows break the JSON or the
    // header and so do without wrap. The path joins names with slashes; a child without a name
    // appears as its index, so the second, nameless child of a nameless root is root/#1.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"format": "other", "version": 1, "root": {"type": "Node"}})", "\"format\""},
        {R"({"format": "vorna-layout", "version": 2, "root": {"type": "Node"}})", "\"version\""},
        {wrap(R"({"type": "Widget"})"), "unknown type \"Widget\""},
        {wrap(R"({"name": "a"})"), "missing \"type\""},
        {wrap(
             R"({"type": "Node", "name": "a", "children": [{"type": "Text", "name": "b", "image": "x.png"}]})"),
         "a/b: key \"image\" is not allowed on Text"},
        {wrap(R"({"type": "Node", "children": [{"type": "Panel"}, {"type": "Text", "text": 3}]})"),
         "root/#1: \"text\" must be text"},
        {wrap(R"({"type": "ListView", "backgroundColor": [0, 0, 0]})"),
         "key \"backgroundColor\" is not allowed on ListView"},
        {wrap(R"({"type": "Panel", "opacity": 300})"), "\"opacity\" is out of range"},
        {wrap(R"({"type": "Panel", "backgroundColor": [0, 0, 256]})"), "\"backgroundColor\" is out of range"},
        {wrap(R"({"type": "Panel", "size": [-1, 10]})"), "\"size\" is out of range"},
        {wrap(R"({"type": "Panel", "position": [1]})"), "\"position\" must be an array of 2 numbers"},
        {wrap(R"({"type": "Text", "hAlign": "middle"})"), "\"hAlign\" must be one of left, center, right"},
        {wrap(R"({"type": "Node", "children": {}})"), "\"children\" must be an array"},
        {wrap(R"({"type": "Node", "tag": 1.5})"), "\"tag\" must be an integer"},
    };
    for (const auto& c : cases) {
        try {
            eng::ui::parseLayout(c.text, "Bad/BadLayer.json");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const eng::ui::LayoutError& e) {
            std::string what = e.what();
            // rfind with position 0 looks only at the start, so this checks that the message
            // begins with the file name.
            EXPECT_EQ(what.rfind("Bad/BadLayer.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

}  // namespace

// Layouts are kept once parsed, yet a file that changed is read anew.
TEST(LayoutFiles, AChangedFileIsParsedAgain) {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("Kept"));
    const auto write = [&folder](const std::string& name) {
        // The stream is a temporary and closes at the end of the statement, so the text is fully
        // written before the next load.
        std::ofstream(folder.file("Kept/KeptLayer.json"))
            << R"({"format":"vorna-layout","version":1,"root":{"type":"Node","name":")" << name << R"("}})";
    };
    const auto saved = eng::Assets::roots();
    eng::Assets::setRoot(folder.path());
    write("First");
    EXPECT_EQ(eng::ui::loadLayoutDesc("Kept/KeptLayer.csb").name, "First");
    EXPECT_EQ(eng::ui::loadLayoutDesc("Kept/KeptLayer.csb").name, "First");
    // The new text also has another length, so the change shows even if both writes get the same
    // timestamp.
    write("Second, longer");
    EXPECT_EQ(eng::ui::loadLayoutDesc("Kept/KeptLayer.csb").name, "Second, longer");
    // A kept layout must not hide that its file is gone.
    std::filesystem::remove(folder.file("Kept/KeptLayer.json"));
    EXPECT_THROW(eng::ui::loadLayoutDesc("Kept/KeptLayer.csb"), eng::ui::LayoutError);
    eng::Assets::setRoots(saved);
}
