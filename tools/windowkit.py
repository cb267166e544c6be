"""What the tools that drive the real game in a window share: a virtual display under Xvfb, the
processes and scratch folders to clean up at exit, a player's data folder written as the game
writes it, the game's window found and clicked, and a short way to run a command.

    import windowkit as wk
    env = wk.start_display(":121", "1100x1100")
    data = wk.data_folder(wk.scratch("orvel-shots-"))
    wk.write_player(data, progress=2, language=1)

Standard library only; needs Xvfb, xdotool and ImageMagick's import."""
import atexit
import os
import shutil
import subprocess
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
GAME = os.path.join(ROOT, "build/default/orvel")
LAB = os.path.join(ROOT, "build/default/orvel-lab")
# The save files' code units are XOR-ed with this, as the game's SaveAndLoad does (kCryptMask).
CRYPT_MASK = 0x1F

_procs = []
_folders = []


@atexit.register
def _stop():
    # Registered on import, so it runs after a tool's own exit handlers: the display goes last.
    for p in reversed(_procs):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    for f in _folders:
        shutil.rmtree(f, ignore_errors=True)


def keep(proc):
    """Stops proc at exit if it still runs; returns it."""
    _procs.append(proc)
    return proc


def scratch(prefix):
    """A new temporary folder, removed at exit."""
    path = tempfile.mkdtemp(prefix=prefix)
    _folders.append(path)
    return path


def window_env(display, xdg=None):
    """The environment of a program shown on display, with its data under xdg; no sound card."""
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    if xdg:
        env["XDG_DATA_HOME"] = xdg
    return env


def start_display(display, size="1100x1100", settle=1.5):
    """Starts Xvfb on display (stopped at exit) and returns window_env(display)."""
    env = window_env(display)
    keep(subprocess.Popen(["Xvfb", display, "-screen", "0", size + "x24", "-nolisten", "tcp"], env=env))
    time.sleep(settle)
    return env


def sh(*args, env=None, **kw):
    """Runs a command, fails on a non-zero exit, returns its standard output."""
    return subprocess.run(args, check=True, capture_output=True, text=True, env=env, **kw).stdout


def crypt(s):
    return "".join(chr(ord(c) ^ CRYPT_MASK) for c in s)


def records(*lines):
    """The text of a save file holding lines."""
    return "\n".join(crypt(r) for r in lines) + "\n"


def write_records(path, lines):
    with open(path, "w") as out:
        out.write(records(*lines))


def data_folder(xdg):
    """The game's data folder under an XDG_DATA_HOME, made if missing."""
    data = os.path.join(xdg, "Orvel", "Orvel")
    os.makedirs(data, exist_ok=True)
    return data


def player_files(progress=0, language=0, difficulty=0, tips=False, settings=()):
    """The three files of a player past the story and the difficulty question (difficulty None:
    not asked yet), with extra Settings.art lines. Tips are off unless asked for: one that comes
    up pauses the battle over whatever a tool wants to show."""
    chosen = ["difficulty %d" % difficulty, "difficultyChosen True", "difficultyHint False"] if difficulty is not None else []
    return {"SaveData.art": records("achievedLocationStatic 0", "achievedSubLocationStatic %d" % progress,
                                    "firstEverLoadIsDone True"),
            "PrefData.art": records("language %d" % language),
            "Settings.art": records(*chosen, "tips %s" % tips, *settings)}


def write_player(data, **kw):
    for name, text in player_files(**kw).items():
        with open(os.path.join(data, name), "w") as out:
            out.write(text)


def find_window(env, name="Orvel", seconds=30.0, newest=False):
    """The id of the first (newest: the last) visible window called name, or None after seconds."""
    end = time.time() + seconds
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1] if newest else found[0]
        time.sleep(0.1)
    return None


def geometry(env, wid):
    """The window's x, y, width and height on the display."""
    g = dict(line.split("=", 1) for line in sh("xdotool", "getwindowgeometry", "--shell", wid, env=env).split())
    return tuple(int(g[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def click(env, x, y, wait=0.0):
    sh("xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1", env=env)
    time.sleep(wait)


def shot(env, wid, path):
    """The window as a PNG at path."""
    sh("import", "-window", wid, path, env=env)
    return path


# The scene's canvas: clicks are given in its points, y up, whatever the window's size.
CANVAS_W, CANVAS_H = 1080, 2340


class Game:
    """The game started on the data folder under xdg in a w x h window at the display's top left
    (as its Settings.art places it), clicked at canvas points, shot into out."""

    def __init__(self, env, xdg, out, w=448, h=972, settle=2.5, binary=GAME):
        self.env = dict(env, XDG_DATA_HOME=xdg)
        self.out, self.w, self.h = out, w, h
        self.p = keep(subprocess.Popen([binary], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.wid = find_window(self.env, newest=True)
        if not self.wid:
            raise SystemExit("the game's window never showed")
        time.sleep(settle)

    def click(self, cx, cy, wait=1.0):
        x, y = cx * self.w / CANVAS_W, (CANVAS_H - cy) * self.h / CANVAS_H
        sh("xdotool", "mousemove", "--window", self.wid, str(int(x)), str(int(y)), "click", "1", env=self.env)
        time.sleep(wait)

    def key(self, name, wait=1.0):
        sh("xdotool", "key", "--window", self.wid, name, env=self.env)
        time.sleep(wait)

    def shot(self, name):
        path = shot(self.env, self.wid, os.path.join(self.out, name + ".png"))
        print(path, flush=True)
        return path

    def quit(self):
        self.p.terminate()
        self.p.wait(10)
