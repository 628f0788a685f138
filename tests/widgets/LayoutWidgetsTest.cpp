/*
 * Loads the test layout and checks the widgets it builds, then the errors for nodes that are
 * missing or of another type. Lookups with find throw a LayoutError naming file and full path,
 * whereas checkLayoutNodes gathers its findings in a list, so that one run shows them all.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LayoutError.h"
#include "eng/ui/LayoutNodeRef.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextField.h"

namespace {

using namespace eng::ui;

using LayoutWidgets = WidgetScene;

TEST_F(LayoutWidgets, BuildsTheTreeWithItsTypesAndValues) {
    openLayout();
    auto& box = widget<Panel>("Panel_container/Panel_box");
    EXPECT_FALSE(box.isTouchEnabled());
    EXPECT_TRUE(box.isBackgroundNineSlice());
    ASSERT_TRUE(box.backgroundTexture());
    EXPECT_EQ(box.getPosition(), eng::Vec2(100, 100));

    auto& confirm = widget<Button>("Panel_container/Panel_box/Button_confirm");
    EXPECT_TRUE(confirm.isTouchEnabled());
    EXPECT_EQ(confirm.getContentSize(), eng::Size(160, 60)) << "sized by its normal picture";
    EXPECT_EQ(tk::textOf("layer_widgets/Panel_container/Panel_box/Button_confirm"), "确定");
    EXPECT_EQ(tk::textOf("layer_widgets/Panel_container/Panel_box/Text_title"), "标题");

    // Without an explicit size an image takes that of its picture, here 48 x 32; the next one has
    // its size set to 96 x 96.
    EXPECT_EQ(widget<ImageView>("Panel_container/Panel_box/Image_icon").getContentSize(), eng::Size(48, 32));
    EXPECT_EQ(widget<ImageView>("Panel_container/Panel_box/Image_sized").getContentSize(), eng::Size(96, 96))
        << "an explicit size stretches the picture";
    EXPECT_TRUE(widget<ListView>("Panel_container/ListView_item").isClippingEnabled());
}

TEST_F(LayoutWidgets, MissingOrMistypedNodesFailLoudlyWithFileAndPath) {
    Widget& root = openLayout();
    try {
        find<Text>(&root, "Panel_container/Panel_nothing/Text_info");
        // Reached only if find did not throw; it ends the test, so a missing error cannot pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        // The text in brackets names the first step that failed, Panel_nothing, and the last node
        // found, not the Text_info at the path's end.
        EXPECT_STREQ(e.what(),
                     "Widgets/WidgetsLayer.json: node \"Panel_container/Panel_nothing/Text_info\" is missing "
                     "(no node \"Panel_nothing\" under \"Panel_container\")");
    }
    try {
        // Looked up from an inner node, the message still names the whole path.
        find<Text>(&widget<Panel>("Panel_container/Panel_box"), "Button_confirm");
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_STREQ(
            e.what(),
            "Widgets/WidgetsLayer.json: node \"Panel_container/Panel_box/Button_confirm\" is a Button, "
            "not a Text");
    }
    // A layout file that does not exist raises the same error type as a bad node.
    EXPECT_THROW(loadLayout("Widgets/Missing.csb"), LayoutError);
}

// Of the six entries the first two are right. The third is missing and the fourth has the wrong
// type, one problem each; the last two share a file that does not exist and give one problem
// together, which makes three.
TEST_F(LayoutWidgets, NodeTableCheckNamesEveryProblem) {
    const std::vector<LayoutNodeRef> table{
        {"Widgets/WidgetsLayer.csb", "Panel_container/Panel_box/TextField_1", WidgetType::TextField},
        {"Widgets/WidgetsLayer.csb", "Panel_container/PageView_role", WidgetType::PageView},
        {"Widgets/WidgetsLayer.csb", "Panel_container/Button_gone", WidgetType::Button},
        {"Widgets/WidgetsLayer.csb", "Panel_container/ListView_item", WidgetType::Panel},
        {"Widgets/Missing.csb", "Panel_container", WidgetType::Panel},
        {"Widgets/Missing.csb", "Panel_container/Text_1", WidgetType::Text},
    };
    auto problems = checkLayoutNodes(table);
    // Stops the test on another count, since the lines below index the list. Problems come in the
    // order of the table.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("Button_gone"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("is a ListView, not a Panel"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("Widgets/Missing.json"), std::string::npos) << problems[2];
    // The two right entries alone give an empty list, so an entry without a problem adds nothing.
    EXPECT_TRUE(checkLayoutNodes({table[0], table[1]}).empty());
}

}  // namespace
