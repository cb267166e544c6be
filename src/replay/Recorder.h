#pragma once
// Records every battle but the tutorial as it is played: the random source as the battle scene
// starts (and the checkpoint a continued battle starts from), the input each battle frame
// consumed where it differs from what the last one left standing, what the lab does between
// frames, pauses and speeds, and a digest every few seconds and at the end. A battle won or
// lost, or left after a second of play, is written to the Replays folder.
#include <functional>
#include <string>

#include "platform/FrameTap.h"
#include "replay/ReplayData.h"

namespace replay {

class Recorder : public FrameTap {
public:
    // The recorder the app runs with, if any.
    static inline Recorder* current = nullptr;
    Recorder();
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Seconds since 1970 for the battle's date; the lab and the tests may fix it.
    std::function<int64_t()> clock;
    bool writeFiles = true;
    // The date of the daily battle the next battle scene plays ("YYYY-MM-DD"), else empty.
    std::string daily;

    void sceneStarting(Scene& scene) override;
    void beforeGameFrame(Scene& scene) override;
    void afterGameFrame(Scene& scene) override;

    // Something done to the battle between its frames (the lab's presses by name, its added
    // energy): noted, then done.
    void noteOutside(const Event& event, const std::function<void()>& action);

    bool recording() const { return _scene != nullptr; }
    // The battle being recorded, or the last one.
    const ReplayData& data() const { return _data; }
    // Where the last finished battle was written (empty if it was not).
    const std::string& lastSaved() const { return _lastSaved; }
    // Called with each finished battle's replay and its path (empty when not written).
    std::function<void(const ReplayData&, const std::string&)> onFinished;

private:
    void noteRandom();
    void finish(Outcome outcome);

    Scene* _scene = nullptr;  // the battle scene being recorded
    ReplayData _data;
    InputFrame _last;           // what the last battle frame consumed
    uint64_t _randomAfter = 0;  // the random source when the last battle frame ended
    bool _battleFrame = false;  // the frame running now is one of the battle's
    bool _paused = false;
    int _speed = 1;
    size_t _bytes = 0;  // a bound on the replay's size so far
    std::string _lastSaved;
};

}  // namespace replay
