#pragma once
// Plays a recorded battle again in a battle scene: sets the random source as the scene starts,
// gives every battle frame the input it had, does what the lab did between frames, lets a
// recorded pause go at once (the battle never saw its length) and compares the digests as it
// goes. Its own frames: it replaces the input of every frame of the scene, so nothing the viewer
// touches reaches the battle.
#include <functional>
#include <string>

#include "platform/FrameTap.h"
#include "replay/ReplayData.h"

namespace replay {

class Player : public FrameTap {
public:
    explicit Player(ReplayData data);

    // A press by name (the lab's); without it a button is looked up by its object's name.
    std::function<bool(const std::string&)> pressByName;
    // False: digests are not computed (a seek runs faster).
    bool checkDigests = true;

    void sceneStarting(Scene& scene) override;
    void beforeGameFrame(Scene& scene) override;
    void afterGameFrame(Scene& scene) override;

    const ReplayData& data() const { return _data; }
    Scene* scene() const { return _scene; }
    int frame() const { return _frame; }
    bool finished() const { return _frame >= _data.frames; }
    // The first digest that differed (its frame), or -1; and how many were compared.
    int firstMismatch() const { return _firstMismatch; }
    int digestsChecked() const { return _checked; }
    // The digests this run computed, at the recorded digests' frames.
    const std::vector<Digest>& digests() const { return _digests; }

private:
    void applyEvents(int frame);
    void letPauseGo(Scene& scene);
    bool pressNamed(const std::string& name);

    ReplayData _data;
    Scene* _scene = nullptr;
    InputFrame _last;
    InputFrame _outside;  // the viewer's input, set aside while a game frame runs
    size_t _nextInput = 0;
    size_t _nextEvent = 0;
    size_t _nextDigest = 0;
    int _frame = 0;
    bool _battleFrame = false;
    int _firstMismatch = -1;
    int _checked = 0;
    std::vector<Digest> _digests;
};

}  // namespace replay
