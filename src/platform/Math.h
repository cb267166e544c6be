#pragma once
// Small value types shared by the engine and the game: world vectors, colours, rectangles.
#include <cmath>

#include "platform/PortableMath.h"

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison: positions on the platform grid are small integers.
    constexpr bool operator==(const Vec2&) const = default;
    // Lets Vec2 key ordered maps; insertion order is kept separately where it matters.
    constexpr bool operator<(Vec2 o) const { return x < o.x || (x == o.x && y < o.y); }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        const float m = magnitude();
        return m > 1e-6f ? Vec2{x / m, y / m} : Vec2{};
    }
    static float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Rotates by an angle in radians, counter-clockwise.
    Vec2 rotated(float radians) const {
        const float c = pmath::cos(radians), s = pmath::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    static Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance) {
        const Vec2 d = target - current;
        const float m = d.magnitude();
        if (m <= maxDistance || m == 0.0f) return target;
        return current + d / m * maxDistance;
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// RGBA with components from 0 to 1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
};

// Axis-aligned rectangle given by its lower-left corner and size (y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Strictly inside on all four sides.
    constexpr bool containsStrict(Vec2 p) const { return p.x > x && p.x < x + w && p.y > y && p.y < y + h; }
    static constexpr Rect centered(Vec2 c, Vec2 size) {
        return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
    }
};

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
