// The title scene headless: its cover pictures and their moves, the enter
// button's touches and the intro's timings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TitleTestKit.h"
#include "data/V.h"
#include "eng/Sprite.h"
#include "eng/particles/ParticleSystem.h"

namespace {

// Looks only at the direct children and gives the first sprite with that file, or null.
eng::Sprite* picture(StartPage* title, const std::string& file) {
    for (const auto& child : title->getChildren())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get()); sprite && sprite->file() == file)
            return sprite;
    return nullptr;
}

class CoverTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        director().runWithScene(StartPage::createScene());
        tk::runFrame();
        title = dynamic_cast<StartPage*>(director().getRunningScene()->getChildren().at(0).get());
        ASSERT_NE(title, nullptr);
    }
    // A missing picture is reported under its name, but the test goes on with null; expectAt then
    // stops at its own null check.
    eng::Sprite* at(const std::string& file) {
        eng::Sprite* sprite = picture(title, "startpage/" + file);
        EXPECT_NE(sprite, nullptr) << file;
        return sprite;
    }
    StartPage* title = nullptr;
};

void expectAt(eng::Node* node, float x, float y) {
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getPositionX(), x);
    EXPECT_FLOAT_EQ(node->getPositionY(), y);
}

// Our pictures: the dragon is 340 x 340, the hero 420 x 600 and the enter
// button 96 high; the screen is 1280 x 720.
TEST_F(CoverTest, PicturesSlideInToTheirPlacesInDrawingOrder) {
    const char* order[] = {"bg_cover.png", "bg_cover_dragon.png", "bg_cover_vorna.png", "bg_cover_role.png",
                           "btn_entergame.png"};
    // The children stand in drawing order, so the index says what lies over what: the background
    // first, the enter button last.
    for (int i = 0; i < 5; ++i) {
        auto* sprite = dynamic_cast<eng::Sprite*>(title->getChildren().at(i).get());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->file(), std::string("startpage/") + order[i]);
        EXPECT_EQ(sprite->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(sprite->getAnchorPoint().y, 0.5f);
    }
    // The positions below are worked out from these sizes. A picture of another size fails here
    // first, which explains the wrong positions that follow.
    EXPECT_EQ(at("bg_cover_dragon.png")->getContentSize().width, 340);
    EXPECT_EQ(at("bg_cover_role.png")->getContentSize().height, 600);
    expectAt(at("bg_cover.png"), 640, 360);
    // 170 + 50; 720 - 50 + 170, only the dragon's lowest 50 pixels on screen.
    expectAt(at("bg_cover_dragon.png"), 220, 840);
    // The word already stands where the dragon will land: 720 - 50 - 170 = 500.
    expectAt(at("bg_cover_vorna.png"), 220, 500);
    // 1280 + 210; 720 - 300.
    expectAt(at("bg_cover_role.png"), 1490, 420);
    // 96 / 2 + 20.
    expectAt(at("btn_entergame.png"), 640, 68);

    // Both moves last 0.25 s: the dragon falls by its own height from 840 to 500, and the hero
    // comes 430 to the left, from 1490 to 1060.
    tk::advance(0.25);
    expectAt(at("bg_cover_dragon.png"), 220, 500);
    // 1280 - 170 - 50.
    expectAt(at("bg_cover_role.png"), 1060, 420);
}

TEST_F(CoverTest, TheDragonTurnsForEverAndTheTitleWordFadesInThenBlinks) {
    EXPECT_EQ(at("bg_cover_vorna.png")->getOpacity(), 0);
    EXPECT_EQ(at("btn_entergame.png")->getOpacity(), 0);
    tk::advance(0.25);
    EXPECT_EQ(at("bg_cover_vorna.png")->getOpacity(), 0) << "waits for the dragon";
    // 0.35 s in all: the word starts when the dragon lands at 0.25 s and is fully shown 0.1 s
    // later.
    tk::advance(0.1);
    EXPECT_EQ(at("bg_cover_vorna.png")->getOpacity(), 255);
    // Brings the clock to 1 s, the end of the button's fade.
    tk::advance(0.65);
    EXPECT_EQ(at("btn_entergame.png")->getOpacity(), 255) << "1 s fade";
    // Drop 0.25 s, then 5 s a turn: half a turn into the third.
    tk::advance(0.25 + 5 + 5 + 2.5 - 1);
    // The clock stands at 12.75 s, of which the dragon has been turning for 12.5: two and a half
    // turns, or 900 degrees. The remainder after whole turns is 180, whether or not the engine
    // keeps adding past 360.
    EXPECT_NEAR(std::fmod(at("bg_cover_dragon.png")->getRotation(), 360.0f), 180, 0.5);
    EXPECT_TRUE(at("bg_cover_vorna.png")->isVisible()) << "two blinks end shown";
}

class EnterButtonTest : public TitleTest {};

TEST_F(EnterButtonTest, PressInsideDimsAndEnlargesIt) {
    tk::touchBegan(enter()->getPosition());
    EXPECT_EQ(enter()->getOpacity(), 180);
    EXPECT_FLOAT_EQ(enter()->getScaleX(), 1.2f);
    EXPECT_EQ(MapScene::Instance, nullptr) << "only a release makes it the host";
    // Lifts the finger so that the test does not end with a touch still down.
    tk::touchEnded(enter()->getPosition());
}

