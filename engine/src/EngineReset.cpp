/*
 * Returns the engine's shared state to its defaults, covering audio, director, network, storage,
 * assets, armatures, logging, keyboard requests and particle seeds.
 */
#include "eng/EngineReset.h"

#include "eng/Assets.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/audio/Audio.h"
#include "eng/net/Http.h"
#include "eng/particles/ParticleSystem.h"
#include "eng/skeleton/ArmatureDataManager.h"
#include "eng/storage/DeviceStorage.h"
#include "eng/ui/TextField.h"

namespace eng {

void resetEngine() {
    // A fresh recording back end first: the director's reset sets its clock.
    Audio::setBackend(nullptr);
    Director::get().reset();
    net::Http::setTransport(nullptr);
    storage::DeviceStorage::setDefaultFolder("");
    storage::DeviceStorage::useMemory();
    // Replaces the whole folder list, so additional folders given to setRoots are dropped too.
    Assets::setRoot("assets");
    ArmatureDataManager::shared().clear();
    setLogSink(nullptr);
    ui::TextField::setKeyboardRequestHandler(nullptr);
    ParticleSystem::resetSeeds();
}

}  // namespace eng
