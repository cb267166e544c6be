#!/usr/bin/env python3
"""Synthesises every sound effect and music loop of Orvel into assets/sounds/.

Python standard library only. Each sound draws from its own random generator
seeded by its name, so a rerun writes byte-identical files.

    python3 tools/make_sounds.py              # write every WAV, then print the report
    python3 tools/make_sounds.py unitShot ... # rewrite only the named sounds
    python3 tools/make_sounds.py --check      # only report on the WAVs already written
"""
import math
import os
import random
import sys
import wave
from array import array
from functools import lru_cache
from multiprocessing import Pool

from soundkit import *  # noqa: F401,F403 (the kit every sound is made of)


# ---------------------------------------------------------------- battle: hero, castle, horns

def s_unitShot(rng):
    # Plays for every hero shot, so it is short and soft-edged: airy swish plus a string pluck.
    dur = 0.2
    n = ns(dur)
    sw = mul(svf(white(n, rng), ramp([(0, 3200), (0.12, 900)], n, True), 2.0, 'bp'),
             ramp([(0, 0), (0.012, 1), (0.05, 0.6), (0.15, 0)], n))
    f = ramp([(0, 700), (0.012, 620), (dur, 610)], n, True)
    pl = mul(osc(f, n, (1, 0.45, 0.2, 0.1)), decay_env(n, 0.04, 0.001))
    magic = mul(sine(1860, n), decay_env(n, 0.03, 0.002, 0.01))
    out = zeros(n)
    add(out, norm(sw), 0, 0.7)
    add(out, norm(pl), 0, 0.8)
    add(out, norm(magic), 0, 0.18)
    return finish_shot(svf(out, 6500, 0.7, 'lp'), 0.002, 0.03)


def s_attackHorn(rng):
    # One long war-horn blast: two horns a fifth apart over an octave-low horn, in a stone hall.
    dur = 2.3
    n = ns(dur)
    out = zeros(n)
    amp = [(0, 0), (0.07, 0.35), (0.3, 0.75), (0.9, 1.0), (1.5, 0.92), (1.95, 0)]
    add(out, brass(rng, hz('D3'), 2.0, amp, 1.0), 0, 1.0)
    amp2 = [(0, 0), (0.1, 0.3), (0.35, 0.7), (0.9, 0.95), (1.45, 0.85), (1.88, 0)]
    add(out, brass(rng, hz('A2') * 1.002, 1.9, amp2, 0.85), ns(0.06), 0.75)
    add(out, brass(rng, hz('D2'), 1.95, amp2, 0.6), ns(0.03), 0.5)
    body = svf(out, 520, 1.8, 'bp')
    add(out, body, 0, 0.6)
    br = mul(svf(white(n, rng), 1100, 0.8, 'bp'), ramp(amp, n))
    add(out, norm(br), 0, 0.05 * max(abs(v) for v in out))
    out = sat(out, 1.4)
    return finish_shot(wet(out, 0.45, 0.86, 0.45), 0.004, 0.12)


def s_victoryHorn(rng):
    # "Ta-ta-ta TAA ta TAAAA": three trumpets in harmony, horns and timpani on the final chord.
    dur = 2.6
    n = ns(dur)
    out = zeros(n)
    lines = [
        (1.0, [(0.00, 'G4', 0.07), (0.13, 'G4', 0.07), (0.26, 'G4', 0.07), (0.40, 'C5', 0.34),
               (0.80, 'E5', 0.18), (1.05, 'G5', 1.05)]),
        (0.7, [(0.00, 'E4', 0.07), (0.13, 'E4', 0.07), (0.26, 'E4', 0.07), (0.40, 'G4', 0.34),
               (0.80, 'C5', 0.18), (1.05, 'E5', 1.05)]),
        (0.6, [(1.05, 'C5', 1.05)]),
        (0.55, [(0.40, 'C4', 0.36), (1.05, 'G3', 1.05)]),
    ]
    for gain, notes in lines:
        for t, name, d in notes:
            v = 1.0 if d > 0.3 else 0.85
            add(out, trumpet(hz(name), d, v), ns(t), gain * v)
    peak = max(abs(v) for v in out)
    for t, f, g in ((0.40, 'C3', 0.5), (0.93, 'G2', 0.25), (0.99, 'G2', 0.3), (1.05, 'C3', 0.7)):
        timp = partials(hz(f), 1.5, [(1, 1, 0.7), (1.5, 0.5, 0.45), (2.0, 0.3, 0.3)], rng, 0.002)
        add(out, norm(timp), ns(t), g * peak * 0.6)
    cym = mul(svf(white(ns(1.4), rng), 5000, 0.7, 'hp'), decay_env(ns(1.4), 0.35, 0.002))
    add(out, norm(cym), ns(1.05), 0.15 * peak)
    return finish_shot(wet(out, 0.3, 0.82, 0.35), 0.003, 0.15)


def s_unitPut(rng):
    # A hero appears: a quick rising celesta arpeggio with glitter and an echo.
    dur = 1.2
    n = ns(dur)
    out = zeros(n)
    for i, name in enumerate(('C6', 'E6', 'G6', 'C7')):
        add(out, glock(hz(name), 0.9, 0.35, rng), ns(0.045 * i), 0.6 + 0.13 * i)
    pings(out, rng, 0.04, 0.55, 24, 3500, 9000, 0.18, (0.02, 0.07))
    m = ns(0.35)
    wh = mul(svf(white(m, rng), ramp([(0, 1500), (0.3, 6000)], m, True), 1.5, 'bp'),
             ramp([(0, 0), (0.15, 1), (0.35, 0)], m))
    add(out, norm(wh), 0, 0.15)
    out = echo(out, 0.11, 0.3, 0.5)
    return finish_shot(wet(out, 0.35, 0.8, 0.2), 0.002, 0.12)


def s_towerPut(rng):
    # A stone block set down: low thud, stone-on-stone clack, a little settling gravel.
    dur = 0.6
    n = ns(dur)
    out = zeros(n)
    add(out, thud(0.5, 120, 48, 0.08, 0.09, rng, 380), 0, 0.8)
    add(out, thud(0.3, 260, 150, 0.04, 0.045), 0, 0.55)
    add(out, norm(noise_burst(rng, 0.12, 620, 1.3, 'bp', 0.022)), 0, 0.5)
    add(out, norm(noise_burst(rng, 0.05, 2400, 1.4, 'bp', 0.004)), 0, 0.45)
    add(out, norm(noise_burst(rng, 0.05, 1700, 1.8, 'bp', 0.006)), ns(0.065), 0.3)
    grains(out, rng, 0.07, 0.4, 12, 2000, 5000, 0.12)
    return finish_shot(wet(out, 0.12, 0.7, 0.5, 0.6), 0.001, 0.06)


def s_towerDamage(rng):
    # Stone struck: a sharp crack, a dull knock and crumbling chips.
    dur = 0.8
    n = ns(dur)
    out = zeros(n)
    crack = mul(svf(white(n, rng), 900, 0.7, 'hp'), decay_env(n, 0.012, 0.0005))
    add(out, norm(crack), 0, 0.9)
    add(out, thud(0.4, 190, 80, 0.05, 0.06), ns(0.002), 0.7)
    add(out, norm(noise_burst(rng, 0.15, 750, 1.2, 'bp', 0.025)), 0, 0.45)
    rum = mul(svf(white(n, rng), 260, 0.7, 'lp'), decay_env(n, 0.15, 0.005))
    add(out, norm(rum), 0, 0.3)
    grains(out, rng, 0.03, 0.6, 26, 1200, 4500, 0.3, (0.002, 0.01))
    return finish_shot(wet(out, 0.15, 0.72, 0.5, 0.7), 0.001, 0.08)


