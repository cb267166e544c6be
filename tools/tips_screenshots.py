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
import os, sys, time

import windowkit as wk

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(wk.ROOT, "docs/screenshots/tips"))
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":131"
GAME, LAB = wk.GAME, wk.LAB
os.makedirs(OUT, exist_ok=True)
SCRATCH = wk.scratch("orvel-tips-")
ENV = wk.window_env(DISPLAY)
W, H = 448, 972
CONTINUE = (540, 271)
crypt = wk.crypt


def sh(*args, env=None):
    return wk.sh(*args, env=env or ENV)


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


class Game(wk.Game):
    def __init__(self, xdg):
        super().__init__(ENV, xdg, OUT, W, H)

    def key(self, name, wait=0.5):
        super().key(name, wait)


wk.start_display(DISPLAY, "1100x1100")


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
