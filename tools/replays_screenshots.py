#!/usr/bin/env python3
"""The replays in the real program's window: under Xvfb (no window manager, so the window stands
where its saved placement says), driven by xdotool, each screen taken with ImageMagick's import:

    python3 tools/replays_screenshots.py [OUTPUT_FOLDER] [DISPLAY]

The lab's bot plays a few battles into the data folder (their replays fill the list) and a last
one into its first wave's pause; the window continues that battle and nobody plays on, at x3,
until the castle falls: the report with Watch replay. Watch replay, x3: the replay with its
controls and progress bar. Exit, the map's Replays button, a star: the Replays list; then the
same list in Russian and in Spanish.
Needs Xvfb, xdotool, import and a built build/default (orvel and orvel-lab). Standard library only."""
import os, sys, time

import windowkit as wk

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(wk.ROOT, "docs/screenshots/replays"))
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":126"
os.makedirs(OUT, exist_ok=True)
W, H = 448, 972
# Canvas points (1080 x 2340, y up) of what the tool presses.
CONTINUE = (540, 271)
WATCH = (540, 190)
SPEED = (235, 2190)
EXIT = (960, 2190)
REPLAYS = (925, 191)
STAR = (890, 1915)


def wait_for(check, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if check():
            return True
        time.sleep(0.5)
    return False


env = wk.start_display(DISPLAY, "1100x1100")
xdg = wk.scratch("orvel-replays-")
data = wk.data_folder(xdg)
lab_env = dict(env, SDL_VIDEODRIVER="offscreen")
for sub, seed, difficulty in ((0, 3, "classic"), (1, 6, "relaxed"), (2, 7, "classic"), (0, 4, "relaxed")):
    wk.sh(wk.LAB, "play", "--sub", str(sub), "--seed", str(seed), "--difficulty", difficulty, "--data-dir", data,
          env=lab_env)
wk.sh(wk.LAB, "play", "--sub", "2", "--seed", "1", "--bot", "beginner", "--stop-after-wave", "1", "--data-dir", data,
      env=lab_env)


def player(language):
    wk.write_player(data, progress=3, language=language,
                    settings=("windowX 0", "windowY 0", f"windowWidth {W}", f"windowHeight {H}",
                              "windowFullScreen False"))


def replays():
    folder = os.path.join(data, "Replays")
    return sorted(n for n in os.listdir(folder) if n.endswith(".orvr")) if os.path.isdir(folder) else []


player(0)
before = len(replays())
g = wk.Game(env, xdg, OUT, W, H)
g.click(*CONTINUE, wait=3.0)
g.key("3", wait=0.5)
# The battle's replay is written as it ends; the report comes up a moment later.
if not wait_for(lambda: len(replays()) > before, 900):
    sys.exit("the battle did not end")
time.sleep(6.0)
g.shot("01-report-watch-replay")
g.click(*WATCH, wait=2.0)
g.click(*SPEED, wait=0.4)
g.click(*SPEED, wait=4.0)
g.shot("02-replay-x3-controls-progress")
g.click(*EXIT, wait=3.0)
g.click(*REPLAYS, wait=1.5)
g.click(*STAR, wait=1.0)
g.shot("03-replays-list")
g.quit()

for language, name in ((1, "ru"), (2, "es")):
    player(language)
    g = wk.Game(env, xdg, OUT, W, H)
    g.click(*REPLAYS, wait=1.5)
    g.shot(f"04-replays-list-{name}")
    g.quit()
