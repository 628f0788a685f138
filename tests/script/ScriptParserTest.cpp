/*
 * Turns script text into a list of typed commands and checks the fields each one fills, or the
 * messages that faulty lines leave. One script goes through the command words in their accepted
 * forms; the other has fourteen bad lines and a good one at the end. Nothing is played here, the
 * parser works on text alone, so no engine is started.
 */
#include <gtest/gtest.h>

#include "eng/script/ScriptParser.h"

using namespace eng::script;

TEST(ScriptParser, ReadsEveryCommand) {
    const ParseResult r = parseScript(
        "# the first run\n"
        "\n"
        "wait 3.5\n"
        "  tap 640 360\n"
        "tap layer_title/Button_enter\n"
        "type 张三 abc\n"
        "shot out/title.png\n"
        "expect-text layer_title/Text_name 少年 行者\n"
        "expect-text layer_title/Text_empty\n"
        "expect-node layer_title\n"
        "expect-picture startpage/logo.png\n"
        "expect-no-picture tile/3.png\n"
        "swipe 600 300 100 300.5\n"
        "press 1270 100\n"
        "release 1270 100.5\n"
        "quit\n");
    // The streamed front() is evaluated only when the assertion fails, so an empty error list is
    // not touched.
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const auto& c = r.script.commands;
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 3.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, CommandKind::TapPoint);
    EXPECT_EQ(c[1].point, eng::Vec2(640, 360));
    EXPECT_EQ(c[2].kind, CommandKind::TapNode);
    EXPECT_EQ(c[2].path, "layer_title/Button_enter");
    // The rest of the line is one text, inner space included.
    EXPECT_EQ(c[3].text, "张三 abc");
    EXPECT_EQ(c[4].path, "out/title.png");
    EXPECT_EQ(c[5].path, "layer_title/Text_name");
    EXPECT_EQ(c[5].text, "少年 行者");
    // A path with nothing after it is accepted and expects an empty text.
    EXPECT_EQ(c[6].text, "");
    EXPECT_EQ(c[7].kind, CommandKind::ExpectNode);
    EXPECT_EQ(c[8].kind, CommandKind::ExpectPicture);
    EXPECT_EQ(c[8].path, "startpage/logo.png");
    EXPECT_EQ(c[9].kind, CommandKind::ExpectNoPicture);
    EXPECT_EQ(c[10].kind, CommandKind::Swipe);
    EXPECT_EQ(c[10].point, eng::Vec2(600, 300));
    EXPECT_EQ(c[10].to, eng::Vec2(100, 300.5f));
    EXPECT_EQ(c[11].kind, CommandKind::Press);
    EXPECT_EQ(c[11].point, eng::Vec2(1270, 100));
    EXPECT_EQ(c[12].kind, CommandKind::Release);
    EXPECT_EQ(c[12].point, eng::Vec2(1270, 100.5f));
    EXPECT_EQ(c[13].kind, CommandKind::Quit);
}

TEST(ScriptParser, NamesEveryFaultyLine) {
    const ParseResult r = parseScript(
        "wait\n"
        "wait -1\n"
        "wait soon\n"
        "tap\n"
        "tap 10 20 30\n"
        "type\n"
        "shot title.jpg\n"
        "expect-text\n"
        "expect-node a b\n"
        "quit now\n"
        "jump 3\n"
        "expect-picture\n"
        "swipe 1 2 3\n"
        "press 5\n"
        "wait 1\n");
    ASSERT_EQ(r.errors.size(), 14u);
    EXPECT_EQ(r.errors[0], "line 1: wait needs a number of seconds (0 or more)");
    EXPECT_EQ(r.errors[4], "line 5: tap needs X Y or a node path");
    EXPECT_EQ(r.errors[6], "line 7: shot needs a file name ending in .png");
    EXPECT_EQ(r.errors[10], "line 11: unknown command \"jump\"");
    EXPECT_EQ(r.errors[11], "line 12: expect-picture needs one picture file");
    EXPECT_EQ(r.errors[12], "line 13: swipe needs X1 Y1 X2 Y2");
    EXPECT_EQ(r.errors[13], "line 14: press needs X Y");
    // Faulty lines leave no command behind; only the last "wait 1" does.
    EXPECT_EQ(r.script.commands.size(), 1u);
}