def s_cityDamage(rng):
    # A fire tile hit: heavy boom and crash, falling debris, then flames flaring up.
    dur = 1.7
    n = ns(dur)
    out = zeros(n)
    add(out, thud(1.2, 75, 32, 0.15, 0.3, rng, 220), 0, 1.0)
    crash = mul(svf(white(n, rng), 1300, 0.6, 'bp'), decay_env(n, 0.08, 0.001))
    add(out, norm(crash), 0, 0.7)
    grains(out, rng, 0.04, 1.0, 40, 900, 4000, 0.3, (0.002, 0.012))
    fire = fire_roar(rng, 1.6, [(0, 400), (0.45, 1900), (1.6, 700)],
                     [(0, 0), (0.15, 0.3), (0.5, 1.0), (1.0, 0.6), (1.55, 0)])
    add(out, fire, ns(0.08), 0.55)
    out = sat(out, 1.3)
    return finish_shot(wet(out, 0.25, 0.8, 0.45), 0.001, 0.12)


def s_powerUp(rng):
    # Rising shimmer: an arpeggio climbing two octaves over a glissando, settling in a chord.
    dur = 1.4
    n = ns(dur)
    out = zeros(n)
    notes = ('C5', 'E5', 'G5', 'C6', 'E6', 'G6', 'C7')
    for i, name in enumerate(notes):
        m = ns(0.5)
        tone = mul(osc(hz(name), m, (1, 0, 0.2, 0, 0.06)), decay_env(m, 0.14, 0.004))
        add(out, tone, ns(0.065 * i), 0.45 + 0.08 * i)
    m = ns(0.75)
    f = ramp([(0, 260), (0.65, 2100)], m, True)
    trem = [0.6 + 0.4 * math.sin(TAU * 14 * i / SR) for i in range(m)]
    sweep = mul(mul(osc(f, m, (1, 0.3, 0.1)), trem), ramp([(0, 0), (0.2, 1), (0.5, 0.8), (0.75, 0)], m))
    add(out, norm(sweep), 0, 0.35)
    sh = mul(svf(white(n, rng), ramp([(0, 2500), (0.8, 8000)], n, True), 1.2, 'bp'),
             ramp([(0, 0), (0.5, 1), (0.9, 0.4), (1.3, 0)], n))
    add(out, norm(sh), 0, 0.12)
    chord = icy_cluster(rng, 0.9, (hz('C6'), hz('E6'), hz('G6')), 0.3, 0.0)
    add(out, norm(chord), ns(0.46), 0.5)
    out = echo(out, 0.09, 0.35, 0.45)
    return finish_shot(wet(out, 0.3, 0.8, 0.25), 0.003, 0.15)


# ---------------------------------------------------------------- battle: mega attacks

def _ice_burst(rng, dur, scale=1.0):
    n = ns(dur)
    out = zeros(n)
    add(out, norm(noise_burst(rng, dur, 2600, 0.7, 'hp', 0.12, 0.004)), 0, 0.55)
    pings(out, rng, 0.0, 0.9 * scale, int(50 * scale), 1800, 8500, 0.45, (0.05, 0.25))
    cl = icy_cluster(rng, dur, (hz('E6'), hz('B6'), hz('F#7')), 0.7 * scale)
    add(out, norm(cl), ns(0.02), 0.4)
    return out


def s_FrostWizardMega(rng):
    # Ice bursts outward: a frosty blast, a shower of crystal pings and a sinking shimmer.
    dur = 2.2
    n = ns(dur)
    out = _ice_burst(rng, dur)
    air = mul(svf(white(n, rng), 700, 1.5, 'bp'), ramp([(0, 0), (0.02, 1), (0.5, 0.2), (1.2, 0)], n))
    add(out, norm(air), 0, 0.35)
    add(out, thud(0.6, 130, 60, 0.1, 0.15), 0, 0.45)
    return finish_shot(wet(out, 0.5, 0.88, 0.1), 0.003, 0.15)


def s_FrostWizardMegaScream(rng):
    # The frost wizard's battle cry "hyaah!", doubled for power, with ice glittering around it.
    dur = 1.6
    n = ns(dur)
    out = zeros(n)
    f0 = [(0, 165), (0.12, 232), (0.5, 245), (0.9, 185)]
    vw = [(0, 'i'), (0.1, 'e'), (0.22, 'a'), (0.65, 'a'), (0.95, 'o')]
    amp = [(0, 0), (0.05, 0.7), (0.15, 1), (0.6, 0.9), (0.95, 0)]
    v1 = creature(rng, 1.0, f0, vw, 1.0, amp, growl=0.1, grate=50, jitter=0.015,
                  breath=0.2, drive=1.6, vib=(5.5, 0.01))
    v2 = creature(rng, 1.0, [(t, f * 1.012) for t, f in f0], vw, 1.04, amp, growl=0.05,
                  jitter=0.02, breath=0.2, drive=1.6, vib=(5.1, 0.012))
    add(out, v1, 0, 1.0)
    add(out, v2, ns(0.014), 0.6)
    h = mul(svf(white(ns(0.12), rng), 1800, 1.0, 'bp'), ramp([(0, 0), (0.03, 1), (0.12, 0)], ns(0.12)))
    add(out, norm(h), 0, 0.25)
    ice = zeros(n)
    pings(ice, rng, 0.1, 1.0, 30, 2200, 8000, 0.6, (0.05, 0.2))
    add(ice, norm(icy_cluster(rng, 1.4, (hz('B6'), hz('F#7')), 0.5)), ns(0.1), 0.5)
    add(out, ice, 0, 0.35)
    return finish_shot(wet(out, 0.45, 0.86, 0.15), 0.003, 0.15)


def s_FrostElfMega(rng):
    # Lighter frost: a cascade of glassy bells with a breath of cold air.
    dur = 1.5
    n = ns(dur)
    out = zeros(n)
    for i, name in enumerate(('E7', 'C#7', 'B6', 'G#6', 'F#6', 'E6')):
        add(out, glock(hz(name), 1.1, 0.45, rng), ns(0.05 * i), 0.8 - 0.05 * i)
    pings(out, rng, 0.0, 0.6, 20, 3000, 9000, 0.25, (0.03, 0.12))
    add(out, norm(noise_burst(rng, 0.6, 4000, 0.7, 'hp', 0.1, 0.01)), 0, 0.2)
    return finish_shot(wet(out, 0.45, 0.85, 0.1), 0.002, 0.15)


def s_FireWizardMega(rng):
    # A fire blast: a deep whoomp, a roaring, flickering burst and crackling embers.
    dur = 2.1
    n = ns(dur)
    out = zeros(n)
    add(out, fire_roar(rng, 2.0, [(0, 180), (0.12, 2400), (0.6, 1400), (2.0, 400)],
                       [(0, 0), (0.035, 1.0), (0.3, 0.85), (1.0, 0.45), (1.95, 0)], 0.4, 70), 0, 1.0)
    add(out, thud(1.0, 80, 34, 0.2, 0.28), 0, 0.7)
    out = sat(out, 1.8)
    return finish_shot(wet(out, 0.25, 0.8, 0.5), 0.002, 0.15)


