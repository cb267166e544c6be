#!/usr/bin/env python3
"""Time from launching the game to its first frame on screen, for the map and the story.

    bench/startup/first_frame.py [BUILD_DIR] [RUNS]        (default build/bench, 7 runs)

The game opens its window on a 1920 x 1080 Xvfb screen (448 x 972, its size there; SDL's own
renderer, as the machine has no GPU). A small preloaded library
(first_present.c) notes the time of the first SDL_RenderPresent and ends the process there.

- map: a data folder whose player has seen the story and chosen a difficulty.
- story: a data folder of a first start (no save files): the story's first picture.
- first start: the data folder is new each run (nothing kept from an earlier run);
  later start: the same folder again, with whatever the game kept there last time.
Prints the median and the range over RUNS of the wall time, and the median of the process's CPU
time until then (what a shared machine's load does not inflate), in seconds, as JSON.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
game = os.path.abspath(os.path.join(build, "orvel"))
work = tempfile.mkdtemp(prefix="orvel-first-frame-")
display = ":%d" % (700 + os.getpid() % 200)
xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(100):
    if os.path.exists("/tmp/.X11-unix/X" + display[1:]):
        break
    time.sleep(0.05)
shim = os.path.join(work, "first_present.so")
subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", shim, os.path.join(here, "first_present.c"), "-ldl"],
               check=True)


def scrambled(text):
    return "".join(chr(ord(c) ^ 0x1F) for c in text)


def data_folder(root, seen):
    folder = os.path.join(root, "Orvel", "Orvel")
    os.makedirs(folder, exist_ok=True)
    settings = ["windowX 0", "windowY 0", "windowWidth 448", "windowHeight 972", "windowFullScreen False"]
    if seen:
        with open(os.path.join(folder, "SaveData.art"), "w") as f:
            f.write("".join(scrambled(r) + "\n" for r in
                            ["achievedLocationStatic 0", "achievedSubLocationStatic 1", "firstEverLoadIsDone True"]))
        with open(os.path.join(folder, "PrefData.art"), "w") as f:
            f.write(scrambled("language 0") + "\n")
        settings += ["difficulty 0", "difficultyChosen True", "difficultyHint False"]
    with open(os.path.join(folder, "Settings.art"), "w") as f:
        f.write("".join(scrambled(r) + "\n" for r in settings))


def first_frame(root):
    stamp = os.path.join(work, "stamp")
    if os.path.exists(stamp):
        os.remove(stamp)
    env = dict({k: v for k, v in os.environ.items() if k != "SDL_VIDEODRIVER"}, XDG_DATA_HOME=root, DISPLAY=display, SDL_AUDIODRIVER="dummy",
               LD_PRELOAD=shim, ORVEL_FIRST_FRAME_FILE=stamp)
    t0 = time.time_ns()
    subprocess.run([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    with open(stamp) as f:
        wall, cpu = (int(x) for x in f.read().split())
    return (wall - t0) * 1e-9, cpu * 1e-9


def summary(xs):
    walls, cpus = [x[0] for x in xs], [x[1] for x in xs]
    return {"median_s": round(statistics.median(walls), 3), "min_s": round(min(walls), 3),
            "max_s": round(max(walls), 3), "cpu_median_s": round(statistics.median(cpus), 3)}


result = {"runs": runs}
for case, seen in (("map", True), ("story", False)):
    first, later = [], []
    for i in range(runs):
        root = os.path.join(work, f"{case}-{i}")
        data_folder(root, seen)
        first.append(first_frame(root))
        later.append(first_frame(root))
        shutil.rmtree(root)
    result[case] = {"first_start": summary(first), "later_start": summary(later)}
xvfb.terminate()
shutil.rmtree(work)
print(json.dumps(result, indent=1))
