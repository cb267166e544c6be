/*
 * Drives a battle scene from recorded data, frame by frame. Before a game frame it applies the
 * events stamped with that frame's number, lifts a pause and puts the recorded input in place;
 * after it, the viewer's input is put back, the frame is counted and a digest due at that count is
 * compared. Three indexes walk the inputs, events and digests forward only, so each list must be
 * in frame order.
 */
#include "replay/Player.h"

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "feedback/Counters.h"
#include "pause/PauseController.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "replay/BattleDigest.h"
#include "flow/SceneIndex.h"

namespace replay {

Player::Player(ReplayData data) : _data(std::move(data)) {}

void Player::sceneStarting(Scene& scene) {
    // Only the first battle scene is taken; a later one is ignored.
    if (_scene || scene.buildIndex() != scenes::kBattle) return;
    _scene = &scene;
    Random::setState(_data.randomState);
    MegaAttackHint::shownThisRun = _data.megaHintShown;
}

// Without pressByName, the first button with that object name is pressed, and a name not found
// does nothing.
bool Player::pressNamed(const std::string& name) {
    if (pressByName) return pressByName(name);
    if (!_scene) return false;
    std::vector<Button*> all;
    for (const auto& r : _scene->roots()) r->getComponentsInChildren(all);
    for (Button* b : all)
        if (b->gameObject()->name == name) return b->press();
    return false;
}

void Player::applyEvents(int frame) {
    // An event whose frame has already gone by would stop the walk here and hold back all that
    // follow it.
    while (_nextEvent < _data.events.size() && _data.events[_nextEvent].frame == frame) {
        const Event& e = _data.events[_nextEvent++];
        switch (e.kind) {
        case EventKind::Press: pressNamed(e.name); break;
        case EventKind::RandomState: Random::setState(static_cast<uint64_t>(e.value)); break;
        case EventKind::ExtraEnergy:
            // As the lab adds it: the energy, then the labels and buttons, no charge for the mega attack.
            if (CommonData::instance && GameController::instance) {
                CommonData::instance->energy += static_cast<int>(e.value);
                GameController::instance->incrementEnergy(0);
            }
            break;
        // Nothing to do: pauses are lifted as they occur, and the replay counts frames, whatever
        // speed the viewer has chosen.
        case EventKind::Pause:
        case EventKind::Resume:
        case EventKind::Speed: break;
        }
    }
}

// The player paused here; the battle never saw how long.
void Player::letPauseGo(Scene& scene) {
    if (!scene.paused()) return;
    // The pause controller is asked first, so its own state ends with the pause; one that belongs
    // to another scene is not used.
    if (PauseController* pc = PauseController::instance; pc && pc->scene() == &scene) pc->resume();
    else scene.setPaused(false);
}

void Player::beforeGameFrame(Scene& scene) {
    _battleFrame = false;
    if (&scene != _scene) return;
    _outside = Input::frame();
    if (scene.paused() || finished()) {
        // Nothing of the viewer's reaches the battle, paused or after its end.
        Input::setFrame(Input::carried(_last));
        return;
    }
    applyEvents(_frame);
    // The scene was running at the check above, so a pause found here comes from an event just
    // applied. It must go before the frame runs.
    letPauseGo(scene);
    _battleFrame = true;
    // Inputs are stored only where they differ from what carrying on gives: with entries at frames
    // 10 and 14, frames 11 to 13 play the carried input of 10.
    if (_nextInput < _data.inputs.size() && _data.inputs[_nextInput].frame == _frame)
        _last = _data.inputs[_nextInput++].input;
    else _last = Input::carried(_last);
    Input::setFrame(_last);
}

void Player::afterGameFrame(Scene& scene) {
    if (&scene != _scene) return;
    // The viewer's own input stands again between the game frames.
    Input::setFrame(_outside);
    // A paused or finished frame had its input replaced too, so it is restored above, but it does
    // not count as a battle frame.
    if (!_battleFrame) return;
    _battleFrame = false;
    // Counted before the digest, as in the recorder: the digest of frame 300 describes the battle
    // after 300 frames have run.
    ++_frame;
    letPauseGo(scene);
    while (_nextDigest < _data.digests.size() && _data.digests[_nextDigest].frame < _frame) ++_nextDigest;
    if (_nextDigest < _data.digests.size() && _data.digests[_nextDigest].frame == _frame) {
        if (checkDigests) {
            const Digest now = digestOf(_frame);
            _digests.push_back(now);
            ++_checked;
            if (_firstMismatch < 0 && !(now == _data.digests[_nextDigest])) _firstMismatch = _frame;
        }
        ++_nextDigest;
    }
    // Events stamped with the final count came after the last frame. No further frame will apply
    // them, so they are done now.
    if (finished()) applyEvents(_frame);
}

}  // namespace replay
