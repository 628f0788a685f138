/*
 * Holds the shipped layouts to what the game code expects of them: the files load, the looked-up
 * nodes exist with the right type, and two screens start with their tab buttons. The fixture
 * points eng::Assets at the asset directory before each of its tests. The last test is a plain
 * TEST because it sets the root to the test data directory instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "eng/Assets.h"
#include "eng/ui/Button.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/LayoutError.h"
#include "eng/ui/LayoutLookup.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"

namespace {

namespace fs = std::filesystem;

class LayoutContent : public ::testing::Test {
  protected:
    void SetUp() override { eng::Assets::setRoot(VORNA_ASSET_DIR); }
};

// Every layout file the game ships must load and build.
TEST_F(LayoutContent, EveryLayoutFileLoads) {
    const fs::path root(VORNA_ASSET_DIR);
    // The directory iterator below throws on a missing path, so without the asset directory the
    // test ends here with nothing checked.
    if (!fs::exists(root)) return;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = fs::relative(entry.path(), root).generic_string();
        try {
            eng::ui::loadLayout(name);
        } catch (const eng::ui::LayoutError& e) {
            // Records the failure and carries on, so one run reports every layout that raises a
            // LayoutError.
            ADD_FAILURE() << e.what();
        }
    }
}

// Every node the game looks up is in its layout with the expected type.
TEST_F(LayoutContent, EveryNodeTheGameLooksUpIsThere) {
    for (const auto& problem : eng::ui::checkLayoutNodes(LayoutNodes::Table())) ADD_FAILURE() << problem;
}

// The inventory and skills screens take their tabs by child order: the
// panel's first children must be the tab buttons.
TEST_F(LayoutContent, TheListScreensTabsAreTheirPanelsFirstChildren) {
    const struct {
        const char* layout;
        const char* panel;
        std::size_t tabs;
    } screens[] = {
        {"PlayerObject/PlayerObjectLayer.csb", "Panel_container/Panel_playerobject", 5},
        {"PlayerSkill/PlayerSkillLayer.csb", "Panel_container/Panel_playerskill", 7},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.layout);
        auto layer = eng::ui::loadLayout(screen.layout);
        const auto& children = eng::ui::find<eng::ui::Panel>(layer.get(), screen.panel).getChildren();
        // Strictly greater, so 5 tabs need at least 6 children. It is a fatal check because the
        // loop below indexes the children.
        ASSERT_GT(children.size(), screen.tabs) << "the list follows the tabs";
        for (std::size_t i = 0; i < screen.tabs; ++i)
            EXPECT_NE(dynamic_cast<eng::ui::Button*>(children[i].get()), nullptr) << "child " << i;
    }
}

TEST(LayoutNodeTable, RefusesLookupsItDoesNotList) {
    eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
    auto layer = eng::ui::loadLayout("Sample/SampleLayer.csb");
    try {
        LayoutNodes::Get<eng::ui::Text>(layer.get(), "Panel_container/Text_unlisted");
        FAIL() << "no error";
    } catch (const eng::ui::LayoutError& e) {
        // The load asked for a .csb name, but the message names the .json file.
        EXPECT_STREQ(
            e.what(),
            "Sample/SampleLayer.json: node \"Panel_container/Text_unlisted\" (Text) is not listed in the "
            "layout node table");
    }
}

}  // namespace