def s_FireWizardMegaScream(rng):
    # The fire wizard's rough war cry "raaah!" over a roar of flame.
    dur = 1.5
    n = ns(dur)
    out = zeros(n)
    v = creature(rng, 1.05, [(0, 118), (0.1, 172), (0.55, 185), (0.95, 118)],
                 [(0, 'o'), (0.12, 'a'), (0.7, 'a'), (1.0, 'o')], 0.95,
                 [(0, 0), (0.04, 0.8), (0.14, 1), (0.65, 0.85), (1.02, 0)],
                 growl=0.3, grate=42, jitter=0.03, sub=0.15, breath=0.25, drive=3.0)
    add(out, v, 0, 1.0)
    fire = fire_roar(rng, 1.4, [(0, 300), (0.3, 2000), (1.4, 500)],
                     [(0, 0), (0.2, 0.8), (0.6, 1.0), (1.35, 0)], 0.4, 30)
    add(out, fire, ns(0.05), 0.4)
    return finish_shot(wet(out, 0.35, 0.84, 0.4), 0.003, 0.15)


def s_FireElfMega(rng):
    # A quick fire whoosh flying past, with a soft "fwoom" and sparks.
    dur = 1.1
    n = ns(dur)
    out = zeros(n)
    wh = mul(svf(white(n, rng), ramp([(0, 450), (0.28, 2600), (1.0, 700)], n, True), 1.3, 'bp'),
             ramp([(0, 0), (0.25, 1), (0.5, 0.6), (1.05, 0)], n))
    fl = smooth_noise(n, 12, rng)
    add(out, norm([w * (1 + 0.3 * f) for w, f in zip(wh, fl)]), 0, 1.0)
    m = ns(0.6)
    fw = mul(sine(ramp([(0, 190), (0.5, 85)], m, True), m), ramp([(0, 0), (0.15, 1), (0.6, 0)], m))
    add(out, norm(fw), ns(0.05), 0.35)
    grains(out, rng, 0.1, 0.95, 30, 2000, 7000, 0.25, (0.0008, 0.003))
    return finish_shot(wet(out, 0.22, 0.8, 0.4), 0.003, 0.12)


def s_CommonMega(rng):
    # Heavy magical impact: a short rush in, a sub boom with a crash, then a metallic magic ring.
    dur = 2.4
    n = ns(dur)
    out = zeros(n)
    pre = ns(0.2)
    rush = mul(svf(white(pre, rng), ramp([(0, 600), (0.2, 3500)], pre, True), 1.2, 'bp'),
               ramp([(0, 0), (0.2, 1)], pre))
    add(out, norm(rush), 0, 0.35)
    hit = ns(0.2)
    add(out, thud(1.6, 95, 30, 0.25, 0.45, rng, 300), hit, 1.0)
    add(out, norm(noise_burst(rng, 0.8, 1500, 0.6, 'lp', 0.14)), hit, 0.6)
    m = ns(2.0)
    ring = zeros(m)
    for f, g in ((220, 1.0), (331, 0.7), (497, 0.4)):
        add(ring, fm(f, m, 1.41, ramp([(0, 4.0), (1.5, 0.3)], m)), 0, g)
    add(out, norm(mul(ring, decay_env(m, 0.55, 0.003))), hit, 0.45)
    grains(out, rng, 0.22, 1.0, 20, 1500, 6000, 0.2)
    out = sat(out, 1.5)
    return finish_shot(wet(out, 0.4, 0.87, 0.3), 0.003, 0.15)


# ---------------------------------------------------------------- battle: monsters

def _rumble(rng, dur, amp_pts, fc=110):
    n = ns(dur)
    r = svf(brown(n, rng), fc, 0.7, 'lp')
    return norm(mul(r, ramp(amp_pts, n)))


def s_BossDeath(rng):
    # A huge monster's last roar sinking into a gurgle, then its body crashing down.
    dur = 2.9
    n = ns(dur)
    out = zeros(n)
    v = creature(rng, 2.3, [(0, 105), (0.2, 150), (0.8, 120), (1.6, 70), (2.2, 42)],
                 [(0, 'a'), (0.8, 'a'), (1.5, 'o'), (2.2, 'u')], 0.65,
                 [(0, 0), (0.08, 1), (0.8, 0.9), (1.7, 0.5), (2.25, 0)],
                 growl=0.45, grate=30, jitter=0.04, sub=0.5, breath=0.3, drive=3.0)
    add(out, v, 0, 1.0)
    add(out, thud(1.3, 65, 28, 0.2, 0.45, rng, 250), ns(1.45), 0.85)
    grains(out, rng, 1.47, 2.2, 25, 700, 3000, 0.2, (0.003, 0.012))
    add(out, _rumble(rng, 2.8, [(0, 0), (0.3, 0.6), (1.5, 1.0), (2.7, 0)]), 0, 0.4)
    return finish_shot(wet(out, 0.3, 0.85, 0.45), 0.003, 0.15)


def s_MiddleMonsterDeath(rng):
    dur = 1.4
    n = ns(dur)
    out = zeros(n)
    v = creature(rng, 1.1, [(0, 160), (0.12, 225), (0.5, 150), (1.0, 70)],
                 [(0, 'ae'), (0.2, 'a'), (0.6, 'o'), (1.0, 'u')], 0.85,
                 [(0, 0), (0.04, 1), (0.45, 0.8), (1.05, 0)],
                 growl=0.35, grate=36, jitter=0.04, sub=0.2, breath=0.2, drive=2.5)
    add(out, v, 0, 1.0)
    add(out, thud(0.45, 110, 50, 0.06, 0.09, rng, 400), ns(0.9), 0.5)
    return finish_shot(wet(out, 0.2, 0.8, 0.45), 0.003, 0.1)


def s_LittleMonsterDeath(rng):
    dur = 0.75
    n = ns(dur)
    out = zeros(n)
    v = creature(rng, 0.5, [(0, 700), (0.05, 1150), (0.25, 820), (0.45, 400)],
                 [(0, 'i'), (0.2, 'i'), (0.45, 'u')], 1.45,
                 [(0, 0), (0.02, 1), (0.25, 0.8), (0.47, 0)],
                 growl=0.12, grate=70, jitter=0.02, breath=0.06, drive=0.8, body=0.1)
    add(out, svf(v, 6000, 0.7, 'lp'), 0, 1.0)       # a squeak this high aliases if left bright
    add(out, thud(0.12, 420, 150, 0.03, 0.02), 0, 0.4)
    return finish_shot(wet(out, 0.15, 0.75, 0.4), 0.002, 0.06)


def _footsteps(rng, dur, times, gain=1.0):
    out = zeros(ns(dur))
    for t in times:
        add(out, thud(0.3, 70, 40, 0.05, 0.08, rng, 200), ns(t), gain * (0.7 + 0.3 * rng.random()))
    return out


def s_regularMonsterSound0(rng):
    # One orc's long rolling growl "grrraaah".
    out = zeros(ns(1.6))
    add(out, creature(rng, 1.5, [(0, 88), (0.3, 122), (0.9, 110), (1.4, 80)],
                      [(0, 'u'), (0.25, 'o'), (0.5, 'a'), (1.2, 'a'), (1.45, 'o')], 0.8,
                      [(0, 0), (0.1, 0.6), (0.35, 1), (1.1, 0.8), (1.45, 0)],
                      growl=0.55, grate=32, sub=0.25, breath=0.2, drive=2.6))
    return finish_shot(wet(out, 0.18, 0.78, 0.5), 0.003, 0.08)


