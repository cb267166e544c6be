#pragma once
// Audio sources on SDL2_mixer. Clips are loaded once per run; with no audio device the sources
// keep working silently (they still count their plays, which tests read).
#include <memory>
#include <string>

#include "platform/Object.h"

class AudioClip;

class AudioSource : public ComponentT<AudioSource> {
public:
    std::string clipName;  // assets/sounds/<clipName>.wav
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = false;

    void play();
    void playDelayed(float seconds);
    void stop();
    bool isPlaying() const;
    int playCount() const { return _plays; }  // plays started in this source's life

    void onEnabled() override;
    void onDisabled() override;
    void frameUpdate() override;  // starts a delayed play when due
    ~AudioSource() override;

private:
    void startNow();
    int _plays = 0;
    int _channel = -1;
    float _delayLeft = -1.0f;
    float _silentUntil = -1.0f;  // game time a silent play would end
};

// The mixer: opened by the app; silent when no device can be opened.
namespace audio {
bool open();   // false: silent mode
void close();
bool isOpen();
}  // namespace audio
