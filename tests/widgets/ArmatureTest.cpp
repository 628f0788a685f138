/*
 * Creates skeleton figures from registered data and checks their size, placing, hit area and
 * animation control. Data is registered under a name, and a figure created by that name takes its
 * bounds and animations from it. An unregistered name still gives a usable object, only without
 * data.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "eng/skeleton/Armature.h"
#include "eng/skeleton/ArmatureDataManager.h"

namespace {

class ArmatureFigure : public WidgetScene {
  protected:
    // Registration has to come before any create("3"), which would otherwise give a figure without
    // data.
    void SetUp() override {
        WidgetScene::SetUp();
        ASSERT_TRUE(eng::ArmatureDataManager::shared().addArmatureFiles("3", "npc/3/skeleton.xml",
                                                                        "npc/3/texture.xml"));
    }
};

TEST_F(ArmatureFigure, ReportsItsBoxAndStandsOnItsFeet) {
    auto figure = eng::Armature::create("3");
    const eng::Rect box = figure->skeletonBounds();
    EXPECT_EQ(box.size.height, 400);
    EXPECT_EQ(box.origin.x, -60);
    const float h = box.size.height;
    figure->setAnchorPoint(eng::Vec2(0.5f, 0));
    // With a height of 400 the factor is 200 / 400 = 0.5; the minus sign on x mirrors the figure
    // without changing its height.
    figure->setScale(-200 / h, 200 / h);  // facing right: mirrored
    figure->setPosition(300, 70);
    scene->addChild(figure);

    EXPECT_EQ(figure->convertToWorldSpace({0, 0}), eng::Vec2(300, 70)) << "the feet stand at the position";
    EXPECT_EQ(figure->getBoundingBox().size.height, 200);
    // The rectangle is in the figure's own unscaled units: 390 high is 195 on the screen, from y
    // 70 to 265. So 150 hits and 300 misses.
    const eng::Rect body(-box.size.width / 2 + 10, 0, box.size.width - 10, h - 10);
    EXPECT_TRUE(figure->hitTest({300, 150}, body));
    EXPECT_FALSE(figure->hitTest({300, 300}, body));
}

TEST_F(ArmatureFigure, PlaysAnimationsByNameAndRestartsTheCurrentOne) {
    auto figure = eng::Armature::create("3");
    scene->addChild(figure);
    figure->play("rest");
    tk::advance(0.5);
    EXPECT_EQ(figure->currentAnimation(), "rest");
    EXPECT_NEAR(figure->elapsed(), 0.5, 1e-4);
    figure->play("rest");
    EXPECT_EQ(figure->elapsed(), 0) << "playing the current animation again restarts it";
    figure->play("attack");
    tk::advance(1);
    EXPECT_TRUE(figure->isAnimationDone());
    figure->play("fly");
    EXPECT_EQ(figure->currentAnimation(), "attack") << "an unknown animation changes nothing";
}

TEST_F(ArmatureFigure, UnregisteredNameGivesAnEmptyFigure) {
    auto figure = eng::Armature::create("99");
    EXPECT_FALSE(figure->hasData());
    EXPECT_EQ(figure->skeletonBounds().size.height, 0);
    figure->play("rest");
    EXPECT_EQ(figure->currentAnimation(), "");
}

}  // namespace
