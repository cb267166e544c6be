#pragma once
// Watching a replay in the real battle scene. The battle gets only the recorded input; the
// viewer's fingers reach the replay's own controls (pause, x1/x2/x3/x8, the progress bar, Exit),
// which are pressed apart from the battle's interface. A watched battle writes nothing of the
// player's: while it plays, the data folder is a scratch folder of its own, and the progress,
// settings and recorder of the player come back whole when it ends. A seek plays the battle
// again from its start without drawing it, a slice per drawn frame, so a long seek shows its
// progress.
#include <functional>
#include <string>

#include "replay/ReplayData.h"

class GameObject;
class Scene;

namespace replay {

class Player;

class Watch {
public:
    static constexpr int kSpeeds[] = {1, 2, 3, 8};
    // Game frames a seek plays per drawn frame.
    static constexpr int kSeekSlice = 1200;

    static bool active();
    // The next battle scene plays `data`; false without a running app.
    static bool begin(const ReplayData& data);
    // Back to the map, with the player's own folder, progress, settings and recorder.
    static void end();

    static const ReplayData* data();
    static Player* player();
    static bool paused();
    static void togglePause();
    static int speed();
    static void cycleSpeed();
    // Plays the battle again from its start to `frame` (clamped to the replay's length).
    static void seekTo(int frame);
    static bool seeking();
    static float seekProgress();  // 0..1 of the seek under way
    // What the replay has to say: that it matched, or from when it plays differently; empty
    // while there is nothing to say yet.
    static std::string verdict();

    // The replay's controls, pressed by the viewer's fingers (set by the controls' builder).
    struct Control {
        GameObject* object = nullptr;
        std::function<void()> press;
        std::function<void(float)> drag;  // 0..1 along the object, for the progress bar
    };
    static void setControls(std::vector<Control> controls);
    // The viewer's input of this drawn frame, before the game frames run (the app's feeder).
    static void drawnFrame();
};

}  // namespace replay
