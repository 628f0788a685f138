#pragma once

#include <string>

#include "eng/Scene.h"
#include "eng/Touch.h"

namespace eng::net {
struct HttpResponse;
}

// The title scene that follows the logo scene: the animated cover and the
// enter button, which loads the stored account's game or, on a device
// without one, runs the first run (intro, registration, role, points,
// first save) into map 0. Until the first map scene it is the pop-up host.
class StartPage : public eng::Layer {
  public:
    static constexpr const char* kLayerName = "startpage";
    static constexpr const char* kEnterButton = "btn_entergame";
    static constexpr const char* kIntroLayer = "layer_startinfo";
    static constexpr const char* kWaitLoginKey = "waitlogin";

    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<StartPage> create();
    ~StartPage() override;

    bool init() override;

    // End of the dragon's first turn: it turns on for ever.
    void CALLBACK_DRAGONROTATE();
    // The intro text over the cover, taking every touch until it goes.
    void startInfo();
    bool onEnterTouchBegan(const eng::Touch& touch);
    void onEnterTouchEnded(const eng::Touch& touch);
    void onEnterTouchCancelled(const eng::Touch& touch);
    // The "waitlogin" timer: opens the registration form.
    void onWaitLogin(float seconds);

    // The first run's chain of callbacks, and the load of a stored game.
    static void onLoginConfirmed(int result);
    static void onRegisterResponse(const eng::net::HttpResponse& response);
    static void onRoleSelected(int page);
    static void onPointsDesigned(int result);
    static void onFirstSaveDone(int result);
    static void onLoadDone(int result);

    // No creation request in flight (program start).
    static void Reset();

  private:
    eng::Node* enterButton() const;
    void runFirstRun();
};
