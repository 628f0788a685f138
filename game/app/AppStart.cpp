#include "app/AppStart.h"

#include <memory>

#include "app/GameApp.h"
#include "eng/Log.h"

namespace {
// The application object lives for the whole process.
std::unique_ptr<GameApp> app;
}  // namespace

extern "C" void vorna_app_init() {
    eng::log(eng::LogPriority::Debug, "main", "vorna_app_init");
    app.reset();  // the old one must unregister before the new one registers
    app = std::make_unique<GameApp>();
}
