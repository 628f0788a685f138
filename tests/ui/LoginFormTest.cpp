/*
 * Fills in the login form as a player would, presses create and checks what reaches the callback
 * and the static fields of VUI. DoLogin takes the callback, and a press copies the three texts
 * into VUI and reports 0 if none is empty. The form neither closes nor drops its callback on a
 * press, so a test that wants a fresh one removes the layer itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PopupTestKit.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/TextField.h"
#include "ui/VUI.h"

namespace {

const char* const kCreate = "layer_login/Panel_container/Button_create";

class LoginForm : public PopupTest {
  protected:
    // Fields count from 1: account, password, name. The cast is unchecked and the result is
    // dereferenced, so the form must be open.
    eng::ui::TextField& Field(int n) {
        return *static_cast<eng::ui::TextField*>(
            Layer("layer_login/Panel_container/TextField_" + std::to_string(n)));
    }
    // What a player types into the three fields, then create.
    void FillAndCreate(const std::string& account, const std::string& password, const std::string& name) {
        Field(1).setText(account);
        Field(2).setText(password);
        Field(3).setText(name);
        tk::tap(Layer(kCreate));
        Frames(1);
    }
};

TEST_F(LoginForm, ReportsZeroOnlyWhenAccountPasswordAndNameAreAllFilled) {
    const struct {
        const char *account, *password, *name;
        bool reports;
    } cases[] = {
        {"", "", "", false},          {"", "mima", "张三", false},     {"zhang", "", "张三", false},
        {"zhang", "mima", "", false}, {"zhang", "mima", "张三", true}, {"侠客", "密码", "Li", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.account) + "/" + c.name);
        std::vector<int> got;
        VUI::DoLogin(Record(got));
        FillAndCreate(c.account, c.password, c.name);
        // A refused press reports nothing at all, not an error number, so the list stays empty.
        EXPECT_EQ(got, c.reports ? std::vector<int>{0} : std::vector<int>{});
        // Read on every press, reported or not.
        EXPECT_EQ(VUI::LoginAccount, c.account);
        EXPECT_EQ(VUI::LoginPassword, c.password);
        EXPECT_EQ(VUI::LoginName, c.name);
        EXPECT_EQ(LayersNamed("layer_login"), 1) << "the form stays open";
        EXPECT_TRUE(VUI::loginCallback) << "the slot keeps its callback";
        host->removeChildByName("layer_login");
    }
    // Six cases with one press each: the four refused presses sound like the two accepted ones.
    EXPECT_EQ(Played("audio/button.mp3"), 6);
}

// The title scene guards against a second request; the form reports each press.
TEST_F(LoginForm, TwoPressesReportTwice) {
    std::vector<int> got;
    VUI::DoLogin(Record(got));
    FillAndCreate("zhang", "mima", "张三");
    tk::tap(Layer(kCreate));
    Frames(1);
    EXPECT_EQ(got, (std::vector<int>{0, 0}));
}

TEST_F(LoginForm, MasksThePasswordAndKeepsAtMostSixBytesOfWholeCharactersInTheName) {
    VUI::DoLogin(ResultCallback());
    Field(2).setText("秘密ab");
    // Four characters in eight bytes give four stars, so the mask counts characters, not bytes.
    EXPECT_EQ(Field(2).displayedText(), "****");
    EXPECT_FALSE(Field(1).isPasswordMode());
    EXPECT_FALSE(Field(3).isPasswordMode());
    FillAndCreate("zhang", "mima", "张三丰");
    EXPECT_EQ(VUI::LoginName, "张三") << "a third character would not fit in six bytes";
    FillAndCreate("zhang", "mima", "Li张三");
    // "Li" takes two bytes and the next character three, five in all. One more would make eight,
    // so it is dropped whole and the sixth byte stays unused.
    EXPECT_EQ(VUI::LoginName, "Li张");
}

TEST_F(LoginForm, OpensAtDrawingOrderZeroAndBlinksItsPicture) {
    auto below = eng::Node::create();
    host->addChild(below, 0);
    auto above = eng::Node::create();
    host->addChild(above, 5);
    VUI::DoLogin(ResultCallback());
    eng::Node* layer = Layer("layer_login");
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    const auto& children = host->getChildren();
    // The node added first with order 0 stays at index 0; equal orders keep the order of adding.
    EXPECT_EQ(children[1].get(), layer) << "after the other children of order 0, below the rest";
    EXPECT_EQ(children[2].get(), above.get());
    eng::Node* picture = Layer("layer_login/Panel_container/Image_2");
    // One second out and one second back; 30 frames more is half way out again, near 127.5.
    Frames(60);
    EXPECT_EQ(picture->getOpacity(), 0);
    Frames(60);
    EXPECT_EQ(picture->getOpacity(), 255);
    Frames(30);
    EXPECT_NEAR(picture->getOpacity(), 128, 3) << "and on, forever";
    // A tap beside the fields does nothing.
    TapInFrame({60, 60});
    EXPECT_EQ(LayersNamed("layer_login"), 1);
}

TEST_F(LoginForm, WithoutAHostShowsNothingAndKeepsNothing) {
    MapScene::Instance = nullptr;
    std::vector<int> got;
    VUI::DoLogin(Record(got));
    EXPECT_EQ(host->getChildrenCount(), 0u);
    EXPECT_FALSE(VUI::loginCallback);
}

}  // namespace
