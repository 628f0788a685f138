#include <gtest/gtest.h>

#include <vector>

#include "MapScriptKit.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "eng/Scene.h"
#include "ui/VUI.h"

namespace {

// The three forms of a new character on a plain layer that stands in for
// the title scene's (the pop-up host of the first run), chained as the
// first run chains them, and played by the script in VORNA_FORMS_SCRIPT.
class FormsScript : public MapScriptTest {};

TEST_F(FormsScript, RegistrationRoleAndAttributePoints) {
    std::vector<int> reports;
    const auto title = [] {
        eng::Ptr<eng::Scene> scene = eng::Scene::create();
        eng::Ptr<eng::Layer> layer = eng::Layer::create();
        scene->addChild(layer);
        MapScene::Instance = layer.get();
        return scene;
    };
    const auto designed = [&reports](int code) { reports.push_back(code); };
    const auto chosen = [&reports, designed](int page) {
        reports.push_back(page);
        VPlayer::Roleno = VLevel::RoleSet[page];
        VUI::points[0] = VPlayer::pBILI;
        VUI::points[1] = VPlayer::pMINJIE;
        VUI::points[2] = VPlayer::pGENGU;
        VUI::points[3] = VPlayer::pWUXING;
        VUI::leftPoint = 0;
        VUI::DesignPoint(designed);
    };
    const auto registered = [&reports, chosen](int code) {
        reports.push_back(code);
        VUI::SelectRole(chosen);
    };
    if (!PlayOn("VORNA_FORMS_SCRIPT", title, "title", [registered] { VUI::DoLogin(registered); }))
        GTEST_SKIP() << "only as the scripted run";
    EXPECT_EQ(reports, (std::vector<int>{0, 2, 0})) << "registered, the third look, every point given";
    EXPECT_EQ(VUI::LoginAccount, "xiake01");
    EXPECT_EQ(VUI::LoginName, "张三") << "the third character does not fit in six bytes";
    EXPECT_EQ(VUI::points[0], 10);
    EXPECT_EQ(VUI::points[3], 30);
}

}  // namespace
