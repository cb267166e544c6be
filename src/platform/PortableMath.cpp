#include "platform/PortableMath.h"

// No <cmath> here: its declarations of sinf and the others carry exception specifications that
// differ between the two C libraries, and the definitions below must match neither.

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 in two parts, the first of 25 bits, so k * kHalfPi1 is exact for every k a float can give
// below 2^28.
constexpr double kHalfPi1 = 1.57079631090164184570e+00;
constexpr double kHalfPi1Tail = 1.58932547735281966916e-08;
constexpr double kTwoPi = 6.28318530717958623200e+00;
constexpr double kSqrt3 = 1.73205080756887719318e+00;
constexpr double kTanPiOver12 = 2.67949192431122695760e-01;

bool isNan(double v) { return v != v; }
bool isInf(double v) { return v - v != v - v && !isNan(v); }
double absOf(double v) { return __builtin_fabs(v); }
double withSignOf(double magnitude, double sign) { return __builtin_copysign(magnitude, sign); }

// sin and cos of r in [-pi/4, pi/4] by their Taylor series: the first term left out is below
// 1e-16 of the result.
double sinKernel(double r) {
    const double z = r * r;
    return r + r * z *
                   (-1.0 / 6 +
                    z * (1.0 / 120 +
                         z * (-1.0 / 5040 +
                              z * (1.0 / 362880 +
                                   z * (-1.0 / 39916800 + z * (1.0 / 6227020800.0 + z * (-1.0 / 1307674368000.0)))))));
}

double cosKernel(double r) {
    const double z = r * r;
    return 1.0 + z * (-1.0 / 2 +
                      z * (1.0 / 24 +
                           z * (-1.0 / 720 +
                                z * (1.0 / 40320 + z * (-1.0 / 3628800 +
                                                        z * (1.0 / 479001600 + z * (-1.0 / 87178291200.0 +
                                                                                    z * (1.0 / 20922789888000.0))))))));
}

// x = r + k pi/2 with r in about [-pi/4, pi/4]; returns k mod 4.
int reduce(double x, double& r) {
    if (absOf(x) > 4.0e8) x = __builtin_fmod(x, kTwoPi);  // exact, though no longer precise
    const double k = __builtin_floor(x * kTwoOverPi + 0.5);
    r = (x - k * kHalfPi1) - k * kHalfPi1Tail;
    const long long whole = static_cast<long long>(k);
    return static_cast<int>(whole & 3);
}

double sinOf(double x) {
    double r = 0.0;
    switch (reduce(x, r)) {
    case 0: return sinKernel(r);
    case 1: return cosKernel(r);
    case 2: return -sinKernel(r);
    default: return -cosKernel(r);
    }
}

double cosOf(double x) {
    double r = 0.0;
    switch (reduce(x, r)) {
    case 0: return cosKernel(r);
    case 1: return -sinKernel(r);
    case 2: return -cosKernel(r);
    default: return sinKernel(r);
    }
}

// atan of v in about [-0.27, 0.27] by its series: the first term left out is below 1e-16.
double atanSeries(double v) {
    const double z = v * v;
    double sum = 0.0;
    for (int n = 25; n >= 3; n -= 2) sum = z * ((((n - 1) / 2) % 2 == 0 ? 1.0 : -1.0) / n + sum);
    return v + v * sum;
}

// atan of t >= 0.
double atanOf(double t) {
    if (t > 1.0) return kHalfPi - atanOf(1.0 / t);
    if (t > kTanPiOver12) return kPi / 6.0 + atanSeries((t * kSqrt3 - 1.0) / (kSqrt3 + t));
    return atanSeries(t);
}

float sinOfFloat(float x) {
    if (isNan(x) || isInf(x)) return x - x;
    if (x == 0.0f) return x;  // keeps the sign of zero
    return static_cast<float>(sinOf(static_cast<double>(x)));
}

float cosOfFloat(float x) {
    if (isNan(x) || isInf(x)) return x - x;
    return static_cast<float>(cosOf(static_cast<double>(x)));
}

float atan2OfFloat(float yf, float xf) {
    const double y = yf, x = xf;
    if (isNan(x) || isNan(y)) return xf + yf;
    if (y == 0.0) return static_cast<float>(__builtin_signbit(x) ? withSignOf(kPi, y) : y);
    if (isInf(x)) {
        if (isInf(y)) return static_cast<float>(withSignOf(x > 0 ? kPi / 4.0 : 3.0 * kPi / 4.0, y));
        return static_cast<float>(x > 0 ? withSignOf(0.0, y) : withSignOf(kPi, y));
    }
    if (x == 0.0 || isInf(y)) return static_cast<float>(withSignOf(kHalfPi, y));
    const double a = atanOf(absOf(y / x));  // in double the quotient of two floats never overflows
    return static_cast<float>(withSignOf(x > 0 ? a : kPi - a, y));
}

}  // namespace

namespace pmath {

float sin(float radians) { return sinOfFloat(radians); }
float cos(float radians) { return cosOfFloat(radians); }

void sinCos(float radians, float& sine, float& cosine) {
    sine = sinOfFloat(radians);
    cosine = cosOfFloat(radians);
}

float atan2(float y, float x) { return atan2OfFloat(y, x); }

double pow(double base, int exponent) {
    double result = 1.0;
    const bool invert = exponent < 0;
    unsigned n = invert ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    for (; n > 0; --n) result *= base;
    return invert ? 1.0 / result : result;
}

}  // namespace pmath

// Box2D turns its bodies with these; linked into the program, they stand in for the C library's
// (the desktop's shared Box2D binds to the program's own definitions first).
extern "C" {
float sinf(float x) { return sinOfFloat(x); }
float cosf(float x) { return cosOfFloat(x); }
void sincosf(float x, float* s, float* c) {
    *s = sinOfFloat(x);
    *c = cosOfFloat(x);
}
float atan2f(float y, float x) { return atan2OfFloat(y, x); }
}
