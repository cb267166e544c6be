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
import atexit, os, shutil, subprocess, sys, tempfile, time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs/screenshots/replays"))
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":126"
GAME = os.path.join(ROOT, "build/default/orvel")
LAB = os.path.join(ROOT, "build/default/orvel-lab")
os.makedirs(OUT, exist_ok=True)
SCRATCH = tempfile.mkdtemp(prefix="orvel-replays-")
ENV = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
ENV.pop("SDL_VIDEODRIVER", None)
W, H = 448, 972
# Canvas points (1080 x 2340, y up) of what the tool presses.
CONTINUE = (540, 271)
WATCH = (540, 190)
SPEED = (235, 2190)
EXIT = (960, 2190)
REPLAYS = (925, 191)
STAR = (890, 1915)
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
    shutil.rmtree(SCRATCH, ignore_errors=True)


def sh(*args, env=None):
    return subprocess.run(args, check=True, capture_output=True, text=True, env=env or ENV).stdout


def crypt(s): return ''.join(chr(ord(c) ^ 0x1F) for c in s)


def write(data, file, records):
    open(os.path.join(data, file), "w").write("\n".join(crypt(r) for r in records) + "\n")


def lab(*args):
    return sh(LAB, *args, env=dict(ENV, SDL_VIDEODRIVER="offscreen"))


class Game:
    def __init__(self, xdg):
        self.p = subprocess.Popen([GAME], env=dict(ENV, XDG_DATA_HOME=xdg),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(self.p)
        self.wid = None
        for _ in range(300):
            time.sleep(0.1)
            try:
                ids = sh("xdotool", "search", "--onlyvisible", "--name", "Orvel").split()
            except subprocess.CalledProcessError:
                continue
            if ids:
                self.wid = ids[-1]
                break
        if not self.wid:
            sys.exit("the game's window never showed")
        time.sleep(2.5)

    def click(self, cx, cy, wait=1.0):
        """A click at a canvas point (1080 x 2340, y up)."""
        x, y = cx * W / 1080.0, (2340 - cy) * H / 2340.0
        sh("xdotool", "mousemove", "--window", self.wid, str(int(x)), str(int(y)), "click", "1")
        time.sleep(wait)

    def key(self, name, wait=0.5):
        sh("xdotool", "key", "--window", self.wid, name)
        time.sleep(wait)

    def shot(self, name):
        path = os.path.join(OUT, name + ".png")
        sh("import", "-window", self.wid, path)
        print(path, flush=True)

    def quit(self):
        self.p.terminate()
        self.p.wait(10)


def wait_for(check, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if check():
            return True
        time.sleep(0.5)
    return False


procs.append(subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1100x1100x24", "-nolisten", "tcp"], env=ENV))
time.sleep(1.5)

xdg = os.path.join(SCRATCH, "player")
data = os.path.join(xdg, "Orvel", "Orvel")
os.makedirs(data)
for sub, seed, difficulty in ((0, 3, "classic"), (1, 6, "relaxed"), (2, 7, "classic"), (0, 4, "relaxed")):
    lab("play", "--sub", str(sub), "--seed", str(seed), "--difficulty", difficulty, "--data-dir", data)
lab("play", "--sub", "2", "--seed", "1", "--bot", "beginner", "--stop-after-wave", "1", "--data-dir", data)


def settings(language):
    write(data, "SaveData.art", ["achievedLocationStatic 0", "achievedSubLocationStatic 3", "firstEverLoadIsDone True"])
    write(data, "PrefData.art", [f"language {language}"])
    write(data, "Settings.art", ["windowX 0", "windowY 0", f"windowWidth {W}", f"windowHeight {H}",
                                 "windowFullScreen False", "difficultyHint False", "difficultyChosen True",
                                 "difficulty 0", "tips False"])


def replays():
    folder = os.path.join(data, "Replays")
    return sorted(n for n in os.listdir(folder) if n.endswith(".orvr")) if os.path.isdir(folder) else []


settings(0)
before = len(replays())
g = Game(xdg)
g.click(*CONTINUE, wait=3.0)
g.key("3")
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
    settings(language)
    g = Game(xdg)
    g.click(*REPLAYS, wait=1.5)
    g.shot(f"04-replays-list-{name}")
    g.quit()
