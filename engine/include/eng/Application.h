#pragma once

namespace eng {

// The game's application object: one for the life of the process. The
// platform calls these in this order: context attributes, then launching
// finished; background and foreground as the app is switched.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    // Records the drawing-context attributes (Director::setContextAttributes).
    virtual void initContextAttributes() {}
    // The view exists (or may be made here); set up and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Start-up as the platform does it: attributes, then launching.
    bool launch();
    // Going to the background and back, as the platform reports it.
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }
};

}  // namespace eng