def s_regularMonsterSound1(rng):
    # Two grunts and a shout: "hm! hrah!"
    out = zeros(ns(1.5))
    add(out, creature(rng, 0.3, [(0, 112), (0.3, 95)], [(0, 'o'), (0.3, 'u')], 0.82,
                      [(0, 0), (0.03, 1), (0.1, 0.8), (0.3, 0)], growl=0.3, grate=40,
                      sub=0.2, breath=0.35, drive=2.2), 0, 0.8)
    add(out, creature(rng, 0.8, [(0, 100), (0.15, 142), (0.5, 125), (0.8, 88)],
                      [(0, 'o'), (0.12, 'a'), (0.6, 'a'), (0.8, 'o')], 0.86,
                      [(0, 0), (0.04, 1), (0.45, 0.85), (0.78, 0)], growl=0.4, grate=36,
                      sub=0.2, breath=0.25, drive=2.6), ns(0.42), 1.0)
    return finish_shot(wet(out, 0.18, 0.78, 0.5), 0.003, 0.08)


def s_regularMonsterSound2(rng):
    # A goblin's hiss then rattling snarl.
    out = zeros(ns(1.4))
    hiss = noise_burst(rng, 0.35, 3200, 0.8, 'hp', 0.2, 0.08)
    add(out, norm(hiss), 0, 0.16)
    add(out, creature(rng, 1.0, [(0, 175), (0.2, 245), (0.6, 215), (1.0, 150)],
                      [(0, 'i'), (0.2, 'ae'), (0.6, 'a'), (1.0, 'a')], 1.0,
                      [(0, 0), (0.05, 1), (0.6, 0.75), (0.98, 0)], growl=0.6, grate=52,
                      jitter=0.06, breath=0.5, drive=3.0), ns(0.22), 1.0)
    return finish_shot(wet(out, 0.18, 0.78, 0.5), 0.003, 0.08)


def s_regularMonsterSound3(rng):
    # Several monsters at once over heavy footsteps: the horde on the move.
    out = zeros(ns(1.9))
    add(out, creature(rng, 1.5, [(0, 72), (0.5, 90), (1.5, 68)], [(0, 'u'), (0.4, 'o'), (1.5, 'o')],
                      0.7, [(0, 0), (0.2, 1), (1.1, 0.8), (1.5, 0)], growl=0.5, grate=26,
                      sub=0.4, breath=0.25, drive=2.5), 0, 0.7)
    add(out, creature(rng, 0.5, [(0, 120), (0.12, 138), (0.5, 105)], [(0, 'a'), (0.5, 'o')],
                      0.9, growl=0.4, grate=38, breath=0.3, drive=2.5), ns(0.3), 0.8)
    add(out, creature(rng, 0.6, [(0, 150), (0.15, 172), (0.6, 110)], [(0, 'ae'), (0.2, 'a'), (0.6, 'o')],
                      0.95, growl=0.5, grate=45, jitter=0.05, breath=0.3, drive=2.8), ns(0.95), 0.75)
    add(out, _footsteps(rng, 1.9, (0.05, 0.55, 1.05, 1.55), 1.0), 0, 0.35)
    return finish_shot(wet(out, 0.28, 0.82, 0.5), 0.003, 0.1)


def s_MiniBossSound0(rng):
    # A big beast's full-throated roar.
    out = zeros(ns(2.6))
    add(out, creature(rng, 2.2, [(0, 70), (0.25, 110), (0.8, 126), (1.6, 96), (2.1, 64)],
                      [(0, 'u'), (0.2, 'o'), (0.45, 'a'), (1.5, 'a'), (2.1, 'o')], 0.7,
                      [(0, 0), (0.15, 0.8), (0.4, 1), (1.5, 0.85), (2.15, 0)],
                      growl=0.45, grate=28, sub=0.5, breath=0.3, drive=3.0))
    add(out, _rumble(rng, 2.4, [(0, 0), (0.4, 1), (1.8, 0.7), (2.4, 0)]), 0, 0.3)
    return finish_shot(wet(out, 0.32, 0.85, 0.45), 0.003, 0.15)


def s_MiniBossSound1(rng):
    # Two snorts, then a roar that climbs into a screech.
    out = zeros(ns(2.4))
    for t in (0.0, 0.22):
        add(out, norm(noise_burst(rng, 0.18, 800, 1.2, 'bp', 0.05, 0.015)), ns(t), 0.5)
    f0 = [(0, 90), (0.3, 120), (1.1, 165), (1.6, 150), (1.85, 110)]
    vw = [(0, 'o'), (0.3, 'a'), (1.0, 'ae'), (1.85, 'a')]
    amp = [(0, 0), (0.1, 0.9), (1.0, 1.0), (1.6, 0.8), (1.85, 0)]
    add(out, creature(rng, 1.9, f0, vw, 0.75, amp, growl=0.35, grate=40, sub=0.35,
                      breath=0.3, drive=3.0), ns(0.45), 1.0)
    add(out, creature(rng, 1.9, [(t, f * 3) for t, f in f0], [(0, 'i'), (1.0, 'ae')], 1.1, amp,
                      growl=0.2, grate=55, jitter=0.04, breath=0.1, drive=2.5), ns(0.45), 0.25)
    return finish_shot(wet(out, 0.32, 0.85, 0.45), 0.003, 0.15)


def s_FinalBossSound0(rng):
    # The first final boss: a deep, slow roar that shakes the ground.
    out = zeros(ns(3.0))
    add(out, thud(1.0, 55, 28, 0.2, 0.35, rng, 150), 0, 0.7)
    add(out, creature(rng, 2.7, [(0, 46), (0.35, 70), (1.2, 78), (2.2, 60), (2.7, 40)],
                      [(0, 'u'), (0.3, 'o'), (0.7, 'a'), (1.9, 'a'), (2.7, 'o')], 0.55,
                      [(0, 0), (0.25, 0.8), (0.6, 1), (2.0, 0.85), (2.65, 0)],
                      growl=0.5, grate=24, sub=0.7, breath=0.35, drive=3.5, body=0.4), ns(0.1), 1.0)
    add(out, _rumble(rng, 2.9, [(0, 0.5), (0.5, 1), (2.2, 0.8), (2.9, 0)], 90), 0, 0.45)
    return finish_shot(wet(out, 0.42, 0.88, 0.5, 1.0, 0.03), 0.003, 0.18)


def s_FinalBossSound1(rng):
    # The second final boss: a dragon-like roar with a piercing screech on top and fiery breath.
    out = zeros(ns(2.9))
    amp = [(0, 0), (0.15, 0.9), (0.5, 1), (1.8, 0.8), (2.45, 0)]
    add(out, creature(rng, 2.5, [(0, 60), (0.4, 88), (1.5, 80), (2.4, 55)],
                      [(0, 'o'), (0.4, 'a'), (2.0, 'a'), (2.5, 'o')], 0.6, amp,
                      growl=0.4, grate=27, sub=0.5, breath=0.3, drive=3.2), 0, 1.0)
    add(out, creature(rng, 2.3, [(0, 480), (0.35, 820), (1.4, 720), (2.2, 440)],
                      [(0, 'i'), (0.5, 'ae'), (2.2, 'e')], 1.1,
                      [(0, 0), (0.3, 1), (1.5, 0.8), (2.25, 0)],
                      growl=0.25, grate=60, jitter=0.04, breath=0.15, drive=4.0), ns(0.12), 0.45)
    add(out, fire_roar(rng, 2.4, [(0, 500), (0.6, 1800), (2.4, 600)],
                       [(0, 0), (0.5, 1), (1.8, 0.7), (2.35, 0)], 0.4, 30), ns(0.1), 0.3)
    return finish_shot(wet(out, 0.4, 0.87, 0.45, 1.0, 0.03), 0.003, 0.18)


