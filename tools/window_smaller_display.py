#!/usr/bin/env python3
"""A window placed on a large display, restored on a smaller one, shown with the real program:
under Xvfb with openbox (for a title bar and borders), the game starts on a 1366 x 768 display
with a placement saved on 1920 x 1080 (448 x 972 inside, near the top), and the whole screen is
taken once the window stands: title bar and lower buttons must both be on it.

    python3 tools/window_smaller_display.py [OUTPUT_PNG] [DISPLAY] [BINARY]

Needs Xvfb, openbox, xdotool, xwininfo and ImageMagick's import (apt-get install xvfb openbox
xdotool x11-utils imagemagick). Standard library only. Prints the frame's rectangle."""
import os, re, subprocess, sys, time

import windowkit as wk

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/orvel-window-1366x768.png")
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":121"
BINARY = sys.argv[3] if len(sys.argv) > 3 else wk.GAME
XDG = wk.scratch("orvel-window-")
DATA = wk.data_folder(XDG)


def write(name, records):
    wk.write_records(os.path.join(DATA, name), records)


# A player past the story with a window placed on a 1920 x 1080 display.
write("SaveData.art", ["achievedLocationStatic 0", "achievedSubLocationStatic 0", "firstEverLoadIsDone True"])
write("PrefData.art", ["language 0"])
write("Settings.art", ["difficulty 0", "difficultyChosen True", "difficultyHint False", "windowX 736",
                       "windowY 34", "windowWidth 448", "windowHeight 972", "windowFullScreen False"])

ENV = wk.window_env(DISPLAY, XDG)


def sh(*args):
    return wk.sh(*args, env=ENV)


wk.start_display(DISPLAY, "1366x768")
wk.keep(subprocess.Popen(["openbox"], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
time.sleep(1.5)
wk.keep(subprocess.Popen([BINARY], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
wid = wk.find_window(ENV)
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
