#!/usr/bin/env python3
"""Stars, records and the endless battle shown with the real program in a window: under Xvfb,
driven by xdotool clicks and keys, with battles set up by the lab's bot on the same data folder.
Makes docs/screenshots/records/: the map with stars under the villages and the Endless entry,
the village choice, a report with its stars and record marks, an endless battle past wave 30,
and the codex's Records page in Spanish.

Needs Xvfb, xdotool and ImageMagick's import and a built build/default (orvel and orvel-lab).
Run from anywhere: python3 tools/records_screenshots.py [OUT] [DISPLAY]
"""
import os
import shutil
import subprocess
import sys
import time

import windowkit as wk

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs/screenshots/records"))
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":125"
WORK = "/tmp/orvel-records-screenshots"
XDG = os.path.join(WORK, "xdg")
DATA = os.path.join(XDG, "Orvel", "Orvel")
LAB = os.path.join(ROOT, "build/default/orvel-lab")


def write_progress(language):
    wk.write_player(DATA, progress=3, language=language)


def lab(*args):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([LAB, *args, "--data-dir", DATA], check=True, env=env, stdout=subprocess.DEVNULL)


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(DATA)
os.makedirs(OUT, exist_ok=True)
# Records to show: wins in every village (one of them only just), an endless score in each.
lab("play", "--sub", "0", "--seed", "16")
lab("play", "--sub", "1", "--seed", "2", "--extra-energy", "30000")
lab("play", "--sub", "2", "--seed", "2", "--extra-energy", "30000")
for sub in ("0", "2"):
    lab("play", "--endless", "--sub", sub, "--seed", "1", "--difficulty", "classic")
write_progress(0)

ENV = wk.window_env(DISPLAY, XDG)
wk.start_display(DISPLAY, "1200x2000")


def sh(*args):
    return wk.sh(*args, env=ENV)


def start_game():
    p = subprocess.Popen([os.path.join(ROOT, "build/default/orvel")], env=ENV,
                         stdout=open(os.path.join(WORK, "game.log"), "a"), stderr=subprocess.STDOUT)
    wk.keep(p)
    wid = None
    for _ in range(600):
        time.sleep(0.1)
        try:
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


def stop_game(p):
    p.terminate()
    p.wait()
    time.sleep(0.5)


def shot(name, wid):
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-window", wid, path], check=True, env=ENV, timeout=20)
    print("screenshot", path, flush=True)


def clicker(X, Y, W, H):
    s = H / 2340.0
    return lambda cx, cy: sh("xdotool", "mousemove", str(int(X + W / 2 + (cx - 540) * s)),
                             str(int(Y + H - cy * s)), "click", "1")


# 1. The map: stars under the villages, the Endless entry; then its village choice.
proc, wid, X, Y, W, H = start_game()
click = clicker(X, Y, W, H)
shot("01-map-stars-and-endless", wid)
click(540, 1170 + 560)  # the Endless entry
time.sleep(1.0)
shot("02-endless-village-choice", wid)
stop_game(proc)

# 2. The codex's Records page, in Spanish.
write_progress(2)
proc, wid, X, Y, W, H = start_game()
click = clicker(X, Y, W, H)
click(273, 1943)  # the book
time.sleep(0.8)
click(790, 2282)  # the Records tab
time.sleep(0.8)
shot("03-codex-records-spanish", wid)
stop_game(proc)
write_progress(0)

# 3. An endless battle past wave 30: the bot plays it to the pause after wave 30, the window goes on.
lab("play", "--endless", "--sub", "1", "--seed", "3", "--difficulty", "relaxed", "--extra-energy", "200000",
    "--max-minutes", "120", "--stop-after-wave", "30")
proc, wid, X, Y, W, H = start_game()
click = clicker(X, Y, W, H)
click(540, 271)  # Continue the battle
time.sleep(3.0)
sh("xdotool", "key", "space")  # a pause: the preview lists the wave to come
time.sleep(0.8)
shot("04-endless-pause-before-wave-31", wid)
sh("xdotool", "key", "space")
time.sleep(12.0 + 8.0)
shot("05-endless-wave-31", wid)
stop_game(proc)

# 4. A report with stars and record marks: a strong battle from the pause before its final wave.
lab("play", "--sub", "0", "--seed", "3", "--extra-energy", "60000", "--stop-after-wave", "15")
proc, wid, X, Y, W, H = start_game()
click = clicker(X, Y, W, H)
click(540, 271)
time.sleep(3.0)
sh("xdotool", "key", "3")  # ×3
for _ in range(240):
    time.sleep(0.5)
    if not os.path.exists(os.path.join(DATA, "Checkpoint.json")):
        break
time.sleep(2.5 / 3 + 1.0 + 1.5)
shot("06-report-stars-and-records", wid)
stop_game(proc)