def s_FinalBossSound2(rng):
    # The third final boss: a demonic bellow "ha! ha! ha! HAAAA", doubled a fifth below.
    out = zeros(ns(3.0))
    for i, t in enumerate((0.0, 0.38, 0.76, 1.14)):
        f = 86 - 3 * i
        syl = creature(rng, 0.34, [(0, f * 1.1), (0.08, f * 1.2), (0.34, f * 0.9)],
                       [(0, 'e'), (0.06, 'a'), (0.34, 'a')], 0.6,
                       [(0, 0), (0.03, 1), (0.15, 0.8), (0.33, 0)],
                       growl=0.4, grate=30, sub=0.5, breath=0.5, drive=3.0)
        add(out, syl, ns(t), 0.75 + 0.05 * i)
    long_f0 = [(0, 90), (0.2, 98), (0.9, 80), (1.4, 55)]
    lv = [(0, 'a'), (0.8, 'a'), (1.4, 'o')]
    la = [(0, 0), (0.05, 1), (0.9, 0.85), (1.4, 0)]
    add(out, creature(rng, 1.45, long_f0, lv, 0.6, la, growl=0.45, grate=26, sub=0.5,
                      breath=0.35, drive=3.2), ns(1.52), 1.0)
    add(out, creature(rng, 1.45, [(t, f * 0.667) for t, f in long_f0], lv, 0.55, la,
                      growl=0.5, grate=22, sub=0.6, breath=0.3, drive=3.2), ns(1.54), 0.6)
    add(out, _rumble(rng, 3.0, [(0, 0.3), (1.5, 1), (2.9, 0)], 100), 0, 0.35)
    return finish_shot(wet(out, 0.45, 0.88, 0.45, 1.0, 0.03), 0.003, 0.18)


def s_uiClick(rng):
    # A soft wooden tick for buttons.
    n = ns(0.05)
    out = zeros(n)
    f = ramp([(0, 1900), (0.01, 1250)], n, True)
    add(out, norm(mul(sine(f, n), decay_env(n, 0.006, 0.0006))), 0, 0.8)
    add(out, norm(mul(sine(420, n), decay_env(n, 0.009, 0.001))), 0, 0.4)
    add(out, norm(noise_burst(rng, 0.05, 3000, 0.8, 'lp', 0.0015, 0.0003)), 0, 0.25)
    return finish_shot(out, 0.0008, 0.012)


# ---------------------------------------------------------------- map and story music

def s_gameMapBackgroundMusic(rng):
    # Calm and adventurous: D major, 96 bpm, 8 bars (20 s); recorder over harp, pad and frame drum.
    lp = Loop(96, 4, 8, rng)
    chords = ['D', 'G', 'Bm', 'G', 'D', 'Em', 'G', 'A']
    tones = {'D': ('D3', 'F#3', 'A3'), 'G': ('G2', 'B2', 'D3'), 'Bm': ('B2', 'D3', 'F#3'),
             'Em': ('E3', 'G3', 'B3'), 'A': ('A2', 'C#3', 'E3')}
    lp.melody('melody', 'D5:1 F#5:1 A5:2 '
                        'G5:1.5 A5:0.5 B5:1 A5:1 '
                        'F#5:2 E5:1 D5:1 '
                        'E5:3 r:1 '
                        'D5:1 F#5:1 A5:1 B5:1 '
                        'G5:1.5 F#5:0.5 E5:2 '
                        'D5:1 E5:1 G5:1 F#5:1 '
                        'E5:3 r:1', flute_note, 1.0)
    pattern = (0, 1, 3, 4, 5, 4, 3, 1)     # root, 3rd, 5th, octave ... of a two-octave broken chord
    for bar, c in enumerate(chords):
        r, t, f = (midi(x) for x in tones[c])
        ladder = (r, t, f, r + 12, t + 12, f + 12)
        for i, step in enumerate(pattern):
            v = 0.9 if i == 0 else 0.6 + 0.15 * (i % 2 == 0)
            lp.put('harp', pluck_note(ladder[step], 1.6), bar * 4 + i * 0.5, v)
        bass = r - 12 if r >= midi('C3') else r
        lp.put('bass', pluck_note(bass, 2.4, 0.3, 1.8, 0.6), bar * 4, 1.0)
        lp.put('bass', pluck_note(bass + 7, 2.0, 0.3, 1.8, 0.6), bar * 4 + 2, 0.7)
        pad = tuple(sorted(x + 12 for x in (r, t, f)))
        lp.put('pad', pad_chord(pad, round(lp.secs(4), 4), 1000, 0.8, 1.0), bar * 4, 1.0, 0)
        for b in range(4):
            lp.put('perc', drum('frame', b % 2), bar * 4 + b, (1.0, 0.3, 0.65, 0.3)[b])
        for e in range(8):
            lp.put('shaker', drum('shaker', e % 3), bar * 4 + e * 0.5, 0.55 if e % 2 else 0.3)
    gains = {'melody': 0.55, 'harp': 0.33, 'bass': 0.35, 'pad': 0.26, 'perc': 0.3, 'shaker': 0.06}
    sends = {'melody': 0.6, 'harp': 0.5, 'bass': 0.2, 'pad': 0.5, 'perc': 0.25, 'shaker': 0.3}
    return lp.mix(gains, sends, 0.28, 0.84, 0.35)


def s_prosperStoryMusic(rng):
    # A bright, prosperous kingdom: G major dance in 3/4, 144 bpm, 16 bars (20 s).
    lp = Loop(144, 3, 16, rng)
    chords = 'G C G D G C Am D Em C G D C D G D'.split()
    tones = {'G': ('G2', 'B3', 'D4'), 'C': ('C3', 'E4', 'G4'), 'D': ('D3', 'F#4', 'A4'),
             'Am': ('A2', 'C4', 'E4'), 'Em': ('E3', 'G4', 'B4')}
    tune = ('G5:1.5 A5:0.5 B5:1 C6:1 B5:1 A5:1 B5:1 G5:1 D5:1 A5:2 D5:1 '
            'G5:1.5 A5:0.5 B5:1 C6:1 E6:1 C6:1 C6:1 A5:1 E5:1 F#5:2 D5:1 '
            'E5:1 G5:1 B5:1 C6:1.5 B5:0.5 A5:1 B5:1 D6:1 B5:1 A5:3 '
            'E5:1 G5:1 C6:1 B5:1 A5:1 F#5:1 G5:1 B5:1 D6:1 C6:1 A5:1 F#5:1')
    lp.melody('melody', tune, flute_note, 1.0)
    lp.melody('bells', tune, lambda m, d: tuple(glock(mtof(m + 12), 0.8, 0.3)), 1.0)
    for bar, c in enumerate(chords):
        root, third, fifth = (midi(x) for x in tones[c])
        b0 = bar * 3
        lp.put('lute', pluck_note(root, 1.2, 0.18, 0.9, 1.2), b0, 1.0)
        for beat in (1, 2):
            for j, m in enumerate((third, fifth)):
                lp.put('lute', pluck_note(m, 0.8, 0.15, 0.5, 1.3), b0 + beat + 0.02 * j, 0.45)
        pad = tuple(sorted((root + 12, third, fifth)))
        lp.put('pad', pad_chord(pad, round(lp.secs(3), 4), 1800, 0.35, 0.6), b0, 1.0, 0)
        lp.put('perc', drum('frame', bar % 2), b0, 1.0)
        if bar % 2 == 1:
            lp.put('perc', drum('frame', 2), b0 + 2.5, 0.45)
        lp.put('tamb', drum('tambourine', bar % 3), b0, 0.9)
        for beat in (1, 2):
            lp.put('tamb', drum('shaker', beat), b0 + beat, 0.45)
    gains = {'melody': 0.55, 'bells': 0.14, 'lute': 0.4, 'pad': 0.18, 'perc': 0.3, 'tamb': 0.12}
    sends = {'melody': 0.5, 'bells': 0.6, 'lute': 0.35, 'pad': 0.5, 'perc': 0.2, 'tamb': 0.2}
    return lp.mix(gains, sends, 0.25, 0.82, 0.3)


