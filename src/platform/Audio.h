#pragma once
// Audio sources on SDL2_mixer. Clips are loaded once per run; with no audio device the sources
// keep working silently (they still count their plays, which tests read). Every source is music
// or an effect, and plays at its own volume times the player's volume of its kind.
#include <memory>
#include <string>

#include "platform/Object.h"

class AudioClip;
class Scene;

class AudioSource : public ComponentT<AudioSource> {
public:
    std::string clipName;  // assets/sounds/<clipName>.wav
    float volume = 1.0f;   // of this source, before the player's volume of its kind
    bool loop = false;
    bool playOnEnable = false;
    bool music = false;  // under the music volume, and plays on while its scene is paused

    AudioSource();
    AudioSource(const AudioSource& other);  // the settings; a copy starts silent
    AudioSource& operator=(const AudioSource&) = delete;

    void play();
    void playDelayed(float seconds);
    void stop();
    bool isPlaying() const;
    int playCount() const { return _plays; }  // plays started in this source's life
    // Changes the volume of a sound that is playing too (a cross-fade).
    void setVolume(float v);
    // The channel's volume on the mixer (0 to 128) while it plays there; -1 otherwise.
    int mixerVolume() const;
    // What this source plays at: volume times the player's volume of its kind.
    float effectiveVolume() const;

    // The effects of a scene hold where they are while it is paused, and go on from there.
    static void holdSoundsOf(const Scene& scene, bool hold);

    void onEnabled() override;
    void onDisabled() override;
    void frameUpdate() override;  // starts a delayed play when due
    ~AudioSource() override;

private:
    void startNow();
    void applyVolume();
    int _plays = 0;
    int _channel = -1;
    bool _held = false;  // paused with its scene
    float _delayLeft = -1.0f;
    float _silentUntil = -1.0f;  // game time a silent play would end
};

// The mixer: opened by the app; silent when no device can be opened.
namespace audio {
bool open();  // false: silent mode
void close();
bool isOpen();
// The player's music and effects volumes, 0 to 1 each (1 at start), applied at once to every
// sound that plays and to every sound started later.
void setVolumes(float music, float effects);
float musicVolume();
float effectsVolume();
}  // namespace audio
