#!/usr/bin/env python3
"""What the player is told about damaged or unusable data, shown with the real program: under Xvfb
the game starts on a data folder prepared for each case, and the window is taken once the map's
notice stands. A first run's story is tapped where village 1 lies under it: the story goes on. A
last case plays village 1 without defending it: the report after the defeat,
over a lower panel whose buttons have gone dull.

    python3 tools/fault_notices.py [OUTPUT_FOLDER] [DISPLAY] [BINARY]

Needs Xvfb, xdotool and ImageMagick's import (apt-get install xvfb xdotool imagemagick).
Standard library only."""
import atexit, os, shutil, subprocess, sys, tempfile, time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/orvel-fault-notices")
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":120"
BINARY = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, "build/default/orvel")
os.makedirs(OUT, exist_ok=True)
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


def crypt(s): return ''.join(chr(ord(c) ^ 0x1F) for c in s)


def records(*lines): return "\n".join(crypt(r) for r in lines) + "\n"


def player(language):
    """A player past the story and the difficulty question, in a language."""
    return {"SaveData.art": records("achievedLocationStatic 0", "achievedSubLocationStatic 1",
                                    "firstEverLoadIsDone True"),
            "PrefData.art": records(f"language {language}"),
            "Settings.art": records("difficulty 0", "difficultyChosen True", "difficultyHint False")}


procs.append(subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "900x1000x24", "-nolisten", "tcp"]))
time.sleep(1.5)


def run(name, files, folders=(), seconds=3.0, act=None):
    xdg = tempfile.mkdtemp(prefix="orvel-notice-")
    data = os.path.join(xdg, "Orvel", "Orvel")
    os.makedirs(data)
    for f in folders:
        os.makedirs(os.path.join(data, f))
    for f, body in files.items():
        with open(os.path.join(data, f), "wb") as out:
            out.write(body.encode("utf-8") if isinstance(body, str) else body)
    env = dict(os.environ, DISPLAY=DISPLAY, XDG_DATA_HOME=xdg, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    proc = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    wid = None
    for _ in range(300):
        time.sleep(0.1)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Orvel"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            wid = found[0]
            break
    if not wid:
        sys.exit(f"{name}: the game's window never showed")
    time.sleep(seconds)
    if act:
        act(env, wid)
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-window", wid, path], env=env, check=True)
    proc.terminate()
    _, err = proc.communicate(timeout=10)
    print(f"{name}: {path}\n  stderr: {err.strip()}")
    print("  folder:", sorted(os.listdir(data)))
    shutil.rmtree(xdg, ignore_errors=True)


def tap_village_1(env, wid):
    geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env, capture_output=True,
                         text=True).stdout
    g = dict(line.split("=") for line in geo.split())
    x, y, w, h = (int(g[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    # Village 1 stands at world (-4.6, 13) of the 24 x 52 map.
    wx, wy = x + (-4.6 + 12) / 24 * w, y + (52 - 13.0) / 52 * h
    subprocess.run(["xdotool", "mousemove", str(int(wx)), str(int(wy)), "click", "1"], env=env, check=True)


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
