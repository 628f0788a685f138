// The registration form of a new player: account, password and the
// character's name. It stays open under the forms that follow, so a refused
// account can be changed and sent again.
#include <algorithm>
#include <iterator>

#include "eng/CompositeActions.h"
#include "eng/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/TextField.h"
#include "ui/LayoutNodes.h"
#include "ui/Popup.h"
#include "ui/VUI.h"

std::string VUI::LoginAccount;
std::string VUI::LoginPassword;
std::string VUI::LoginName;

namespace {

const char* const kLayout = "Login/LoginLayer.csb";
const char* const kLayer = "layer_login";
const char* const kBlink = "Panel_container/Image_2";
const char* const kAccount = "Panel_container/TextField_1";
const char* const kPassword = "Panel_container/TextField_2";
const char* const kName = "Panel_container/TextField_3";
const char* const kCreate = "Panel_container/Button_create";
constexpr float kBlinkSeconds = 1;

const std::string& FieldText(eng::Node* layer, const char* path) {
    return LayoutNodes::Get<eng::ui::TextField>(layer, path).text();
}

}  // namespace

void VUI::DoLogin(const ResultCallback& cb) {
    if (!popup::Host()) return;
    loginCallback = cb;
    // Taps beside the fields do nothing: the form closes only with its host.
    eng::Node* layer = popup::Open(kLayout, kLayer, nullptr);
    // Below the pop-ups already open (the intro's last second runs above it).
    layer->setLocalZOrder(0);
    LayoutNodes::Get<eng::ui::ImageView>(layer, kBlink)
        .runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeOut::create(kBlinkSeconds), eng::FadeIn::create(kBlinkSeconds))));
    popup::OnRelease(LayoutNodes::Get<eng::ui::Button>(layer, kCreate), onLoginCreate);
}

void VUI::onLoginCreate() {
    eng::Node* layer = popup::Oldest(kLayer);
    if (!layer) return;
    LoginAccount = FieldText(layer, kAccount);
    LoginPassword = FieldText(layer, kPassword);
    LoginName = FieldText(layer, kName);
    if (LoginName.empty() || LoginAccount.empty() || LoginPassword.empty()) return;
    popup::Report(loginCallback, 0);
}

void VUI::ResetForms() {
    LoginAccount.clear();
    LoginPassword.clear();
    LoginName.clear();
    std::fill(std::begin(points), std::end(points), 0);
    leftPoint = 0;
}
