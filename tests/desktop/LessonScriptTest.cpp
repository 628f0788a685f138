#include <gtest/gtest.h>

#include "MapScriptKit.h"
#include "data/VPlayer.h"

namespace {

// A lesson in the Wen house (map 15) as a player takes it from the person
// menu. A new game has no potential to learn with, so the host gives some,
// a little experience and a slow mind, so that the box fills in steps the
// screenshots can catch, and plays the script named in VORNA_LESSON_SCRIPT.
class LessonScript : public MapScriptTest {};

TEST_F(LessonScript, ALessonFromTheTeacherInTheWenHouse) {
    const bool played = PlayOn(
        "VORNA_LESSON_SCRIPT", [] { return MapScene::createScene(15, 100, MapScene::kFacingRight, 0); },
        "map",
        [] {
            VPlayer::SkillPoint = 20;
            VPlayer::Exp = 4;
            VPlayer::pWUXING = 4;
        });
    if (!played) GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(VPlayer::GetSkillLevel(0), 1) << "one level learned, the next one cancelled";
}

}  // namespace
