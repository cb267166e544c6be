#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>

#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace {
bool g_open = false;

struct Clip {
    Mix_Chunk* chunk = nullptr;  // null while the mixer is closed
    float seconds = 0.0f;
};
std::map<std::string, Clip>& clips() {
    static std::map<std::string, Clip> c;
    return c;
}

// Length of a PCM WAV from its header, so silent runs know how long a sound lasts.
float wavSeconds(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0.0f;
    unsigned char h[44] = {};
    const size_t n = std::fread(h, 1, sizeof h, f);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    if (n < 44) return 0.0f;
    const unsigned byteRate = h[28] | h[29] << 8 | h[30] << 16 | static_cast<unsigned>(h[31]) << 24;
    return byteRate ? static_cast<float>(size - 44) / static_cast<float>(byteRate) : 0.0f;
}

Clip& clip(const std::string& name) {
    auto it = clips().find(name);
    if (it != clips().end()) return it->second;
    Clip c;
    const std::string path = Assets::soundPath(name);
    c.seconds = wavSeconds(path);
    if (g_open) c.chunk = Mix_LoadWAV(path.c_str());
    return clips().emplace(name, c).first->second;
}
}  // namespace

namespace audio {
bool open() {
    if (g_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(48);
    g_open = true;
    return true;
}

void close() {
    if (!g_open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips())
        if (c.chunk) Mix_FreeChunk(c.chunk);
    clips().clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool isOpen() { return g_open; }
}  // namespace audio

AudioSource::~AudioSource() {
    if (g_open && _channel >= 0 && Mix_Playing(_channel)) {
        const Clip& c = clip(clipName);
        if (Mix_GetChunk(_channel) == c.chunk) Mix_HaltChannel(_channel);
    }
}

void AudioSource::play() {
    _delayLeft = -1.0f;
    startNow();
}

void AudioSource::playDelayed(float seconds) {
    if (seconds <= 0.0f) {
        play();
        return;
    }
    _delayLeft = seconds;
}

void AudioSource::startNow() {
    ++_plays;
    Clip& c = clip(clipName);
    _silentUntil = Time::time() + (loop ? 1e9f : c.seconds);
    if (!g_open || !c.chunk) return;
    if (_channel >= 0 && Mix_Playing(_channel) && Mix_GetChunk(_channel) == c.chunk) Mix_HaltChannel(_channel);
    _channel = Mix_PlayChannel(-1, c.chunk, loop ? -1 : 0);
    if (_channel >= 0) Mix_Volume(_channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    _silentUntil = Time::time() + (loop ? 1e9f : c.seconds);
}

void AudioSource::stop() {
    _delayLeft = -1.0f;
    if (g_open && _channel >= 0 && Mix_Playing(_channel)) {
        const Clip& c = clip(clipName);
        if (Mix_GetChunk(_channel) == c.chunk) Mix_HaltChannel(_channel);
    }
    _channel = -1;
    _silentUntil = -1.0f;
}

bool AudioSource::isPlaying() const {
    if (g_open && _channel >= 0) return Mix_Playing(_channel) != 0;
    return Time::time() < _silentUntil;
}

void AudioSource::onEnabled() {
    if (playOnEnable) play();
}

void AudioSource::onDisabled() { stop(); }

void AudioSource::frameUpdate() {
    if (_delayLeft < 0.0f) return;
    _delayLeft -= Time::deltaTime();
    if (_delayLeft <= 0.0f) {
        _delayLeft = -1.0f;
        startNow();
    }
}
