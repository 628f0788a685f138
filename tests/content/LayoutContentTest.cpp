#include <gtest/gtest.h>

#include <filesystem>

#include "eng/Assets.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/LayoutError.h"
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
    if (!fs::exists(root)) return;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = fs::relative(entry.path(), root).generic_string();
        try {
            eng::ui::loadLayout(name);
        } catch (const eng::ui::LayoutError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Every node the game looks up is in its layout with the expected type.
TEST_F(LayoutContent, EveryNodeTheGameLooksUpIsThere) {
    for (const auto& problem : eng::ui::checkLayoutNodes(LayoutNodes::Table())) ADD_FAILURE() << problem;
}

TEST(LayoutNodeTable, RefusesLookupsItDoesNotList) {
    eng::Assets::setRoot(VORNA_TEST_DATA_DIR);
    auto layer = eng::ui::loadLayout("Sample/SampleLayer.csb");
    try {
        LayoutNodes::Get<eng::ui::Text>(layer.get(), "Panel_container/Text_unlisted");
        FAIL() << "no error";
    } catch (const eng::ui::LayoutError& e) {
        EXPECT_STREQ(
            e.what(),
            "Sample/SampleLayer.json: node \"Panel_container/Text_unlisted\" (Text) is not listed in the "
            "layout node table");
    }
}

}  // namespace
