#pragma once
// What a new player does, as a bot: one action every 1.5 s of game time at most, never moves a
// hero off a cracked tile, never calls a wave early, and merges only when there is nothing to buy.
// Balance is judged by it; the greedy bot beside it plays like an expert.
#include "platform/Math.h"

class Button;

namespace lab {

class Session;

class BeginnerBot {
public:
    explicit BeginnerBot(Session& s) : _s(s) {}
    // Once before each frame.
    void act();
    int merges = 0;
    static constexpr int kFramesBetweenActions = 90;  // 1.5 s of game time

private:
    void tap(Button* b);
    void drag(Vec2 from, Vec2 to);
    Session& _s;
    int _nextAction = 0;
};

}  // namespace lab
