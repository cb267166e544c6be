/*
 * Holds the fixed base figures for each hero type and hands them out by type number.
 */
#include "heroes/HeroBase.h"

// The entries are static, so the pointer stays valid after the call and must not be freed. The
// type numbers have gaps: 5 gives t5 but 6 gives null, so callers must check the result.
const HeroBase* heroBase(int type) {
    // harm, accuracy, time between attacks, super-hit harm, super-hit time
    static const HeroBase t0{17, 0.22f, 1.8f, 30, 0.0f};
    static const HeroBase t1{12, 0.2f, 2.9f, 3, 3.0f};
    static const HeroBase t2{11, 0.2f, 2.75f, 0, 6.0f};
    static const HeroBase t3{12, 0.1f, 1.0f, 10, 0.0f};
    static const HeroBase t4{15, 0.18f, 1.2f, 3, 5.5f};
    static const HeroBase t5{14, 0.17f, 1.1f, 0, 7.0f};
    static const HeroBase t10{14, 0.0f, 3.0f, 0, 0.0f};
    static const HeroBase t15{13, 0.17f, 1.1f, 8, 4.5f};
    static const HeroBase t22{14, 0.19f, 1.4f, 25, 0.0f};
    static const HeroBase t27{10, 0.1f, 0.9f, 25, 0.0f};
    switch (type) {
    case 0: return &t0;
    case 1: return &t1;
    case 2: return &t2;
    case 3: return &t3;
    case 4: return &t4;
    case 5: return &t5;
    case 10: return &t10;
    case 15: return &t15;
    case 22: return &t22;
    case 27: return &t27;
    default: return nullptr;
    }
}
