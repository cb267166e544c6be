#!/usr/bin/env python3
"""A window placed on a large display, restored on a smaller one, shown with the real program:
under Xvfb with openbox (for a title bar and borders), the game starts on a 1366 x 768 display
with a placement saved on 1920 x 1080 (448 x 972 inside, near the top), and the whole screen is
taken once the window stands: title bar and lower buttons must both be on it.

    python3 tools/window_smaller_display.py [OUTPUT_PNG] [DISPLAY] [BINARY]

Needs Xvfb, openbox, xdotool, xwininfo and ImageMagick's import (apt-get install xvfb openbox
xdotool x11-utils imagemagick). Standard library only. Prints the frame's rectangle."""
import atexit, os, re, shutil, subprocess, sys, tempfile, time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/orvel-window-1366x768.png")
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":121"
BINARY = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, "build/default/orvel")
XDG = tempfile.mkdtemp(prefix="orvel-window-")
DATA = os.path.join(XDG, "Orvel", "Orvel")
os.makedirs(DATA)


def crypt(s): return ''.join(chr(ord(c) ^ 0x1F) for c in s)


def write(name, records):
    open(os.path.join(DATA, name), "w").write("\n".join(crypt(r) for r in records) + "\n")


# A player past the story with a window placed on a 1920 x 1080 display.
write("SaveData.art", ["achievedLocationStatic 0", "achievedSubLocationStatic 0", "firstEverLoadIsDone True"])
write("PrefData.art", ["language 0"])
write("Settings.art", ["difficulty 0", "difficultyChosen True", "difficultyHint False", "windowX 736",
                       "windowY 34", "windowWidth 448", "windowHeight 972", "windowFullScreen False"])

ENV = dict(os.environ, DISPLAY=DISPLAY, XDG_DATA_HOME=XDG, SDL_AUDIODRIVER="dummy")
ENV.pop("SDL_VIDEODRIVER", None)
procs = []


@atexit.register
def stop():
    for p in reversed(procs):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    shutil.rmtree(XDG, ignore_errors=True)


def sh(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True, env=ENV).stdout


procs.append(subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1366x768x24", "-nolisten", "tcp"], env=ENV))
time.sleep(1.5)
procs.append(subprocess.Popen(["openbox"], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
time.sleep(1.5)
procs.append(subprocess.Popen([BINARY], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
wid = None
for _ in range(300):
    time.sleep(0.1)
    try:
        ids = sh("xdotool", "search", "--onlyvisible", "--name", "Orvel").split()
    except subprocess.CalledProcessError:
        continue
    if ids:
        wid = ids[0]
        break
if not wid:
    sys.exit("the game's window never showed")
time.sleep(3)
info = sh("xwininfo", "-id", wid)
g = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", info)}
left, right, top, bottom = (int(v) for v in re.findall(r"-?\d+", sh("xprop", "-id", wid, "_NET_FRAME_EXTENTS").split("=")[-1]))
x, y, w, h = g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"], g["Height"]
print(f"inside {w}x{h} at {x},{y}; frame from {x - left},{y - top} to {x + w + right},{y + h + bottom} "
      f"(title bar {top}, borders {left}/{right}/{bottom}) on 1366x768")
sh("import", "-window", "root", OUT)
print(OUT)
