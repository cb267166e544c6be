#pragma once
// Sine, cosine, arc tangent and whole powers that give the same bits on every platform the game
// runs on: glibc's and the browser's C libraries round some results differently, and a replay
// made on one must play alike on the other. Worked in double and rounded once to float, so they
// agree with the correctly rounded result in nearly every case (within 1e-7 otherwise).
// Built only of +, -, *, / and exact library calls (floor, fmod), which IEEE 754 fixes.
//
// The same file also stands in for the C library's sinf, cosf, sincosf and atan2f, so Box2D,
// which turns body angles with them, computes the same rotations too.

namespace pmath {

float sin(float radians);
float cos(float radians);
void sinCos(float radians, float& sine, float& cosine);
// The angle of (x, y) in radians, -pi to pi, with the C library's rules for zeros and infinities.
float atan2(float y, float x);
// base to a whole power, by multiplication in double.
double pow(double base, int exponent);

}  // namespace pmath
