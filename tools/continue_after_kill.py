#!/usr/bin/env python3
"""A battle survives a SIGKILL, shown with the real program in a window: under Xvfb, driven by
xdotool clicks (the mouse is one finger), it plays village 1 into wave 3, kills the program with
SIGKILL during that wave, starts it again on the same data folder, presses Continue on the map
and takes screenshots on the way (the PNGs of docs/screenshots/window-continue-*.png).

    python3 tools/continue_after_kill.py [OUTPUT_FOLDER] [DISPLAY]

Needs Xvfb, xdotool and ImageMagick's import (apt-get install xvfb xdotool imagemagick) and a built
build/default/orvel. Standard library only."""
import os, subprocess, time, json, shutil, signal, sys

import windowkit as wk

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/orvel-continue-after-kill")
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":97"
XDG = os.path.join(OUT, "xdg")
DATA = os.path.join(XDG, "Orvel", "Orvel")
CP = os.path.join(DATA, "Checkpoint.json")

def sh(*args, **kw):
    return wk.sh(*args, env=ENV, **kw)

shutil.rmtree(XDG, ignore_errors=True)
os.makedirs(DATA)
# A player who has seen the story and chosen Classic: the map shows at once.
wk.write_player(DATA, progress=0)
saved_before = {f: open(os.path.join(DATA, f), "rb").read() for f in ("SaveData.art", "PrefData.art")}

ENV = wk.window_env(DISPLAY, XDG)
wk.start_display(DISPLAY, "1200x2000")

def start_game():
    p = subprocess.Popen([os.path.join(ROOT, "build/default/orvel")], env=ENV, stdout=open(os.path.join(OUT, "game.log"), "a"), stderr=subprocess.STDOUT)
    wk.keep(p)
    wid = None
    for _ in range(600):
        time.sleep(0.1)
        try:
            # Only one program runs at a time (the killed one is gone); X may give the new window
            # the old one's id.
            ids = sh("xdotool", "search", "--onlyvisible", "--name", "Orvel").split()
            if ids:
                wid = ids[0]
                break
        except Exception:
            pass
    time.sleep(2.0)
    geo = sh("xdotool", "getwindowgeometry", wid)
    pos = [l for l in geo.splitlines() if "Position" in l][0].split()[1].split(",")
    size = [l for l in geo.splitlines() if "Geometry" in l][0].split()[1].split("x")
    return p, wid, int(pos[0]), int(pos[1]), int(size[0]), int(size[1])

def shot(name, wid):
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-window", wid, path], check=True, env=ENV, timeout=20)
    return path

def click(x, y):
    sh("xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1")

proc, wid, X, Y, W, H = start_game()
print("window", X, Y, W, H, flush=True)
s = H / 2340.0
canvas = lambda cx, cy: (X + W / 2 + (cx - 540) * s, Y + H - cy * s)   # canvas px from the lower left
world_map = lambda wx, wy: (X + (wx + 12) / 24 * W, Y + (52 - wy) / 52 * H)

shot("01-map-start", wid)
click(*world_map(-4.6, 13.0))    # village 1
time.sleep(4.0)
shot("02-battle-start", wid)

def mtime():
    return os.stat(CP).st_mtime_ns if os.path.exists(CP) else None

summon, build, elves = canvas(255, 150), canvas(385, 150), canvas(521 + 122 * 2, 150)
writes = []
last = mtime()
t0 = time.time()
clicking = True
k = 0
while time.time() - t0 < 400:
    # Purchases through wave 1, the pause after it and the start of wave 2; none after that, so
    # that the second pause's screenshot shows what its checkpoint holds.
    buying = not writes or time.time() - writes[0] < 25.0
    if buying and k % 6 == 0:
        click(*summon)
        click(*build)
        if k % 30 == 0:
            click(*elves)
    k += 1
    time.sleep(0.1)
    m = mtime()
    if m is None and last is not None:
        # Removed: the battle was lost before its second pause. The bot of the lab plays better.
        sys.exit("the battle was lost before the pause after wave 2; run again")
    if m != last:
        last = m
        writes.append(time.time())
        print("checkpoint written", len(writes), round(time.time() - t0, 1), flush=True)
        if len(writes) == 1:
            shot("03-pause-after-wave-1", wid)
        if len(writes) == 2:
            before = shot("04-before-pause-after-wave-2", wid)
            shutil.copy(CP, os.path.join(OUT, "checkpoint-after-wave-2.json"))
            break

cp = json.load(open(CP))["battle"]
print("totalWavesLeft", cp["totalWavesLeft"], "energy", cp["energy"], "heroes", len(cp["heroes"]))
time.sleep(12.0 + 6.0)            # the pause runs out, wave 3 comes
during = shot("05-during-wave-3-killed", wid)
os.kill(proc.pid, signal.SIGKILL)
proc.wait()
print("killed with", proc.returncode)
same = open(CP, "rb").read() == open(os.path.join(OUT, "checkpoint-after-wave-2.json"), "rb").read()
print("checkpoint unchanged by the kill:", same)

proc, wid, X, Y, W, H = start_game()
time.sleep(1.0)
shot("06-map-after-restart", wid)
s = H / 2340.0
canvas = lambda cx, cy: (X + W / 2 + (cx - 540) * s, Y + H - cy * s)
click(*canvas(540, 24 + 235 + 12))   # Continue the battle
time.sleep(6.0)
after = shot("07-after-continue", wid)
time.sleep(1.0)
proc.send_signal(signal.SIGTERM)
try:
    proc.wait(timeout=5)
except subprocess.TimeoutExpired:
    proc.kill()
for f, b in saved_before.items():
    print(f, "changed" if open(os.path.join(DATA, f), "rb").read() != b else "unchanged")
print("screenshots in", OUT)