def s_evilStoryMusic(rng):
    # Darkness falls: D minor, 72 bpm, 6 bars (20 s); drone, low choir, fiddle, timpani and a bell.
    lp = Loop(72, 4, 6, rng)
    chords = ['Dm', 'Dm', 'Bb', 'Gm', 'Dm', 'A']
    tones = {'Dm': ('D3', 'F3', 'A3'), 'Bb': ('Bb2', 'D3', 'F3'), 'Gm': ('G2', 'Bb2', 'D3'),
             'A': ('A2', 'C#3', 'E3')}
    lp.melody('melody', 'D4:1.5 E4:0.5 F4:1 E4:1 '
                        'D4:3 A3:1 '
                        'Bb3:1.5 C4:0.5 D4:1 F4:1 '
                        'G4:2 F4:1 D4:1 '
                        'F4:1.5 E4:0.5 D4:2 '
                        'C#4:3 r:1', bowed_note, 1.0)
    n = lp.n
    drone = zeros(n)
    for f, g in ((hz('D2'), 1.0), (hz('A2'), 0.6)):
        add(drone, osc(lp.periodic_hz(f), n, saw_amps(f, 1.6)), 0, g)
    swell = [0.75 + 0.25 * math.sin(TAU * 3 * i / n) for i in range(n)]
    lp.stems['drone'] = mul(loop_fx(drone, lambda s: svf(s, 380, 0.7, 'lp')), swell)
    for bar, c in enumerate(chords):
        ms = tuple(midi(x) for x in tones[c])
        lp.put('choir', choir_chord(ms, round(lp.secs(4), 4), bar), bar * 4, 1.0, 0)
        lp.put('perc', drum('timpani'), bar * 4, 1.0)
        lp.put('perc', drum('low', 0), bar * 4 + 2, 0.45)
        lp.put('perc', drum('low', 1), bar * 4 + 2.5, 0.3)
    for bar in (0, 3):
        lp.put('bell', bell(hz('D4'), 4.0, 2.2, random.Random('toll%d' % bar)), bar * 4, 1.0)
    raw = lp.stems['choir']
    voiced = zeros(n)
    for k in range(3):
        add(voiced, loop_fx(raw, lambda s, k=k: svf(s, VOWELS['o'][k] * 0.85, F_Q[k], 'bp')), 0, F_GAIN[k])
    lp.stems['choir'] = voiced
    gains = {'melody': 0.5, 'drone': 0.22, 'choir': 0.36, 'perc': 0.42, 'bell': 0.2}
    sends = {'melody': 0.6, 'drone': 0.3, 'choir': 0.6, 'perc': 0.4, 'bell': 0.8}
    return lp.mix(gains, sends, 0.38, 0.88, 0.45)


def s_peopleScreamStoryMusic(rng):
    # Panic in a distant town: a restless crowd bed with cries rising out of it (20 s loop).
    n = ns(20.0)
    bed = zeros(n)
    nz = white(n, rng)
    for centre, g in ((550, 1.0), (1150, 0.7), (2300, 0.35)):
        wob = smooth_noise(n, 3, rng, periodic=True)
        fc = [centre * (1 + 0.18 * w) for w in wob]
        add(bed, loop_fx(nz, lambda s, fc=fc: svf(s, fc + fc, 2.5, 'bp')), 0, g)
    sw = smooth_noise(n, 0.4, rng, periodic=True)
    bed = norm([b * (0.6 + 0.25 * math.sin(TAU * 2 * i / n) + 0.2 * w)
                for i, (b, w) in enumerate(zip(bed, sw))])
    babble = zeros(n)
    for _ in range(110):
        d = rng.uniform(0.12, 0.35)
        f = rng.uniform(170, 330)
        v1, v2 = rng.choice(list(VOWELS)), rng.choice(list(VOWELS))
        syl = creature(rng, d, [(0, f), (d, f * rng.uniform(0.85, 1.15))], [(0, v1), (d, v2)],
                       rng.uniform(1.0, 1.25), [(0, 0), (0.03, 1), (d * 0.6, 0.8), (d, 0)],
                       growl=0.0, jitter=0.02, breath=0.25, drive=1.2, body=0.1)
        add_wrap(babble, syl, rng.randrange(n), rng.uniform(0.15, 0.4))
    cries = zeros(n)
    for i in range(16):
        d = rng.uniform(0.5, 1.3)
        f = rng.uniform(380, 720)
        v0 = rng.choice(('ae', 'a', 'e', 'i'))
        cry = creature(rng, d, [(0, f * 0.8), (d * 0.3, f), (d, f * 0.6)],
                       [(0, v0), (d * 0.3, 'a'), (d, 'o')], rng.uniform(1.15, 1.35),
                       [(0, 0), (0.06, 1), (d * 0.55, 0.8), (d, 0)], growl=0.0, jitter=0.015,
                       breath=0.12, drive=1.6, vib=(6.5, 0.025), body=0.1)
        cry = lp1(cry, rng.uniform(1800, 4500))
        at = int((i + rng.uniform(0, 0.7)) * n / 16)
        add_wrap(cries, norm(cry), at, rng.uniform(0.35, 1.0))
    out = zeros(n)
    add(out, bed, 0, 0.45)
    add(out, norm(babble), 0, 0.5)
    add(out, norm(cries), 0, 0.9)
    out = loop_fx(out, lambda s: svf(s, 3500, 0.7, 'lp'))
    rev = loop_fx(out, lambda s: reverb(s, 0.88, 0.45, 1.2))
    return finish_loop([a * 0.6 + b * 0.75 for a, b in zip(out, rev)])


def s_mostersScreamStoryMusic(rng):
    # The monster horde: deep rumble, heavy marching steps, distant howls and growls (20 s loop).
    n = ns(20.0)
    rum = loop_fx(brown(n, rng), lambda s: svf(s, 95, 0.7, 'lp'))
    sw = smooth_noise(n, 0.3, rng, periodic=True)
    rum = norm([r * (0.7 + 0.3 * w) for r, w in zip(rum, sw)])
    # a low moaning wind keeps the layer alive between the howls
    wind_fc = [260 * (1 + 0.3 * w) for w in smooth_noise(n, 0.5, rng, periodic=True)]
    wind = loop_fx(white(n, rng), lambda s: svf(s, wind_fc + wind_fc, 3.0, 'bp'))
    wsw = smooth_noise(n, 0.25, rng, periodic=True)
    wind = norm([v * (0.6 + 0.4 * w) for v, w in zip(wind, wsw)])
    steps = zeros(n)
    beat = n / 24.0                       # 72 bpm, in step with the dark story music
    for b in range(24):
        add_wrap(steps, thud(0.35, 62, 38, 0.05, 0.1, rng, 180), int(b * beat), 0.7 + 0.3 * (b % 2 == 0))
    howls = zeros(n)
    for i in range(6):
        d = rng.uniform(1.8, 3.0)
        f = rng.uniform(290, 380) if i in (1, 4) else rng.uniform(110, 200)
        h = creature(rng, d, [(0, f * 0.7), (d * 0.35, f), (d * 0.7, f * 0.95), (d, f * 0.6)],
                     [(0, 'u'), (d * 0.3, 'o'), (d * 0.5, 'a'), (d * 0.75, 'o'), (d, 'u')],
                     rng.uniform(0.7, 0.85), [(0, 0), (d * 0.3, 1), (d * 0.7, 0.8), (d, 0)],
                     growl=rng.uniform(0.15, 0.3), grate=30, sub=0.3, breath=0.2, drive=2.0,
                     vib=(4.5, 0.015))
        at = int((i + rng.uniform(0, 0.4)) * n / 6)
        add_wrap(howls, h, at, rng.uniform(0.6, 1.0))
    growls = zeros(n)
    for i in range(16):
        d = rng.uniform(0.4, 0.9)
        f = rng.uniform(65, 110)
        g = creature(rng, d, [(0, f), (d * 0.3, f * 1.25), (d, f * 0.85)],
                     [(0, 'o'), (d * 0.3, 'a'), (d, 'o')], rng.uniform(0.65, 0.8),
                     growl=0.5, grate=28, sub=0.5, breath=0.3, drive=3.0)
        add_wrap(growls, g, int((i + rng.uniform(0.2, 0.8)) * n / 16), rng.uniform(0.5, 1.0))
    out = zeros(n)
    add(out, rum, 0, 0.6)
    add(out, wind, 0, 0.25)
    add(out, norm(steps), 0, 0.35)
    add(out, norm(howls), 0, 0.8)
    add(out, norm(growls), 0, 0.55)
    out = loop_fx(out, lambda s: svf(s, 3000, 0.7, 'lp'))
    rev = loop_fx(out, lambda s: reverb(s, 0.88, 0.5, 1.2))
    return finish_loop([a * 0.65 + b * 0.7 for a, b in zip(out, rev)])


