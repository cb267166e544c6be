#!/usr/bin/env python3
"""What the player is told about damaged or unusable data, shown with the real program: under Xvfb
the game starts on a data folder prepared for each case, and the window is taken once the map's
notice stands. A first run's story is tapped where village 1 lies under it: the story goes on. A
last case plays village 1 without defending it: the report after the defeat,
over a lower panel whose buttons have gone dull.

    python3 tools/fault_notices.py [OUTPUT_FOLDER] [DISPLAY] [BINARY]

Needs Xvfb, xdotool and ImageMagick's import (apt-get install xvfb xdotool imagemagick).
Standard library only."""
import os, subprocess, sys, time

import windowkit as wk

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/orvel-fault-notices")
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":120"
BINARY = sys.argv[3] if len(sys.argv) > 3 else wk.GAME
os.makedirs(OUT, exist_ok=True)


def player(language):
    """A player past the story and the difficulty question, in a language."""
    return wk.player_files(progress=1, language=language)


wk.start_display(DISPLAY, "900x1000")


def run(name, files, folders=(), seconds=3.0, act=None):
    xdg = wk.scratch("orvel-notice-")
    data = wk.data_folder(xdg)
    for f in folders:
        os.makedirs(os.path.join(data, f))
    for f, body in files.items():
        with open(os.path.join(data, f), "wb") as out:
            out.write(body.encode("utf-8") if isinstance(body, str) else body)
    env = wk.window_env(DISPLAY, xdg)
    proc = wk.keep(subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True))
    wid = wk.find_window(env)
    if not wid:
        sys.exit(f"{name}: the game's window never showed")
    time.sleep(seconds)
    if act:
        act(env, wid)
    path = os.path.join(OUT, name + ".png")
    wk.shot(env, wid, path)
    proc.terminate()
    _, err = proc.communicate(timeout=10)
    print(f"{name}: {path}\n  stderr: {err.strip()}")
    print("  folder:", sorted(os.listdir(data)))


def tap_village_1(env, wid):
    x, y, w, h = wk.geometry(env, wid)
    # Village 1 stands at world (-4.6, 13) of the 24 x 52 map.
    wx, wy = x + (-4.6 + 12) / 24 * w, y + (52 - 13.0) / 52 * h
    wk.click(env, wx, wy)


def on_the_story(env, wid):
    tap_village_1(env, wid)
    time.sleep(2.0)  # the next picture has faded in; no battle started


def lose_village_1(env, wid):
    tap_village_1(env, wid)
    time.sleep(40)  # no hero summoned: the monsters burn a fire wall in about 28 s; the report follows


run("notice-lock-not-taken-en", player(0), folders=["orvel.lock"])
run("notice-damaged-save-file-ru", dict(player(1), **{"SaveData.art": b""}))
run("notice-checkpoint-moved-aside-es", dict(player(2), **{"Checkpoint.json": "{\"format\": \"orvel-battle"}))
run("notice-checkpoint-left-as-it-is-en", dict(player(0), **{"Checkpoint.json": "{\"format\": \"orvel-battle"}),
    folders=["Checkpoint.json.bad/kept"])
run("story-tap-on-village-1-en", {}, act=on_the_story)
if "--no-battle" not in sys.argv:
    run("report-over-dull-lower-panel-en", player(0), act=lose_village_1, seconds=1.0)
