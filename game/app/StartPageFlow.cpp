// The first run's chain of callbacks (registration, account creation, role,
// points, first save) and the load of a stored game, each into map 0.
#include <optional>
#include <string>

#include "app/StartPage.h"
#include "data/V.h"
#include "data/VLevel.h"
#include "data/VPlayer.h"
#include "eng/Director.h"
#include "eng/net/Http.h"
#include "save/ClientTexts.h"
#include "save/ReplyScreenWork.h"
#include "save/ServerRequests.h"
#include "ui/VUI.h"
#include "world/MapScene.h"

namespace {

constexpr float kMapFadeSeconds = 0.6f;
constexpr int kAgeFourteen = 3584;
constexpr int kRoles = 8;
// A new character has 20 in each of the four attributes.
constexpr int kPointsWorthDesigning = 40;

// The login a creation request was sent with; while it is set, further
// presses of the form's create button wait for its reply.
struct Creation {
    std::string account;
    std::string password;
};
std::optional<Creation> creating;

void openMapZero() {
    eng::Director::get().runOnMainLoop(
        [] { eng::Director::get().replaceScene(MapScene::createScene(0, 0, 0, 0), kMapFadeSeconds); });
}

}  // namespace

void StartPage::Reset() {
    creating.reset();
}

void StartPage::onWaitLogin(float) {
    VUI::DoLogin(&StartPage::onLoginConfirmed);
}

void StartPage::onLoginConfirmed(int result) {
    if (result != 0 || creating) return;
    VPlayer::Name = VUI::LoginName;
    creating = Creation{VUI::LoginAccount, VUI::LoginPassword};
    eng::Director::get().runOnMainLoop([] { VUI::ShowLoading(ClientText::Registering); });
    eng::net::Http::send(
        ServerRequest::Make(ServerRequest::CreatePath,
                            ServerRequest::CreateAccountBody(creating->account, creating->password),
                            ServerRequest::CreateTag),
        &StartPage::onRegisterResponse);
}

void StartPage::onRegisterResponse(const eng::net::HttpResponse& response) {
    const Creation sent = creating.value_or(Creation{});
    creating.reset();
    QueueHideLoading();
    const auto reply = ServerAnswered(response) ? ReadServerReply(response.body) : std::nullopt;
    // A reply of no known form says as little as no reply: the player tries again.
    if (!reply) {
        QueueBottomInfo(ClientText::NetworkFailed);
        return;
    }
    if (reply->state != ServerRequest::StateOk) {
        if (reply->message) QueueBottomInfo(*reply->message);
        return;
    }
    V::GameID = V::AccountPrefix(sent.account, sent.password);
    VUI::LoginAccount = sent.account;
    // The stored login holds it now; no copy of its own stays in memory.
    VUI::LoginPassword.clear();
    eng::Director::get().runOnMainLoop([] { VUI::SelectRole(&StartPage::onRoleSelected); });
}

void StartPage::onRoleSelected(int page) {
    if (page < 0 || page >= kRoles) return;
    VPlayer::Roleno = VLevel::RoleSet[page];
    VPlayer::Sex = page % 2;
    const int points[4] = {VPlayer::pBILI, VPlayer::pMINJIE, VPlayer::pGENGU, VPlayer::pWUXING};
    for (int k = 0; k < 4; ++k) VUI::points[k] = points[k];
    if (points[0] + points[1] + points[2] + points[3] <= kPointsWorthDesigning) return;
    VUI::leftPoint = 0;
    VUI::DesignPoint(&StartPage::onPointsDesigned);
}

void StartPage::onPointsDesigned(int) {
    VPlayer::pBILI = VUI::points[0];
    VPlayer::pMINJIE = VUI::points[1];
    VPlayer::pGENGU = VUI::points[2];
    VPlayer::pWUXING = VUI::points[3];
    VPlayer::Time = kAgeFourteen;
    V::SetSaves(&StartPage::onFirstSaveDone);
}

void StartPage::onFirstSaveDone(int result) {
    if (result != 0) return;
    V::Version = 1;
    V::StoreAccountKeys(VUI::LoginAccount);
    openMapZero();
}

void StartPage::onLoadDone(int result) {
    if (result != 0) return;
    openMapZero();
}