# ---------------------------------------------------------------- battle music

def s_battleMusic(rng):
    # A light march under the fight: A minor, 108 bpm, 8 bars (17.8 s); recorder over a plucked
    # ostinato, pad and marching frame drums. Kept sparse: the effects carry the battle.
    lp = Loop(108, 4, 8, rng)
    chords = ['Am', 'F', 'G', 'Em', 'Am', 'F', 'G', 'E']
    tones = {'Am': ('A2', 'C3', 'E3'), 'F': ('F2', 'A2', 'C3'), 'G': ('G2', 'B2', 'D3'),
             'Em': ('E2', 'G2', 'B2'), 'E': ('E2', 'G#2', 'B2')}
    lp.melody('melody', 'A4:1 C5:0.5 D5:0.5 E5:1 A4:1 '
                        'F5:1.5 E5:0.5 D5:1 C5:1 '
                        'D5:1 G4:1 B4:1 D5:1 '
                        'E5:3 r:1 '
                        'A5:1 G5:0.5 E5:0.5 D5:1 E5:1 '
                        'C5:1.5 D5:0.5 E5:1 F5:1 '
                        'G5:1 F5:0.5 E5:0.5 D5:1 B4:1 '
                        'E5:2 G#4:1 r:1', flute_note, 1.0)
    pattern = (0, 2, 3, 2, 1, 2, 3, 2)     # root, 5th, octave, 5th, 3rd ... in eighths
    for bar, c in enumerate(chords):
        r, t, f = (midi(x) for x in tones[c])
        ladder = (r + 12, t + 12, f + 12, r + 24)
        for i, step in enumerate(pattern):
            lp.put('pluck', pluck_note(ladder[step], 0.9, 0.2, 0.7, 1.1), bar * 4 + i * 0.5, 0.85 if i % 2 == 0 else 0.6)
        lp.put('bass', pluck_note(r, 1.6, 0.3, 1.4, 0.6), bar * 4, 1.0)
        lp.put('bass', pluck_note(r, 1.2, 0.3, 1.2, 0.6), bar * 4 + 2.5, 0.6)
        pad = tuple(sorted(x + 12 for x in (r, t, f)))
        lp.put('pad', pad_chord(pad, round(lp.secs(4), 4), 900, 0.6, 0.9), bar * 4, 1.0, 0)
        # a march: strong one and three, light two and four, a pickup into each next bar
        for b, g in ((0, 1.0), (1, 0.35), (2, 0.75), (3, 0.35), (3.5, 0.45)):
            lp.put('perc', drum('frame', int(b * 2) % 2), bar * 4 + b, g)
        lp.put('perc', drum('low', bar % 2), bar * 4, 0.55)
        for e in range(8):
            lp.put('shaker', drum('shaker', e % 3), bar * 4 + e * 0.5, 0.5 if e % 2 else 0.25)
    gains = {'melody': 0.5, 'pluck': 0.3, 'bass': 0.36, 'pad': 0.22, 'perc': 0.36, 'shaker': 0.06}
    sends = {'melody': 0.55, 'pluck': 0.45, 'bass': 0.2, 'pad': 0.5, 'perc': 0.25, 'shaker': 0.3}
    return lp.mix(gains, sends, 0.26, 0.84, 0.35)


def s_bossBattleMusic(rng):
    # The bosses are on the field: D minor, 100 bpm, 8 bars (19.2 s); a drone, a low fiddle,
    # a choir, timpani and driving low drums, in the colours of the story's dark loop.
    lp = Loop(100, 4, 8, rng)
    chords = ['Dm', 'Dm', 'Bb', 'C', 'Dm', 'Gm', 'A', 'A']
    tones = {'Dm': ('D3', 'F3', 'A3'), 'Bb': ('Bb2', 'D3', 'F3'), 'C': ('C3', 'E3', 'G3'),
             'Gm': ('G2', 'Bb2', 'D3'), 'A': ('A2', 'C#3', 'E3')}
    lp.melody('melody', 'D4:2 F4:1 E4:1 '
                        'D4:2 A3:2 '
                        'Bb3:1 C4:1 D4:1 F4:1 '
                        'E4:3 r:1 '
                        'F4:1 E4:1 D4:1 C4:1 '
                        'Bb3:2 D4:2 '
                        'C#4:2 E4:2 '
                        'A3:3 r:1', bowed_note, 1.0)
    n = lp.n
    drone = zeros(n)
    for f, g in ((hz('D2'), 1.0), (hz('A2'), 0.5)):
        add(drone, osc(lp.periodic_hz(f), n, saw_amps(f, 1.6)), 0, g)
    swell = [0.8 + 0.2 * math.sin(TAU * 4 * i / n) for i in range(n)]
    lp.stems['drone'] = mul(loop_fx(drone, lambda s: svf(s, 340, 0.7, 'lp')), swell)
    for bar, c in enumerate(chords):
        ms = tuple(midi(x) for x in tones[c])
        lp.put('choir', choir_chord(ms, round(lp.secs(4), 4), bar % 4), bar * 4, 1.0, 0)
        lp.put('perc', drum('timpani'), bar * 4, 1.0)
        for b, g in ((1, 0.4), (2, 0.7), (2.5, 0.45), (3, 0.6), (3.5, 0.5)):
            lp.put('perc', drum('low', int(b * 2) % 2), bar * 4 + b, g)
        for e in range(8):
            lp.put('frame', drum('frame', e % 2), bar * 4 + e * 0.5, 0.6 if e % 2 == 0 else 0.3)
    raw = lp.stems['choir']
    voiced = zeros(n)
    for k in range(3):
        add(voiced, loop_fx(raw, lambda s, k=k: svf(s, VOWELS['a'][k] * 0.85, F_Q[k], 'bp')), 0, F_GAIN[k])
    lp.stems['choir'] = voiced
    gains = {'melody': 0.5, 'drone': 0.24, 'choir': 0.32, 'perc': 0.46, 'frame': 0.18}
    sends = {'melody': 0.55, 'drone': 0.3, 'choir': 0.6, 'perc': 0.35, 'frame': 0.2}
    return lp.mix(gains, sends, 0.32, 0.86, 0.4)


