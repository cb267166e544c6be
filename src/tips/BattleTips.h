#pragma once
// Tips that teach what the tutorial leaves out: six of them, each shown once (across battles and
// runs; Settings.art keeps which) in the battles after the tutorial, on either difficulty, the
// first time its moment comes. A tip is a small plate with a pointer at what it names and a
// button that closes it; the battle pauses while it shows. No tip shows in the tutorial, with
// the "Tips" setting off, while the pause panel is open or once the battle is over.
//
// Every moment is counted whether its tip shows or not: after two lost Relaxed battles in a row
// the report suggests the tip this battle showed the player needed most.
#include <array>
#include <map>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/UI.h"

class AttackWaves;
class CastleTiles;

class BattleTips : public ComponentT<BattleTips> {
public:
    enum Tip : int {
        Halves = 0,  // a wave comes to a half with no hero
        Move,        // a hero stands on a cracked tile
        Fallen,      // a tile fell under its hero
        Alert,       // the first pause between waves
        PowerUp,     // a power-up can be bought
        Merge,       // two identical heroes stand on the field
        kTips
    };
    static inline BattleTips* instance = nullptr;

    // Scene settings.
    GameObject* plate = nullptr;  // the tip's plate and pointer; inactive while none shows
    TextLabel* text = nullptr;
    UIRect* plateRect = nullptr;
    UIRect* pointer = nullptr;        // its point at the anchored position
    GameObject* reportTip = nullptr;  // on the report: the suggestion after losses; inactive without
    TextLabel* reportTipText = nullptr;
    AttackWaves* waves = nullptr;

    BattleTips() { updatesWhilePaused = true; }
    BattleTips(const BattleTips&) = default;
    ~BattleTips() override;

    void onCreated() override;
    void frameUpdate() override;

    // The tip on screen, or -1.
    int showing() const { return _showing; }
    // The close button: the battle runs again unless the pause panel holds it.
    void close();
    // How many times each tip's moment came in this battle.
    const std::array<int, kTips>& moments() const { return _moments; }
    // The tip the report suggests, or -1 (none: not two Relaxed losses in a row, or no moment).
    int suggestion() const { return _suggestion; }

    // The lab's sessions show tips only when asked to (--tips), so bots and tests play undisturbed.
    static inline bool quiet = false;

    static bool seen(int tip);
    // The settings' "Again": every tip shows once more.
    static void showAgain();

private:
    void watch();
    void moment(Tip tip, Vec2 canvasPoint);
    void show(Tip tip, Vec2 canvasPoint);
    void battleOver();
    bool mayShow() const;

    int _showing = -1;
    std::array<int, kTips> _moments{};
    std::array<bool, kTips> _now{};        // the moment holds this frame (counted on its rising edge)
    std::array<long, kTips> _lastFrame{};  // the battle frame of each tip's last moment
    long _frames = 0;
    std::map<const CastleTiles*, Vec2> _manned;  // tiles with a hero last frame
    bool _ended = false;
    int _suggestion = -1;
    int _halfLostWithoutHero = -1;  // the half of the fire tile that burnt out, when it had no hero
};
