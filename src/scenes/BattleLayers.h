#pragma once
// The battle field's collision layers, and which of them touch: hero shots hit enemies, boss
// shots and walls; balls hit enemies and boss shots; spikes hit enemies; castle and fire tiles
// sense enemies and boss shots; fields sense enemies. Nothing else collides.
#include "platform/Physics.h"

struct Layer {
    enum : int { Default = 0, Hero, HeroShot, Enemy, BossShot, Wall, Ball, Spike, Castle, Field, Count };
};

inline LayerMasks battleLayerMasks() {
    return layerMasksOf({{Layer::HeroShot, Layer::Enemy},
                         {Layer::HeroShot, Layer::BossShot},
                         {Layer::HeroShot, Layer::Wall},
                         {Layer::Ball, Layer::Enemy},
                         {Layer::Ball, Layer::BossShot},
                         {Layer::Spike, Layer::Enemy},
                         {Layer::Castle, Layer::Enemy},
                         {Layer::Castle, Layer::BossShot},
                         {Layer::Field, Layer::Enemy}});
}
