#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace {
bool g_open = false;
float g_music = 1.0f;
float g_effects = 1.0f;

// Every source alive, so a change of the player's volumes reaches the sounds already playing.
std::vector<AudioSource*>& liveSources() {
    // Never destroyed: a source that outlives the program's statics still finds its list.
    static auto* all = new std::vector<AudioSource*>;
    return *all;
}

float unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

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
    // Header bytes 28 to 31 hold the bytes per second, low byte first. With 44100 there, a file of
    // 44144 bytes lasts (44144 - 44) / 44100 = 1 second.
    const unsigned byteRate = h[28] | h[29] << 8 | h[30] << 16 | static_cast<unsigned>(h[31]) << 24;
    return byteRate ? static_cast<float>(size - 44) / static_cast<float>(byteRate) : 0.0f;
}

Clip& clip(const std::string& name) {
    auto it = clips().find(name);
    if (it != clips().end()) {
        // Noted while the mixer was closed: load it now that there is one.
        if (g_open && !it->second.chunk) it->second.chunk = Mix_LoadWAV(Assets::soundPath(name).c_str());
        return it->second;
    }
    Clip c;
    const std::string path = Assets::soundPath(name);
    c.seconds = wavSeconds(path);
    if (g_open) c.chunk = Mix_LoadWAV(path.c_str());
    // References into a std::map survive later insertions, so the returned clip stays valid until
    // audio::close empties the map.
    return clips().emplace(name, c).first->second;
}
}  // namespace

namespace audio {
bool open() {
    if (g_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The mixer works at the sounds' own rate and format, and SDL converts what it mixes to the
    // device's as it plays: were the mixer to take the device's, every sound would be converted
    // whole as it is loaded, in one block (a tenth of a second per music track in the page).
    if (Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(48);
    g_open = true;
    return true;
}

void close() {
    if (!g_open) return;
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    // Emptying the map drops the freed pointers, so a later open loads afresh.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips())
        if (c.chunk) Mix_FreeChunk(c.chunk);
    clips().clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool isOpen() { return g_open; }

void setVolumes(float music, float effects) {
    g_music = unit(music);
    g_effects = unit(effects);
    // Each source gets its own volume back unchanged; the call is made to reach applyVolume with
    // the new factors.
    for (AudioSource* s : liveSources()) s->setVolume(s->volume);
}

float musicVolume() { return g_music; }
float effectsVolume() { return g_effects; }
}  // namespace audio

AudioSource::AudioSource() { liveSources().push_back(this); }

// Written by hand because the copy must enter the live list itself and must not inherit a channel,
// a delay or a play count.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentT<AudioSource>(other),
      clipName(other.clipName),
      volume(other.volume),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      music(other.music) {
    liveSources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(liveSources(), this);
    if (g_open && _channel >= 0 && Mix_Playing(_channel)) {
        const Clip& c = clip(clipName);
        if (Mix_GetChunk(_channel) == c.chunk) Mix_HaltChannel(_channel);
    }
}

void AudioSource::play() {
    // Drops a pending delayed start, which would otherwise play the sound a second time.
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
    // Set before the early return so that silent plays end too: a 0.5 s clip started at 10 s
    // counts as playing until 10.5.
    _silentUntil = Time::time() + (loop ? 1e9f : c.seconds);
    if (!g_open || !c.chunk) return;
    if (_channel >= 0 && Mix_Playing(_channel) && Mix_GetChunk(_channel) == c.chunk) Mix_HaltChannel(_channel);
    // With all 48 channels busy this gives -1; applyVolume then does nothing and isPlaying goes by
    // game time.
    _channel = Mix_PlayChannel(-1, c.chunk, loop ? -1 : 0);
    _held = false;
    // A channel keeps the volume of its last sound, so each start sets its own.
    applyVolume();
    _silentUntil = Time::time() + (loop ? 1e9f : c.seconds);
}

void AudioSource::stop() {
    _delayLeft = -1.0f;
    if (g_open && _channel >= 0 && Mix_Playing(_channel)) {
        const Clip& c = clip(clipName);
        if (Mix_GetChunk(_channel) == c.chunk) Mix_HaltChannel(_channel);
    }
    _channel = -1;
    _held = false;
    _silentUntil = -1.0f;
}

float AudioSource::effectiveVolume() const { return unit(volume) * (music ? g_music : g_effects); }

void AudioSource::setVolume(float v) {
    volume = v;
    applyVolume();
}

void AudioSource::applyVolume() {
    if (!g_open || _channel < 0) return;
    if (Mix_GetChunk(_channel) != clip(clipName).chunk) return;  // the channel went to another sound
    Mix_Volume(_channel, static_cast<int>(std::lround(effectiveVolume() * MIX_MAX_VOLUME)));
}

int AudioSource::mixerVolume() const {
    if (!g_open || _channel < 0 || !Mix_Playing(_channel)) return -1;
    if (Mix_GetChunk(_channel) != clip(clipName).chunk) return -1;
    return Mix_Volume(_channel, -1);
}

void AudioSource::holdSoundsOf(const Scene& scene, bool hold) {
    for (AudioSource* s : liveSources()) {
        if (s->music || s->scene() != &scene) continue;
        if (hold && !s->_held && s->isPlaying()) {
            s->_held = true;
            // Silent sounds hold by themselves: their end is counted in game time, which stands.
            if (g_open && s->_channel >= 0 && Mix_GetChunk(s->_channel) == clip(s->clipName).chunk)
                Mix_Pause(s->_channel);
        } else if (!hold && s->_held) {
            s->_held = false;
            if (g_open && s->_channel >= 0 && Mix_GetChunk(s->_channel) == clip(s->clipName).chunk)
                Mix_Resume(s->_channel);
        }
    }
}

bool AudioSource::isPlaying() const {
    // Mix_Playing counts a paused channel as playing, so a held sound still reports true.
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
