"""The sound kit of tools/make_sounds.py: sample basics, oscillators, filters and effects,
notes, the building blocks of the effects, the music instruments and the looping timeline.

Python standard library only. make_sounds.py imports all of it; keep the names stable.
"""
import math
import os
import random
from functools import lru_cache

SR = 22050
PEAK = 10 ** (-3 / 20)          # every file is normalised to -3 dBFS
TAU = 2 * math.pi
OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                        '..', 'assets', 'sounds'))


# ---------------------------------------------------------------- basics

def ns(sec):
    return max(0, int(round(sec * SR)))


def zeros(n):
    return [0.0] * n


def add(dst, src, at=0, gain=1.0):
    """Mixes src into dst from sample `at`; whatever falls outside dst is dropped."""
    lo = max(0, at)
    hi = min(len(dst), at + len(src))
    for i in range(lo, hi):
        dst[i] += src[i - at] * gain
    return dst


def add_wrap(dst, src, at, gain=1.0):
    """Mixes src into a loop buffer; what runs past the end comes back in at the start."""
    n = len(dst)
    pos = at % n
    i = 0
    total = len(src)
    while i < total:
        seg = min(total - i, n - pos)
        for k in range(seg):
            dst[pos + k] += src[i + k] * gain
        i += seg
        pos = 0
    return dst


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def norm(x, peak=1.0):
    m = max((abs(v) for v in x), default=0.0)
    if m < 1e-12:
        return list(x)
    g = peak / m
    return [v * g for v in x]


def sat(x, drive):
    """Soft saturation: normalise, then tanh, so `drive` means the same for any input level."""
    if drive <= 0:
        return list(x)
    x = norm(x)
    t = math.tanh
    k = 1.0 / t(drive)
    return [t(drive * v) * k for v in x]


def ramp(points, n, exp=False):
    """Piecewise curve through (seconds, value) points, held flat outside them."""
    out = [points[-1][1]] * n
    first = min(n, ns(points[0][0]))
    for i in range(first):
        out[i] = points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        i0, i1 = ns(t0), min(n, ns(t1))
        span = ns(t1) - i0
        if span <= 0 or i0 >= n:
            continue
        if exp and v0 > 0 and v1 > 0:
            r = (v1 / v0) ** (1.0 / span)
            v = v0
            for i in range(i0, i1):
                out[i] = v
                v *= r
        else:
            d = (v1 - v0) / span
            for i in range(i0, i1):
                out[i] = v0 + d * (i - i0)
    return out


def decay_env(n, tau, attack=0.002, delay=0.0):
    out = zeros(n)
    na = max(1, ns(attack))
    k = math.exp(-1.0 / (tau * SR))
    v = 1.0
    for i in range(ns(delay), n):
        j = i - ns(delay)
        if j < na:
            out[i] = j / na
        else:
            out[i] = v
            v *= k
    fade_end(out)
    return out


