#!/usr/bin/env python3
"""The battle's tips and the report's suggestion, shown with the real program in a window: under
Xvfb (no window manager, so the window stands where its saved placement says), driven by xdotool,
each screen taken with ImageMagick's import:

    python3 tools/tips_screenshots.py [OUTPUT_FOLDER] [DISPLAY]

Three tips, one each in English, Russian and Spanish: the lab's bot plays a battle to the pause
after a wave, the window continues it with every tip but one marked as seen in Settings.art, and
the screen is taken once the settings file says that tip has shown. Then the report after a lost
Relaxed battle that follows another lost one (relaxedLossesInARow 1): the bot plays the first waves,
the window continues the battle and nobody plays on, at x3, until the castle falls.
Needs Xvfb, xdotool, import and a built build/default (orvel and orvel-lab). Standard library only."""
import atexit, os, shutil, subprocess, sys, tempfile, time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs/screenshots/tips"))
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":131"
GAME = os.path.join(ROOT, "build/default/orvel")
LAB = os.path.join(ROOT, "build/default/orvel-lab")
os.makedirs(OUT, exist_ok=True)
SCRATCH = tempfile.mkdtemp(prefix="orvel-tips-")
ENV = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
ENV.pop("SDL_VIDEODRIVER", None)
W, H = 448, 972
CONTINUE = (540, 271)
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


def setting(data, key):
    try:
        for line in open(os.path.join(data, "Settings.art")).read().splitlines():
            k, _, v = crypt(line).partition(" ")
            if k == key:
                return v
    except OSError:
        pass
    return None


def folder(name, language, difficulty, bot_args, settings):
    """A player past the story with a battle saved by the lab's bot, then the given settings."""
    xdg = os.path.join(SCRATCH, name)
    data = os.path.join(xdg, "Orvel", "Orvel")
    os.makedirs(data)
    sh(LAB, "play", "--difficulty", difficulty, *bot_args, "--data-dir", data,
       env=dict(ENV, SDL_VIDEODRIVER="offscreen"))
    write(data, "SaveData.art", ["achievedLocationStatic 0", "achievedSubLocationStatic 2", "firstEverLoadIsDone True"])
    write(data, "PrefData.art", [f"language {language}"])
    write(data, "Settings.art", ["windowX 0", "windowY 0", f"windowWidth {W}", f"windowHeight {H}",
                                 "windowFullScreen False", "difficultyHint False", "difficultyChosen True",
                                 f"difficulty {1 if difficulty == 'relaxed' else 0}", *settings])
    return xdg, data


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


procs.append(subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1100x1100x24", "-nolisten", "tcp"], env=ENV))
time.sleep(1.5)


def wait_for(check, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if check():
            return True
        time.sleep(0.2)
    return False


# Three tips, each the only one not yet seen: Alert in English, PowerUp in Russian, Merge in Spanish.
TIPS = [(3, 0, "en", "01-tip-alert-en"), (4, 1, "ru", "02-tip-power-up-ru"), (5, 2, "es", "03-tip-merge-es")]
for tip, language, name, shot in TIPS:
    seen = 63 & ~(1 << tip)
    xdg, data = folder(f"tip-{name}", language, "classic", ["--sub", "1", "--seed", "2", "--stop-after-wave", "2"],
                       ["tips True", f"tipsSeen {seen}", "relaxedLossesInARow 0"])
    g = Game(xdg)
    g.click(*CONTINUE, wait=0.5)
    if wait_for(lambda: setting(data, "tipsSeen") == "63", 90):
        time.sleep(1.0)
        g.shot(shot)
    else:
        print("no tip", tip, "showed", flush=True)
    g.quit()

# The report's suggestion: the second lost Relaxed battle in a row, tips off (moments still count).
xdg, data = folder("suggestion", 0, "relaxed", ["--sub", "2", "--seed", "1", "--bot", "beginner",
                                                "--stop-after-wave", "2"],
                   ["tips False", "tipsSeen 0", "relaxedLossesInARow 1"])
g = Game(xdg)
g.click(*CONTINUE, wait=3.0)
g.key("3")
if wait_for(lambda: setting(data, "relaxedLossesInARow") == "2", 600):
    time.sleep(5.0)
    g.shot("04-report-suggestion-after-two-relaxed-losses")
else:
    print("the battle was not lost", flush=True)
g.quit()