// Touches that start nothing: the look comes back (or never changed).
TEST_F(EnterButtonTest, TouchesThatStartNothing) {
    // `hostSet` tells whether MapScene::Instance becomes the title. A release after a press inside
    // does that and plays the button sound wherever the finger lifts, while entering the game also
    // needs the release to be on the button. (640, 68) is the button's centre; (640, 400) lies
    // well above it.
    struct Case {
        const char* what;
        eng::Vec2 down, up;
        bool cancelled;
        bool hostSet;
    } cases[] = {
        {"pressed inside, released outside", {640, 68}, {640, 400}, false, true},
        {"pressed inside, cancelled", {640, 68}, {640, 68}, true, false},
        {"pressed outside, released inside", {640, 400}, {640, 68}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        tk::touchBegan(c.down);
        if (c.cancelled)
            tk::touchCancelled(c.up);
        else
            tk::touchEnded(c.up);
        EXPECT_EQ(enter()->getOpacity(), 255);
        EXPECT_FLOAT_EQ(enter()->getScaleX(), 1);
        EXPECT_EQ(MapScene::Instance == title(), c.hostSet);
        EXPECT_EQ(audio().effectsPlayed().size(), c.hostSet ? 1u : 0u) << "the button sound on a release";
        // 30 s is longer than the 25 s an intro needs to open the form, so an enter started by
        // mistake would have shown itself by now.
        tk::advance(30);
        EXPECT_EQ(layer(StartPage::kIntroLayer), nullptr);
        EXPECT_EQ(layer("layer_login"), nullptr);
        EXPECT_EQ(server->requests().size(), 0u);
    }
}

class IntroTest : public TitleTest {};

TEST_F(IntroTest, TheFormOpensAfter25SecondsAndTheIntroGoesAfter26) {
    pressEnter();
    eng::Node* intro = layer(StartPage::kIntroLayer);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getLocalZOrder(), 0);
    EXPECT_EQ(tk::textOf(tk::find(intro, "Panel_container/Panel_text/Text_info")), V::GameSays);
    EXPECT_EQ(enter()->getOpacity(), 180) << "keeps its pressed look";
    // Each change is checked from both sides, 0.01 s before and then on time: the form at 25 s,
    // the end of the intro at 26 s.
    tk::advance(24.99);
    EXPECT_EQ(layer("layer_login"), nullptr);
    tk::advance(0.01);
    EXPECT_NE(layer("layer_login"), nullptr);
    EXPECT_NE(layer(StartPage::kIntroLayer), nullptr) << "its last second runs under the form";
    tk::advance(0.99);
    EXPECT_NE(layer(StartPage::kIntroLayer), nullptr);
    tk::advance(0.01);
    EXPECT_EQ(layer(StartPage::kIntroLayer), nullptr);
}

TEST_F(IntroTest, TheTextScrollsUpOverTheGalaxy) {
    pressEnter();
    eng::Node* container = tk::find(layer(StartPage::kIntroLayer), "Panel_container");
    eng::Node* text = tk::find(container, "Panel_text/Text_info");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 1000);
    EXPECT_FLOAT_EQ(text->getContentSize().height, 1100);
    // The text climbs 1100 / 25 = 44 a second, about 0.73 in a frame of 1/60 s. The tolerance
    // allows for one frame of movement plus a little rounding.
    EXPECT_NEAR(text->getPositionY(), 0, 1100.0 / 25 / 60 + 0.01);
    tk::advance(12.5);
    EXPECT_NEAR(text->getPositionY(), 550, 1100.0 / 25 / 60 + 0.01) << "halfway in 12.5 s";
    tk::advance(12.5);
    EXPECT_FLOAT_EQ(text->getPositionX(), 500);
    // No tolerance here: after the full 25 s the text must stand exactly at its goal, having
    // climbed its own height.
    EXPECT_FLOAT_EQ(text->getPositionY(), 1100);

    // Searched for by type among the container's direct children; if there were several, the last
    // would be taken.
    eng::ParticleSystem* galaxy = nullptr;
    for (const auto& child : container->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child.get())) galaxy = p;
    ASSERT_NE(galaxy, nullptr);
    EXPECT_EQ(galaxy->textureName(), "fire.png");
    EXPECT_FLOAT_EQ(galaxy->getScaleX(), 2);
    expectAt(galaxy, 640, 180);
}

TEST_F(IntroTest, TapsDuringTheIntroDoNothing) {
    pressEnter();
    // Counted after the press that opened the intro, so that press's own sound is not held against
    // the taps.
    const std::size_t sounds = audio().effectsPlayed().size();
    // Six rounds of 3.9 s make 23.4 s, which stays short of the 25 s at which the form would open
    // and change the number of children.
    for (double t = 0; t < 24; t += 4) {
        tk::tap(enter());
        tk::tapAt({100, 100});
        tk::advance(3.9);
    }
    EXPECT_EQ(audio().effectsPlayed().size(), sounds);
    EXPECT_EQ(enter()->getOpacity(), 180);
    EXPECT_EQ(title()->getChildrenCount(), 6u) << "five pictures and one intro";
}

}  // namespace
