// The death sequence: the save, the eleven pages and the end of the program.
// The real server takes the save in tests/save; here the transport is scripted.
#include <gtest/gtest.h>

#include <string>

#include "PopupTestKit.h"
#include "data/VDialog.h"
#include "ui/VUI.h"

namespace {

using eng::net::ScriptedReply;

const char* const kPageText = "layer_inversedialog/Panel_container/Text_dialog";
const char* const kStrip = "layer_bottomdialog/Panel_container/Panel_bottomdialog/Text_dialog";
const eng::Vec2 kBesideTheButtons{400, 300};

class DeathSequence : public ScriptedServerPopupTest {
  protected:
    static bool Ended() { return eng::Director::get().isEnding(); }
};

TEST_F(DeathSequence, ASavedDeathTurnsElevenPagesByAnyReportAndEndsTheGame) {
    VUI::ShowPlayeDeath();
    // The next line reads the first request, so a wrong count has to end the test here.
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].tag, "POST save");
    server->reply(ScriptedReply::ok(R"({"state":0,"message":"ok"})"));
    Frames(1);
    EXPECT_EQ(Layer(kPageText), nullptr) << "the first page waits 0.1 s";
    // With the frame above this makes 8, just past the 6 frames of the 0.1 s wait.
    Frames(7);
    // The buttons and a tap beside them, in turn.
    const char* const answers[] = {"Button_up", "Button_down", "Button_left", "Button_right", ""};
    for (int page = 112; page <= 122; ++page) {
        SCOPED_TRACE(page);
        // A wrong page stops the test, since the answer below needs this page's layer.
        ASSERT_EQ(tk::textOf(Layer(kPageText)), VDialog::GetDialog(page));
        // Checked before each answer, so an end that comes before the eleventh page is answered is
        // caught.
        EXPECT_FALSE(Ended());
        // The five answers repeat: page 112 gets Button_up, 116 the tap beside the buttons, 117
        // Button_up again, and 122, the last, Button_up too.
        const std::string answer = answers[(page - 112) % 5];
        if (answer.empty()) {
            tk::tapAt(kBesideTheButtons);
        } else {
            tk::tap(Layer("layer_inversedialog/Panel_container/" + answer));
        }
        Frames(2);
    }
    EXPECT_EQ(LayersNamed("layer_inversedialog"), 0);
    EXPECT_TRUE(Ended());
}

TEST_F(DeathSequence, AFailedSaveLeavesThePlayerOnTheMapWithoutAPage) {
    const struct {
        const char* what;
        ScriptedReply reply;
        const char* strip;
    } cases[] = {
        {"no network", ScriptedReply::noResponse(), "网络连接失败"},
        {"refused", ScriptedReply::ok(R"({"state":1,"message":"拒绝"})"), "拒绝"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use one host. The first case's strip must go, or the lookup by name below
        // could find it instead of the new one.
        host->removeAllChildren();
        VUI::ShowPlayeDeath();
        server->reply(c.reply);
        // 30 frames are 0.5 s, well past the 0.1 s after which a saved death shows its first page.
        Frames(30);
        EXPECT_EQ(Layer(kPageText), nullptr);
        // A refusal shows the message from the server's reply, while a missing reply shows a fixed
        // text.
        EXPECT_EQ(tk::textOf(Layer(kStrip)), c.strip);
        EXPECT_FALSE(Ended());
    }
}

}  // namespace