def fade_end(x, sec=0.015):
    """Ramps the last few ms of a layer to zero: a layer cut to length must not click."""
    m = min(ns(sec), len(x) // 4)
    n = len(x)
    for i in range(m):
        x[n - 1 - i] *= i / m
    return x


def white(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def brown(n, rng):
    y = 0.0
    out = zeros(n)
    r = rng.random
    for i in range(n):
        y = 0.995 * y + 0.1 * (2.0 * r() - 1.0)
        out[i] = y
    return out


def smooth_noise(n, rate, rng, periodic=False):
    """Random wobble in [-1, 1] changing about `rate` times a second (smoothstep between points)."""
    m = max(2, int(round(n * rate / SR)))
    step = n / m if periodic else SR / rate
    count = m if periodic else int(n / step) + 3
    pts = [rng.uniform(-1, 1) for _ in range(count)]
    out = zeros(n)
    for i in range(n):
        x = i / step
        j = int(x)
        f = x - j
        f = f * f * (3 - 2 * f)
        a = pts[j % count]
        b = pts[(j + 1) % count]
        out[i] = a + (b - a) * f
    return out


# ---------------------------------------------------------------- oscillators

TN = 2048
_tables = {}


def _table(amps):
    key = tuple(round(a, 5) for a in amps)
    tab = _tables.get(key)
    if tab is None:
        tab = [sum(a * math.sin(TAU * (k + 1) * i / TN) for k, a in enumerate(key))
               for i in range(TN)]
        tab.append(tab[0])
        _tables[key] = tab
    return tab


def saw_amps(fmax, roll=1.0):
    """Harmonics of a band-limited saw whose top partial stays under ~10 kHz at fmax."""
    nh = max(1, min(96, int(0.45 * SR / max(fmax, 1.0))))
    return tuple(1.0 / k ** roll for k in range(1, nh + 1))


def osc(freq, n, amps=(1.0,), phase=0.0):
    """Wavetable oscillator; freq is a number or a per-sample list (sweeps, vibrato)."""
    tab = _table(amps)
    out = zeros(n)
    p = (phase % 1.0) * TN
    if isinstance(freq, (int, float)):
        inc = freq * TN / SR
        for i in range(n):
            ip = int(p)
            a = tab[ip]
            out[i] = a + (tab[ip + 1] - a) * (p - ip)
            p += inc
            if p >= TN:
                p -= TN
    else:
        k = TN / SR
        for i in range(n):
            ip = int(p)
            a = tab[ip]
            out[i] = a + (tab[ip + 1] - a) * (p - ip)
            p += freq[i] * k
            if p >= TN:
                p -= TN
            elif p < 0:
                p += TN
    return out


def sine(freq, n, phase=0.0):
    out = zeros(n)
    s = math.sin
    ph = phase
    k = TAU / SR
    if isinstance(freq, (int, float)):
        inc = freq * k
        for i in range(n):
            out[i] = s(ph)
            ph += inc
    else:
        for i in range(n):
            out[i] = s(ph)
            ph += freq[i] * k
    return out


def fm(freq, n, ratio, index):
    """Two-operator FM; index is a number or a per-sample list."""
    out = zeros(n)
    s = math.sin
    k = TAU / SR
    pc = pm = 0.0
    fl = not isinstance(freq, (int, float))
    il = not isinstance(index, (int, float))
    for i in range(n):
        f = freq[i] if fl else freq
        ix = index[i] if il else index
        out[i] = s(pc + ix * s(pm))
        pc += f * k
        pm += f * ratio * k
        if pc > 1e4:
            pc -= 1591 * TAU
        if pm > 1e4:
            pm -= 1591 * TAU
    return out


def partials(f, dur, parts, rng=None, attack=0.0015):
    """Sum of exponentially decaying sines: parts = [(ratio, amp, tau seconds)]."""
    n = ns(dur)
    out = zeros(n)
    s = math.sin
    for ratio, amp, tau in parts:
        fr = f * ratio
        if fr > 0.46 * SR:
            continue
        d = math.exp(-1.0 / (tau * SR))
        v = amp
        ph = rng.random() * TAU if rng else 0.0
        inc = TAU * fr / SR
        for i in range(n):
            out[i] += v * s(ph)
            ph += inc
            v *= d
    na = max(1, ns(attack))
    for i in range(min(na, n)):
        out[i] *= i / na
    return fade_end(out)


# ---------------------------------------------------------------- filters and effects

def svf(x, fc, q=0.707, mode='lp', block=16):
    """State-variable filter (trapezoidal); fc may be a per-sample list. 'bp' has unity peak gain."""
    n = len(x)
    out = zeros(n)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    const = isinstance(fc, (int, float))
    md = {'lp': 0, 'bp': 1, 'hp': 2}[mode]

    def coefs(f):
        f = min(max(f, 10.0), SR * 0.48)
        g = math.tan(math.pi * f / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        return a1, g * a1, g * g * a1

    if const:
        a1, a2, a3 = coefs(fc)
    for b in range(0, n, block):
        if not const:
            a1, a2, a3 = coefs(fc[b])
        for i in range(b, min(n, b + block)):
            xi = x[i]
            v3 = xi - ic2
            v1 = a1 * ic1 + a2 * v3
            v2 = ic2 + a2 * ic1 + a3 * v3
            ic1 = 2 * v1 - ic1
            ic2 = 2 * v2 - ic2
            if md == 0:
                out[i] = v2
            elif md == 1:
                out[i] = k * v1
            else:
                out[i] = xi - k * v1 - v2
    return out


def lp1(x, fc):
    a = math.exp(-TAU * fc / SR)
    b = 1.0 - a
    y = 0.0
    out = zeros(len(x))
    for i, v in enumerate(x):
        y = b * v + a * y
        out[i] = y
    return out


def hp1(x, fc):
    return [a - b for a, b in zip(x, lp1(x, fc))]


COMBS = (557, 593, 641, 677, 709, 743)
ALLPASSES = (277, 219, 173)


def _comb(x, d, fb, damp):
    n = len(x)
    out = zeros(n)
    buf = zeros(d)
    j = 0
    s = 0.0
    d1 = 1.0 - damp
    for i in range(n):
        y = buf[j]
        s = y * d1 + s * damp
        buf[j] = x[i] + s * fb
        out[i] = y
        j += 1
        if j == d:
            j = 0
    return out


def _allpass(x, d, g=0.5):
    n = len(x)
    out = zeros(n)
    buf = zeros(d)
    j = 0
    for i in range(n):
        b = buf[j]
        out[i] = b - x[i]
        buf[j] = x[i] + b * g
        j += 1
        if j == d:
            j = 0
    return out


def reverb(x, size=0.84, damp=0.3, room=1.0, pre=0.0):
    """Schroeder/Freeverb-style hall; returns the wet signal only, same length as x."""
    if pre > 0:
        x = zeros(ns(pre)) + list(x[:len(x) - ns(pre)])
    acc = zeros(len(x))
    for d in COMBS:
        add(acc, _comb(x, max(8, int(d * room)), size, damp))
    for d in ALLPASSES:
        acc = _allpass(acc, max(4, int(d * room)))
    g = math.sqrt((1 - size * size) / len(COMBS))
    return [v * g for v in acc]


def wet(x, amount, size=0.84, damp=0.3, room=1.0, pre=0.0):
    r = reverb(x, size, damp, room, pre)
    return [a + amount * b for a, b in zip(x, r)]


def echo(x, delay, fb, mix):
    d = ns(delay)
    y = list(x)
    for i in range(d, len(y)):
        y[i] += y[i - d] * fb
    return [a + mix * (b - a) for a, b in zip(x, y)]


def loop_fx(x, fn):
    """Runs a stateful effect over two laps and keeps the second, so its tail wraps seamlessly."""
    n = len(x)
    return fn(list(x) + list(x))[n:]


# ---------------------------------------------------------------- notes

_NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(name):
    v = _NOTE[name[0]]
    i = 1
    while i < len(name) and name[i] in '#b':
        v += 1 if name[i] == '#' else -1
        i += 1
    return v + 12 * (int(name[i:]) + 1)


def mtof(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def hz(name):
    return mtof(midi(name))


def score(text):
    """'D5:1 F#5:0.5 r:1' -> [(midi or None, beats)]."""
    out = []
    for tok in text.split():
        name, beats = tok.split(':')
        out.append((None if name == 'r' else midi(name), float(beats)))
    return out


# ---------------------------------------------------------------- building blocks

def noise_burst(rng, dur, fc, q, mode, tau, attack=0.001, delay=0.0):
    n = ns(dur)
    return mul(svf(white(n, rng), fc, q, mode), decay_env(n, tau, attack, delay))


def thud(dur, f_hi, f_lo, sweep, tau, rng=None, noise_lp=0.0):
    """Pitch-dropping sine body with an optional low noise slap: drums, blocks, booms."""
    n = ns(dur)
    f = ramp([(0, f_hi), (sweep, f_lo), (dur, f_lo * 0.9)], n, exp=True)
    body = mul(sine(f, n), decay_env(n, tau, 0.001))
    if rng and noise_lp:
        slap = mul(svf(white(n, rng), noise_lp, 0.7, 'lp'), decay_env(n, tau * 0.4, 0.0005))
        add(body, norm(slap), 0, 0.45)
    return norm(body)


def grains(out, rng, t0, t1, count, fmin, fmax, gain, tau=(0.002, 0.008)):
    """Scatters tiny filtered-noise ticks (debris, gravel, crackle), denser at the start."""
    span = t1 - t0
    for _ in range(count):
        u = rng.random() ** 1.7
        t = t0 + span * u
        g = gain * (0.35 + 0.65 * rng.random()) * (1.0 - 0.75 * u)
        tt = tau[0] + (tau[1] - tau[0]) * rng.random()
        m = ns(tt * 6) + 8
        fc = fmin * (fmax / fmin) ** rng.random()
        tick = svf(mul(white(m, rng), decay_env(m, tt, 0.0004)), fc, 1.4, 'bp')
        add(out, norm(tick), ns(t), g)
    return out


def pings(out, rng, t0, t1, count, fmin, fmax, gain, tau=(0.05, 0.2)):
    """Scatters small glassy pings (two inharmonic partials): ice, sparkle."""
    span = t1 - t0
    for _ in range(count):
        u = rng.random() ** 1.5
        f = fmin * (fmax / fmin) ** rng.random()
        tt = tau[0] + (tau[1] - tau[0]) * rng.random()
        p = partials(f, tt * 5, [(1.0, 1.0, tt), (2.41, 0.35, tt * 0.5)], rng, 0.001)
        add(out, p, ns(t0 + span * u), gain * (0.4 + 0.6 * rng.random()) * (1 - 0.6 * u))
    return out


VOWELS = {
    'a': (730, 1090, 2440, 3400),
    'o': (570, 840, 2410, 3300),
    'u': (300, 870, 2240, 3300),
    'e': (530, 1840, 2480, 3500),
    'i': (270, 2290, 3010, 3700),
    'ae': (660, 1720, 2410, 3400),
}
F_Q = (5.5, 7.0, 9.0, 10.0)
F_GAIN = (1.0, 0.62, 0.3, 0.16)


def creature(rng, dur, f0, vowels, fscale=1.0, amp=None, growl=0.3, grate=35.0,
             jitter=0.03, sub=0.0, breath=0.15, drive=2.0, roll=1.1, vib=(0.0, 0.0), body=0.25):
    """A voice: buzzy glottal source with pitch contour, growl and breath, through moving formants.

    One routine makes monsters, bosses, the wizards' shouts and the crowd's cries; what tells
    them apart is the pitch contour, the vocal-tract size (fscale), the roughness and the drive.
    """
    n = ns(dur)
    base = ramp(f0, n, exp=True)
    jit = smooth_noise(n, 16, rng)
    vr, vd = vib
    s = math.sin
    freq = [b * (1 + jitter * j + vd * s(TAU * vr * i / SR))
            for i, (b, j) in enumerate(zip(base, jit))]
    fmax = max(freq)
    src = osc(freq, n, saw_amps(fmax, roll), rng.random())
    if sub > 0:
        add(src, osc([f * 0.5 for f in freq], n, saw_amps(fmax * 0.5, roll + 0.2)), 0, sub)
    src = norm(src)
    if breath > 0:
        nz = white(n, rng)
        exc = [a + breath * z for a, z in zip(src, nz)]
    else:
        exc = src
    y = zeros(n)
    for k in range(4):
        fc = ramp([(t, VOWELS[v][k] * fscale) for t, v in vowels], n)
        add(y, svf(exc, fc, F_Q[k], 'bp'), 0, F_GAIN[k])
    if body > 0:
        add(y, norm(lp1(src, 320 * fscale)), 0, body * max((abs(v) for v in y), default=1))
    # Distort first, then shape: the growl's flutter and the envelope must survive the drive.
    y = sat(y, drive)
    env = ramp(amp or [(0, 0), (0.06, 1), (dur * 0.75, 0.8), (dur, 0)], n)
    if growl > 0:
        gj = smooth_noise(n, 6, rng)
        ph = 0.0
        k = TAU / SR
        for i in range(n):
            env[i] *= 1.0 - growl * (0.5 + 0.5 * s(ph))
            ph += grate * (1 + 0.35 * gj[i]) * k
    return mul(y, env)


def brass(rng, f0, dur, amp_pts, bright=1.0, vib=0.004, scoop=0.06):
    """Lip-buzzed horn: saw through a lowpass that opens with loudness, scooping up into pitch."""
    n = ns(dur)
    a = ramp(amp_pts, n)
    pitch = ramp([(0, f0 * (1 - scoop)), (0.14, f0), (dur * 0.8, f0), (dur, f0 * 0.985)], n, True)
    drift = smooth_noise(n, 3, rng)
    vd = ramp([(0, 0), (0.45, 0), (1.1, vib)], n)
    s = math.sin
    freq = [p * (1 + 0.0025 * d + v * s(TAU * 4.7 * i / SR))
            for i, (p, d, v) in enumerate(zip(pitch, drift, vd))]
    src = osc(freq, n, saw_amps(max(freq)), rng.random())
    cutoff = [f0 * 1.2 + f0 * 13 * bright * (v ** 1.8) for v in a]
    y = svf(src, cutoff, 1.1, 'lp')
    return mul(y, a)


def trumpet(f, dur, vel=1.0):
    """FM trumpet (1:1, index rising with loudness): bright and brassy for the fanfare."""
    rel = min(0.16, 0.02 + 0.25 * dur)
    n = ns(dur + rel + 0.02)
    if dur > 0.15:
        env = ramp([(0, 0), (0.025, 1.0), (0.09, 0.8), (dur, 0.75), (dur + rel, 0)], n)
    else:
        env = ramp([(0, 0), (0.018, 1.0), (dur, 0.85), (dur + rel, 0)], n)
    vd = ramp([(0, 0), (0.3, 0), (0.7, 0.005)], n)
    s = math.sin
    freq = [f * (1 - 0.03 * math.exp(-i / (0.025 * SR)) + v * s(TAU * 5.6 * i / SR))
            for i, v in enumerate(vd)]
    idx = [0.6 + 3.0 * e * vel for e in env]
    y = mul(fm(freq, n, 1.0, idx), env)
    return svf(y, 5200, 0.7, 'lp')


def glock(f, dur, tau=0.6, rng=None):
    return partials(f, dur, [(1.0, 1.0, tau), (2.756, 0.38, tau * 0.3),
                             (5.404, 0.16, tau * 0.12), (8.933, 0.06, tau * 0.06)], rng)


def bell(f, dur, tau=2.0, rng=None):
    """Church-bell partials (hum, prime, minor-third tierce ...): for tolls."""
    return partials(f, dur, [(0.5, 0.6, tau), (1.0, 1.0, tau * 0.7), (1.19, 0.55, tau * 0.55),
                             (1.5, 0.3, tau * 0.45), (2.0, 0.35, tau * 0.33),
                             (2.51, 0.2, tau * 0.25), (3.01, 0.12, tau * 0.18)], rng, 0.002)


def icy_cluster(rng, dur, freqs, tau, glide=-0.04):
    """Detuned high sines beating against each other, slowly sinking: a frosty shimmer."""
    n = ns(dur)
    out = zeros(n)
    g = ramp([(0, 1.0), (dur, 1.0 + glide)], n)
    for f in freqs:
        for det in (-3.0, 2.5):
            add(out, sine([(f + det) * v for v in g], n, rng.random() * TAU), 0, 1.0)
    return mul(out, decay_env(n, tau, 0.02))


def fire_roar(rng, dur, cut_pts, amp_pts, flicker=0.35, crackle=40):
    """Broadband roar with a moving lowpass, flickering loudness and crackles."""
    n = ns(dur)
    nz = white(n, rng)
    roar = svf(nz, ramp(cut_pts, n, exp=True), 0.9, 'lp')
    fl = smooth_noise(n, 13, rng)
    a = ramp(amp_pts, n)
    roar = norm([r * e * (1 + flicker * f) for r, e, f in zip(roar, a, fl)])
    cr = grains(zeros(n), rng, 0.03, dur * 0.9, crackle, 1800, 7000, 1.0, (0.0008, 0.003))
    add(roar, mul(cr, a), 0, 0.35)
    return roar


def finish_shot(x, fade_in=0.003, fade_out=0.05):
    """Removes DC, normalises and fades both ends to silence so a one-shot never clicks."""
    x = norm(hp1(x, 20), PEAK)
    n = len(x)
    fi = max(1, ns(fade_in))
    fo = max(1, ns(fade_out))
    for i in range(min(fi, n)):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return x


def finish_loop(x):
    m = sum(x) / len(x)
    return norm([v - m for v in x], PEAK)


# ---------------------------------------------------------------- music instruments
# Notes are cached: a loop repeats the same pitches many times.

@lru_cache(maxsize=None)
def flute_note(m, dur, dark=False):
    f = mtof(m)
    rel = 0.22
    n = ns(dur + rel)
    rng = random.Random('flute:%d:%.4f' % (m, dur))
    env = ramp([(0, 0), (0.045, 1.0), (0.11, 0.85), (max(dur, 0.12), 0.78), (dur + rel, 0)], n)
    vd = ramp([(0, 0), (0.25, 0), (0.6, 0.0045)], n)
    s = math.sin
    freq = [f * (1 + v * s(TAU * 5.2 * i / SR)) for i, v in enumerate(vd)]
    amps = (1, 0.4, 0.22, 0.12, 0.07, 0.04) if dark else (1, 0.22, 0.08, 0.035)
    tone = osc(freq, n, amps)
    chiff = decay_env(n, 0.025, 0.003)
    br = norm(svf(white(n, rng), min(2.3 * f, 9000), 1.2, 'bp'))
    y = [t * e + b * (0.04 * e + 0.35 * c) for t, e, b, c in zip(tone, env, br, chiff)]
    if dark:
        y = svf(y, 4 * f, 0.7, 'lp')
    return tuple(y)


@lru_cache(maxsize=None)
def bowed_note(m, dur):
    """A low fiddle-like voice: two detuned saws, slow bow attack, late vibrato."""
    f = mtof(m)
    rel = 0.4
    n = ns(dur + rel)
    env = ramp([(0, 0), (0.2, 0.9), (max(dur, 0.25), 1.0), (dur + rel, 0)], n)
    vd = ramp([(0, 0), (0.3, 0), (0.8, 0.006)], n)
    s = math.sin
    out = zeros(n)
    for det, ph in ((1.0, 0.0), (1.004, 0.37)):
        freq = [f * det * (1 + v * s(TAU * 4.9 * i / SR + ph)) for i, v in enumerate(vd)]
        add(out, osc(freq, n, saw_amps(f * 1.01, 1.3), ph), 0, 0.5)
    y = svf(out, [f * 2.5 + f * 4 * e for e in env], 0.8, 'lp')
    return tuple(mul(y, env))


@lru_cache(maxsize=None)
def pluck_note(m, dur=1.8, pos=0.22, tau=1.3, bright=1.0):
    """Harp/lute string: harmonics set by the plucking point, high ones dying first."""
    f = mtof(m)
    n = ns(dur)
    out = zeros(n)
    s = math.sin
    t_base = tau * (220.0 / f) ** 0.25
    for k in range(1, 14):
        fk = f * k
        if fk > 9000:
            break
        a = abs(s(k * math.pi * pos)) / k ** (1.35 - 0.3 * bright)
        if a < 1e-3:
            continue
        tk = t_base / (1 + 0.8 * (k - 1) / bright)
        d = math.exp(-1.0 / (tk * SR))
        v = a
        ph = 0.0
        inc = TAU * fk / SR
        for i in range(n):
            out[i] += v * s(ph)
            ph += inc
            v *= d
    na = ns(0.002)
    for i in range(na):
        out[i] *= i / na
    nf = ns(0.05)
    for i in range(nf):
        out[n - 1 - i] *= i / nf
    return tuple(out)


@lru_cache(maxsize=None)
def pad_chord(ms, dur, cutoff=1100, att=0.7, rel=1.0, seed=0):
    rng = random.Random('pad:%s:%d' % (ms, seed))
    n = ns(dur + rel)
    out = zeros(n)
    for m in ms:
        f = mtof(m)
        for det in (-0.0045, 0.0, 0.005):
            add(out, osc(f * (1 + det), n, saw_amps(f * 1.01, 1.5), rng.random()), 0, 1.0 / len(ms))
    y = svf(out, cutoff, 0.6, 'lp')
    env = ramp([(0, 0), (att, 1.0), (dur, 0.85), (dur + rel, 0)], n)
    return tuple(mul(y, env))


@lru_cache(maxsize=None)
def choir_chord(ms, dur, seed=0):
    """Raw 'ooh' choir source: vibrating saws per voice; formants are applied on the whole stem."""
    rng = random.Random('choir:%s:%d' % (ms, seed))
    n = ns(dur + 1.2)
    out = zeros(n)
    s = math.sin
    for m in ms:
        f = mtof(m)
        for _ in range(3):
            vr = 4.5 + rng.random()
            ph = rng.random() * TAU
            det = 1 + rng.uniform(-0.004, 0.004)
            freq = [f * det * (1 + 0.005 * s(TAU * vr * i / SR + ph)) for i in range(n)]
            add(out, osc(freq, n, saw_amps(f * 1.02, 1.2), rng.random()), 0, 1.0 / len(ms))
    env = ramp([(0, 0), (0.9, 1.0), (dur, 0.9), (dur + 1.2, 0)], n)
    return tuple(mul(out, env))


@lru_cache(maxsize=None)
def drum(kind, seed=0):
    rng = random.Random('drum:%s:%d' % (kind, seed))
    if kind == 'frame':
        return tuple(thud(0.45, 190, 92, 0.03, 0.15, rng, 1000))
    if kind == 'low':
        return tuple(thud(0.8, 110, 55, 0.06, 0.28, rng, 300))
    if kind == 'timpani':
        f = hz('D2')
        body = partials(f, 2.4, [(1, 1, 1.1), (1.504, 0.5, 0.8), (1.742, 0.25, 0.6),
                                 (2.0, 0.25, 0.5), (2.245, 0.12, 0.4)], rng, 0.003)
        add(body, norm(noise_burst(rng, 0.3, 280, 0.7, 'lp', 0.035)), 0, 0.5)
        return tuple(norm(body))
    n = ns(0.25)
    if kind == 'shaker':
        env = ramp([(0, 0), (0.012, 1), (0.03, 0.5), (0.09, 0)], n)
        return tuple(norm(mul(svf(white(n, rng), 6500, 0.8, 'hp'), env)))
    if kind == 'tambourine':
        shake = mul(svf(white(n, rng), 5500, 0.8, 'hp'), decay_env(n, 0.06, 0.002))
        jing = partials(1.0, 0.25, [(5230, 1, 0.07), (6870, 0.8, 0.06), (7790, 0.6, 0.05),
                                    (9040, 0.4, 0.04)], rng)
        return tuple(norm([a + 0.5 * b for a, b in zip(norm(shake), norm(jing))]))
    raise ValueError(kind)


class Loop:
    """A music loop assembled on a circular timeline, so every tail wraps back to the start."""

    def __init__(self, bpm, beats_per_bar, bars, rng):
        self.spb = SR * 60.0 / bpm
        self.bpb = beats_per_bar
        self.n = int(round(self.spb * beats_per_bar * bars))
        self.bars = bars
        self.stems = {}
        self.rng = rng

    def secs(self, beats):
        return beats * self.spb / SR

    def stem(self, name):
        return self.stems.setdefault(name, zeros(self.n))

    def put(self, name, sig, beat, gain=1.0, humanise=0.004):
        at = int(round(beat * self.spb))
        if humanise:
            at += int(self.rng.gauss(0, humanise) * SR)
        add_wrap(self.stem(name), sig, at, gain)

    def melody(self, name, text, inst, gain=1.0, start=0.0, legato=0.92):
        beat = start
        notes = score(text)
        for m, beats in notes:
            if m is not None:
                vel = gain * (0.85 + 0.15 * self.rng.random())
                self.put(name, inst(m, round(self.secs(beats) * legato, 4)), beat, vel)
            beat += beats
        assert abs(beat - start - self.bars * self.bpb) < 1e-6, (name, beat)

    def periodic_hz(self, f):
        """Nearest frequency with a whole number of cycles per loop: drones then join seamlessly."""
        step = SR / self.n
        return round(f / step) * step

    def mix(self, gains, sends, amount, size=0.85, damp=0.35):
        out = zeros(self.n)
        send = zeros(self.n)
        for name, sig in self.stems.items():
            g = gains.get(name, 1.0)
            add(out, norm(sig), 0, g)
            if sends.get(name):
                add(send, norm(sig), 0, g * sends[name])
        rev = loop_fx(send, lambda s: reverb(s, size, damp))
        add(out, rev, 0, amount)
        return finish_loop(out)
