#include "platform/PortableMath.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Distance in units of the last place between two finite floats of the same sign.
int64_t ulps(float a, float b) {
    return std::abs(static_cast<int64_t>(std::bit_cast<int32_t>(a)) - std::bit_cast<int32_t>(b));
}

// The correctly rounded float, nearly always: the double result rounded once more.
float roundedSin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float roundedCos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float roundedAtan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

struct Known {
    float x, sine, cosine;
};

// Replays depend on these bits: a change of the functions is a change of every battle. The last
// two are angles where glibc's own sinf rounds the other way.
constexpr Known kKnown[] = {
    {0x1p+0f, 0x1.aed548p-1f, 0x1.14a28p-1f},          {0x1p-1f, 0x1.eaee88p-2f, 0x1.c1528p-1f},
    {-0x1.4p+1f, -0x1.326afp-1f, -0x1.9a2f7ep-1f},     {0x1.921fb6p+1f, -0x1.777a5cp-24f, -0x1p+0f},
    {0x1.9p+6f, -0x1.03425cp-1f, 0x1.b981dcp-1f},      {0x1.81cd6cp+13f, -0x1.68961p-1f, 0x1.6b7c4p-1f},
    {0x1.839248p+2f, -0x1.cdad08p-3f, 0x1.f2d232p-1f}, {-0x1.d8edb6p+1f, 0x1.0cfe9ep-1f, -0x1.b3a4eep-1f},
};

TEST(PortableMath, KnownAnglesGiveTheirExactBits) {
    for (const Known& k : kKnown) {
        EXPECT_EQ(std::bit_cast<uint32_t>(pmath::sin(k.x)), std::bit_cast<uint32_t>(k.sine)) << k.x;
        EXPECT_EQ(std::bit_cast<uint32_t>(pmath::cos(k.x)), std::bit_cast<uint32_t>(k.cosine)) << k.x;
        float s = 0.0f, c = 0.0f;
        pmath::sinCos(k.x, s, c);
        EXPECT_EQ(s, k.sine);
        EXPECT_EQ(c, k.cosine);
    }
    struct Turn {
        float y, x, angle;
    };
    for (const Turn& t :
         {Turn{1.0f, 1.0f, 0x1.921fb6p-1f}, Turn{-1.0f, -1.0f, -0x1.2d97c8p+1f}, Turn{3.0f, -4.0f, 0x1.3fc176p+1f},
          Turn{0x1.90221cp+4f, -0x1.f7186p+2f, 0x1.e016c4p+0f}, Turn{0x1.0624dep-10f, 0x1.f4p+9f, 0x1.0c6f7ap-20f}})
        EXPECT_EQ(std::bit_cast<uint32_t>(pmath::atan2(t.y, t.x)), std::bit_cast<uint32_t>(t.angle))
            << t.y << "," << t.x;
}

TEST(PortableMath, SineAndCosineRoundAsTheExactValueDoesOverTheAnglesABattleUses) {
    int inexact = 0, samples = 0;
    for (float x = -60.0f; x <= 60.0f; x += 0.000731f, ++samples) {
        const float s = pmath::sin(x), c = pmath::cos(x);
        ASSERT_LE(ulps(s, roundedSin(x)), 1) << x;
        ASSERT_LE(ulps(c, roundedCos(x)), 1) << x;
        inexact += (s != roundedSin(x)) + (c != roundedCos(x));
    }
    EXPECT_LE(inexact, samples / 10000) << "of " << samples;
    // Large angles still land within the tolerance the game needs.
    for (float x : {1.0e5f, -3.0e6f, 2.5e7f}) {
        EXPECT_NEAR(pmath::sin(x), roundedSin(x), 1e-6f) << x;
        EXPECT_NEAR(pmath::cos(x), roundedCos(x), 1e-6f) << x;
    }
}

TEST(PortableMath, Atan2RoundsAsTheExactValueDoesInEveryQuadrant) {
    int inexact = 0, samples = 0;
    for (float y = -40.0f; y <= 40.0f; y += 0.1173f)
        for (float x = -40.0f; x <= 40.0f; x += 0.0917f, ++samples) {
            const float a = pmath::atan2(y, x);
            ASSERT_LE(ulps(a, roundedAtan2(y, x)), 1) << y << "," << x;
            inexact += a != roundedAtan2(y, x);
        }
    EXPECT_LE(inexact, samples / 10000) << "of " << samples;
}

TEST(PortableMath, ZerosInfinitiesAndNanFollowTheCLibrary) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::signbit(pmath::sin(-0.0f)));
    EXPECT_EQ(pmath::cos(-0.0f), 1.0f);
    EXPECT_TRUE(std::isnan(pmath::sin(inf)));
    EXPECT_TRUE(std::isnan(pmath::cos(-inf)));
    EXPECT_TRUE(std::isnan(pmath::sin(nan)));
    EXPECT_TRUE(std::isnan(pmath::atan2(nan, 1.0f)));
    const float cases[][2] = {{0.0f, 0.0f},   {-0.0f, 0.0f}, {0.0f, -0.0f},  {-0.0f, -0.0f}, {0.0f, -1.0f},
                              {-0.0f, -1.0f}, {1.0f, 0.0f},  {-1.0f, -0.0f}, {inf, 1.0f},    {-inf, -1.0f},
                              {1.0f, inf},    {-1.0f, inf},  {1.0f, -inf},   {-1.0f, -inf},  {inf, inf},
                              {inf, -inf},    {-inf, inf},   {-inf, -inf}};
    for (const auto& c : cases)
        EXPECT_EQ(std::bit_cast<uint32_t>(pmath::atan2(c[0], c[1])), std::bit_cast<uint32_t>(roundedAtan2(c[0], c[1])))
            << c[0] << "," << c[1];
}

TEST(PortableMath, WholePowersGiveTheTablesTheFloatsOfTheLibraryPower) {
    for (int n = 0; n <= 12; ++n)
        EXPECT_EQ(static_cast<float>(pmath::pow(1.11, n)), static_cast<float>(std::pow(1.11, n))) << n;
    EXPECT_DOUBLE_EQ(pmath::pow(2.0, -3), 0.125);
}

// Box2D turns bodies with the C library's sinf and cosf; the program's own stand in for them, so
// its rotations are the same bits as ours (glibc's differ at these angles).
TEST(PortableMath, Box2DTurnsBodiesWithTheSameSineAndCosine) {
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    for (const Known& k : kKnown) {
        body->SetTransform(b2Vec2(0.0f, 0.0f), k.x);
        EXPECT_EQ(body->GetTransform().q.s, k.sine) << k.x;
        EXPECT_EQ(body->GetTransform().q.c, k.cosine) << k.x;
    }
    body->SetTransform(b2Vec2(0.0f, 0.0f), kKnown[6].x);
    body->SetAngularVelocity(0.0f);
    world.Step(0.02f, 8, 3);  // the step turns the body again from its angle
    EXPECT_EQ(body->GetTransform().q.s, kKnown[6].sine);
}

}  // namespace
