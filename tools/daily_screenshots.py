#!/usr/bin/env python3
"""The daily battle shown with the real program in a window: under Xvfb, driven by xdotool clicks
and keys, with earlier days set up by the lab's bot on the same data folder. Makes
docs/screenshots/daily/: the map with the Daily battle button, the report of today's daily battle
with the day's best beside the earlier days (before and after its share card is written), and the
share card PNG the game wrote.

Today is the clock's date (UTC); the earlier days are the three before it.
Needs Xvfb, xdotool and ImageMagick's import and a built build/default (orvel and orvel-lab).
Run from anywhere: python3 tools/daily_screenshots.py [OUT] [DISPLAY]
"""
import atexit
import datetime
import glob
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs/screenshots/daily"))
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":136"
WORK = "/tmp/orvel-daily-screenshots"
XDG = os.path.join(WORK, "xdg")
DATA = os.path.join(XDG, "Orvel", "Orvel")
LAB = os.path.join(ROOT, "build/default/orvel-lab")


def crypt(s): return ''.join(chr(ord(c) ^ 0x1F) for c in s)


def write_progress():
    # The first village won: the map offers the daily battle.
    open(os.path.join(DATA, "SaveData.art"), "w").write("\n".join(crypt(x) for x in [
        "achievedLocationStatic 0", "achievedSubLocationStatic 1", "firstEverLoadIsDone True"]) + "\n")
    open(os.path.join(DATA, "PrefData.art"), "w").write(crypt("language 0") + "\n")
    open(os.path.join(DATA, "Settings.art"), "w").write("\n".join(crypt(x) for x in [
        "difficulty 0", "difficultyChosen True", "difficultyHint False"]) + "\n")


def lab(*args):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([LAB, *args, "--data-dir", DATA], check=True, env=env, stdout=subprocess.DEVNULL)


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(DATA)
os.makedirs(OUT, exist_ok=True)
write_progress()
today = datetime.datetime.now(datetime.timezone.utc).date()
earlier = [(today - datetime.timedelta(days=n)).isoformat() for n in (3, 2, 1)]
# Earlier days: a win (the bot with extra energy), two defeats, one of them tried twice.
lab("play", "--daily", "--date", earlier[0], "--extra-energy", "30000")
lab("play", "--daily", "--date", earlier[1])
lab("play", "--daily", "--date", earlier[2])
lab("play", "--daily", "--date", earlier[2], "--bot", "beginner")

ENV = dict(os.environ, DISPLAY=DISPLAY, XDG_DATA_HOME=XDG, SDL_AUDIODRIVER="dummy")
ENV.pop("SDL_VIDEODRIVER", None)
xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"], env=ENV)
games = []


@atexit.register
def stop_everything():
    for p in games + [xvfb]:
        if p.poll() is None:
            p.kill()
            p.wait()


time.sleep(1.5)


def sh(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, env=ENV).stdout


def start_game():
    p = subprocess.Popen([os.path.join(ROOT, "build/default/orvel")], env=ENV,
                         stdout=open(os.path.join(WORK, "game.log"), "a"), stderr=subprocess.STDOUT)
    games.append(p)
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


def shot(name, wid):
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-window", wid, path], check=True, env=ENV, timeout=20)
    print("screenshot", path, flush=True)


def clicker(X, Y, W, H):
    s = H / 2340.0
    return lambda cx, cy: sh("xdotool", "mousemove", str(int(X + W / 2 + (cx - 540) * s)),
                             str(int(Y + H - cy * s)), "click", "1")


proc, wid, X, Y, W, H = start_game()
click = clicker(X, Y, W, H)
shot("01-map-daily-button", wid)
click(750, 1536)  # the Daily battle button
time.sleep(4.0)
sh("xdotool", "key", "3")  # x3: the idle battle is over within half a minute of game time
# The report stands a moment after the end: its section shows the day's best and earlier days.
time.sleep(18.0)
shot("02-report-daily-results", wid)
click(320, 744)  # Share card
time.sleep(2.0)
shot("03-report-card-saved", wid)
cards = sorted(glob.glob(os.path.join(DATA, "Cards", "*.png")))
if not cards:
    sys.exit("no share card was written")
shutil.copy(cards[-1], os.path.join(OUT, "04-share-card.png"))
print("share card", cards[-1], flush=True)
proc.terminate()
proc.wait()
