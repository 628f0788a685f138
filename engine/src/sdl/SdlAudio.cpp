#include "eng/sdl/SdlAudio.h"

#include <unordered_map>

#include "QuietStderr.h"
#include "SdlHandles.h"
#include "eng/Assets.h"

namespace eng::sdl {

namespace {
constexpr int kChannels = 16;
}

struct SdlAudio::Impl {
    bool audio = false;
    bool mixer = false;
    // Null entries remember files that could not be read, so they are not
    // tried again at every play.
    std::unordered_map<std::string, ChunkPtr> effects;
    std::unordered_map<std::string, MusicPtr> music;

    Mix_Chunk* effect(const std::string& name) {
        auto it = effects.find(name);
        if (it == effects.end())
            it = effects.emplace(name, ChunkPtr(Mix_LoadWAV(Assets::fullPath(name).c_str()))).first;
        return it->second.get();
    }
    Mix_Music* track(const std::string& name) {
        auto it = music.find(name);
        if (it == music.end())
            it = music.emplace(name, MusicPtr(Mix_LoadMUS(Assets::fullPath(name).c_str()))).first;
        return it->second.get();
    }
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {
    // Without a sound card the sound libraries' own lines would fill the
    // terminal; isOpen() tells the caller, who says it once.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    impl_->audio = true;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    impl_->mixer = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (impl_->mixer) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Sounds go before the device they were made for.
    impl_->effects.clear();
    impl_->music.clear();
    if (impl_->mixer) Mix_CloseAudio();
    Mix_Quit();
    if (impl_->audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::isOpen() const {
    return impl_->mixer;
}

void SdlAudio::preloadEffect(const std::string& name) {
    if (impl_->mixer) impl_->effect(name);
}

void SdlAudio::preloadMusic(const std::string& name) {
    if (impl_->mixer) impl_->track(name);
}

void SdlAudio::playEffect(const std::string& name) {
    if (!impl_->mixer) return;
    if (Mix_Chunk* c = impl_->effect(name)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::playMusic(const std::string& name, bool loop) {
    if (!impl_->mixer) return;
    if (Mix_Music* m = impl_->track(name)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudio::stopAll() {
    if (!impl_->mixer) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

std::size_t SdlAudio::loadedCount() const {
    std::size_t n = 0;
    for (const auto& e : impl_->effects) n += e.second != nullptr;
    for (const auto& m : impl_->music) n += m.second != nullptr;
    return n;
}

}  // namespace eng::sdl
