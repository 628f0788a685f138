// The first run's intro: the story of V::GameSays scrolling up over a
// galaxy for 25 s, in front of everything and taking every touch.
#include "app/StartPage.h"
#include "data/V.h"
#include "eng/Actions.h"
#include "eng/Director.h"
#include "eng/particles/ParticleSystem.h"
#include "eng/ui/LayoutBuilder.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "ui/LayoutNodes.h"
#include "ui/TakeEveryTouch.h"

namespace {

constexpr const char* kLayout = "StartInfo/StartInfoLayer.csb";
constexpr const char* kContainer = "Panel_container";
constexpr const char* kText = "Panel_container/Panel_text/Text_info";
constexpr const char* kGalaxyTexture = "fire.png";
constexpr float kGalaxyScale = 2;
constexpr float kScrollSeconds = 25;
constexpr float kLingerSeconds = 1;
const eng::Size kTextSize{1000, 1100};
const eng::Vec2 kTextEnd{500, 1100};

}  // namespace

// The galaxy and the text both live inside the loaded layout, so removing that one named child at
// the end clears the whole intro, touch blocking included.
void StartPage::startInfo() {
    eng::Ptr<eng::ui::Widget> intro = eng::ui::loadLayout(kLayout);
    intro->setName(kIntroLayer);
    addChild(intro, 0);
    auto& container = LayoutNodes::Get<eng::ui::Panel>(intro.get(), kContainer);
    TakeEveryTouch(container);

    eng::Ptr<eng::ParticleSystem> galaxy = eng::ParticleSystem::createGalaxy();
    galaxy->setScale(kGalaxyScale);
    galaxy->setTexture(kGalaxyTexture);
    // Centred across the screen and a quarter of the way up: a visible size of 1280 by 720 puts it
    // at 640, 180.
    const eng::Size window = eng::Director::get().getVisibleSize();
    galaxy->setPosition(window.width / 2, window.height / 4);
    container.addChild(galaxy, 0);

    auto& text = LayoutNodes::Get<eng::ui::Text>(intro.get(), kText);
    text.setContentSize(kTextSize);
    text.setText(V::GameSays);
    // The scroll starts from here, since MoveTo runs from the current position: 0 to 1100 in 25 s
    // is 44 units a second.
    text.setPositionY(0);
    // After the scroll the text rests for 1 s, so the intro is removed 26 s after it began. The
    // removal must stay last in the sequence, because it takes away the very text that runs it.
    text.runAction(eng::Sequence::create(eng::MoveTo::create(kScrollSeconds, kTextEnd),
                                         eng::DelayTime::create(kLingerSeconds),
                                         eng::CallFunc::create([this] { removeChildByName(kIntroLayer); })));
}