# ---------------------------------------------------------------- registry, writing, report

SOUNDS = [name[2:] for name in list(globals()) if name.startswith('s_')]
LOOPS = {'gameMapBackgroundMusic', 'prosperStoryMusic', 'evilStoryMusic',
         'peopleScreamStoryMusic', 'mostersScreamStoryMusic', 'battleMusic', 'bossBattleMusic'}


def write_wav(path, x):
    a = array('h', (max(-32767, min(32767, int(round(v * 32767)))) for v in x))
    if sys.byteorder == 'big':
        a.byteswap()
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(a.tobytes())


def render(name):
    rng = random.Random('orvel:' + name)
    x = globals()['s_' + name](rng)
    write_wav(os.path.join(OUT_DIR, name + '.wav'), x)
    return name


def read_wav(path):
    with wave.open(path, 'rb') as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, SR), path
        a = array('h')
        a.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == 'big':
        a.byteswap()
    return a


def db(v):
    return 20 * math.log10(max(v, 1e-9))


def pitch(x, t0, t1, fmin=60, fmax=1000):
    """Autocorrelation pitch of x[t0:t1] (seconds) and its clarity (0..1)."""
    seg = x[ns(t0):ns(t1)]
    m = sum(seg) / len(seg)
    seg = [v - m for v in seg]
    e = sum(v * v for v in seg) or 1.0
    best, lag_best = 0.0, 0
    for lag in range(int(SR / fmax), int(SR / fmin)):
        c = sum(seg[i] * seg[i + lag] for i in range(0, len(seg) - lag, 2)) * 2
        c /= e
        if c > best:
            best, lag_best = c, lag
    return (SR / lag_best if lag_best else 0.0), best


def note_name(m):
    return ('C', 'C#', 'D', 'Eb', 'E', 'F', 'F#', 'G', 'G#', 'A', 'Bb', 'B')[m % 12] + str(m // 12 - 1)


def strongest_notes(x, t0, t1, lo, hi, count):
    """The `count` loudest semitones between MIDI lo and hi in x[t0:t1], loudest first."""
    seg = x[ns(t0):ns(t1)]
    powers = []
    for m in range(lo, hi + 1):
        w = TAU * mtof(m) / SR
        c = 2 * math.cos(w)
        s1 = s2 = 0.0
        for v in seg:
            s1, s2 = v + c * s1 - s2, s1
        powers.append((s1 * s1 + s2 * s2 - c * s1 * s2, m))
    return [m for _, m in sorted(powers, reverse=True)[:count]]


def strongest_note(x, t0, t1, lo, hi):
    """Loudest semitone between MIDI lo and hi in x[t0:t1] (Goertzel per note)."""
    seg = x[ns(t0):ns(t1)]
    best, best_m = -1.0, lo
    for m in range(lo, hi + 1):
        w = TAU * mtof(m) / SR
        c = 2 * math.cos(w)
        s1 = s2 = 0.0
        for v in seg:
            s1, s2 = v + c * s1 - s2, s1
        p = s1 * s1 + s2 * s2 - c * s1 * s2
        if p > best:
            best, best_m = p, m
    return best_m


def report():
    total = 0
    print('%-26s %6s %8s %7s %7s %6s %6s  %s' % ('file', 'sec', 'bytes', 'peak', 'rms', 'first', 'last', 'notes'))
    for name in SOUNDS:
        path = os.path.join(OUT_DIR, name + '.wav')
        if not os.path.exists(path):
            print('%-26s missing' % name)
            continue
        a = read_wav(path)
        size = os.path.getsize(path)
        total += size
        x = [v / 32768.0 for v in a]
        n = len(x)
        peak = max(abs(v) for v in x)
        rms = math.sqrt(sum(v * v for v in x) / n)
        notes = []
        if name in LOOPS:
            steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, n))
            join = abs(x[0] - x[-1])
            notes.append('join step %.4f vs median %.4f, p99.9 %.4f' %
                         (join, steps[n // 2], steps[int(n * 0.999)]))
            head = math.sqrt(sum(v * v for v in x[:ns(0.5)]) / ns(0.5))
            tail = math.sqrt(sum(v * v for v in x[-ns(0.5):]) / ns(0.5))
            notes.append('rms last/first 0.5 s %.1f/%.1f dB' % (db(tail), db(head)))
        else:
            tail = math.sqrt(sum(v * v for v in x[-ns(0.05):]) / ns(0.05))
            notes.append('last 50 ms %.0f dB' % db(tail))
        zc = sum(1 for i in range(1, n) if (x[i - 1] < 0) != (x[i] < 0))
        notes.append('zcr %d Hz' % (zc * SR / n / 2))
        print('%-26s %6.3f %8d %6.1fdB %6.1fdB %6d %6d  %s' %
              (name, n / SR, size, db(peak), db(rms), a[0], a[-1], '; '.join(notes)))
        if name == 'attackHorn':
            for t0, t1 in ((0.5, 0.6), (1.0, 1.1), (1.5, 1.6)):
                f, c = pitch(x, t0, t1, 80, 1000)
                m = 69 + 12 * math.log2(f / 440) if f else 0
                print('    pitch %.2f-%.2f s: %6.1f Hz (%s) clarity %.2f' % (t0, t1, f, note_name(round(m)), c))
        if name == 'victoryHorn':
            for t in (0.02, 0.15, 0.28, 0.45, 0.83, 1.3):
                print('    strongest notes at %.2f s: %s' % (t, ' '.join(
                    note_name(m) for m in strongest_notes(x, t, t + 0.07, 55, 84, 3))))
            env = [math.sqrt(sum(v * v for v in x[i:i + ns(0.01)]) / ns(0.01)) for i in range(0, ns(0.42), ns(0.01))]
            print('    10 ms loudness over the pickup (dB): ' + ' '.join('%.0f' % db(e) for e in env))
    print('total %.2f MB' % (total / 1e6))


def melody_report():
    """Strongest note of the melody register, beat by beat: the tune should be readable."""
    cases = (('gameMapBackgroundMusic', 96, 4, 8, 72, 86),
             ('prosperStoryMusic', 144, 3, 16, 74, 90),
             ('evilStoryMusic', 72, 4, 6, 57, 68),
             ('battleMusic', 108, 4, 8, 67, 84),
             ('bossBattleMusic', 100, 4, 8, 57, 68))
    for name, bpm, bpb, bars, lo, hi in cases:
        path = os.path.join(OUT_DIR, name + '.wav')
        if not os.path.exists(path):
            continue
        x = [v / 32768.0 for v in read_wav(path)]
        beat = 60.0 / bpm
        print(name)
        for bar in range(bars):
            row = [note_name(strongest_note(x, (bar * bpb + b) * beat + 0.03,
                                            (bar * bpb + b) * beat + 0.03 + beat * 0.6, lo, hi))
                   for b in range(bpb)]
            print('   bar %2d: %s' % (bar + 1, ' '.join('%-4s' % r for r in row)))


def main(argv):
    if '--check' in argv:
        report()
        melody_report()
        return
    names = [a for a in argv if not a.startswith('-')] or SOUNDS
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        sys.exit('unknown sounds: ' + ', '.join(unknown))
    os.makedirs(OUT_DIR, exist_ok=True)
    # Longest first so the music loops do not finish last on their own.
    order = sorted(names, key=lambda n: n not in LOOPS)
    with Pool(min(len(order), os.cpu_count() or 1)) as pool:
        for done in pool.imap_unordered(render, order):
            print('wrote', done, flush=True)
    report()
    melody_report()


if __name__ == '__main__':
    main(sys.argv[1:])
