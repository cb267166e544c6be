#!/usr/bin/env python3
"""The mended screens, shown with the real program in a window: under Xvfb (no window manager,
so the window stands exactly where its saved placement says), driven by xdotool clicks (the
mouse is one finger), each screen taken with ImageMagick's import:

    python3 tools/fault_screens.py [OUTPUT_FOLDER] [DISPLAY]

The map, its selectors and its hint, the hint opening the selector, the difficulty question, the
codex (heroes and monsters, also at the smallest window), the Continue card with a saved battle
and that battle continued, the Abandon question, the battle relabelled by a language chosen in
its pause, the mega attack's first press, the Restart question, mostly in Russian. Needs Xvfb, xdotool and import (apt-get
install xvfb xdotool imagemagick) and a built build/default/orvel and orvel-lab. Standard
library only."""
import os, shutil, sys, time

import windowkit as wk

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/orvel-fault-screens")
DISPLAY = sys.argv[2] if len(sys.argv) > 2 else ":121"
GAME, LAB = wk.GAME, wk.LAB
os.makedirs(OUT, exist_ok=True)
SCRATCH = wk.scratch("orvel-screens-")
ENV = wk.start_display(DISPLAY, "1100x1100")
crypt = wk.crypt


def sh(*args, env=None):
    return wk.sh(*args, env=env or ENV)


def folder(name, language, progress=2, difficulty=None, hint=False, w=448, h=972):
    """A data folder of a player past the story: progress, language, difficulty (None: not chosen
    yet), the hint after a lost battle, and the window at the top left."""
    xdg = os.path.join(SCRATCH, name)
    data = os.path.join(xdg, "Orvel", "Orvel")
    os.makedirs(data)
    def write(file, records):
        open(os.path.join(data, file), "w").write("\n".join(crypt(r) for r in records) + "\n")
    write("SaveData.art", ["achievedLocationStatic 0", f"achievedSubLocationStatic {progress}",
                           "firstEverLoadIsDone True"])
    write("PrefData.art", [f"language {language}"])
    settings = [f"windowX 0", "windowY 0", f"windowWidth {w}", f"windowHeight {h}", "windowFullScreen False",
                f"difficultyHint {'True' if hint else 'False'}", "tips False"]
    if difficulty is not None:
        settings += [f"difficulty {1 if difficulty == 'relaxed' else 0}", "difficultyChosen True"]
    write("Settings.art", settings)
    return xdg, data


class Game(wk.Game):
    def __init__(self, xdg, w=448, h=972):
        super().__init__(ENV, xdg, OUT, w, h)


# Canvas points of the controls (from the scene settings).
CODEX, SETTINGS = (273, 1943), (111, 1943)
DIFFICULTY, LANGUAGE = (529, 1942), (879, 1942)
HINT = (704, 1815)
TABS = [(185, 2282), (470, 2282), (755, 2282)]
CONTINUE, ABANDON = (540, 271), (540, 136)
PAUSE = (382, 2270)
MEGA = (975, 2230)
PAUSE_RESTART, PAUSE_SETTINGS = (540, 1250), (540, 870)
SETTINGS_LANGUAGE = (725, 1145)  # the battle's settings panel: its language selector


def option(box, i):
    return (box[0], box[1] - 96 * (i + 1))


# The map in Russian after a lost battle: both selectors, the hint, no chat button (none built in).
xdg, _ = folder("map-ru", 1, difficulty="classic", hint=True)
g = Game(xdg)
g.shot("map-ru-selectors-hint")
g.click(*HINT)
g.shot("map-ru-hint-opens-selector")
g.click(*option(DIFFICULTY, 1))  # Relaxed
g.shot("map-ru-relaxed")
g.click(*CODEX)
g.shot("codex-ru-heroes")
g.click(*TABS[1])
g.shot("codex-ru-monsters")
g.key("Escape")
g.shot("map-ru-escape-closed-codex")
g.quit()

# The difficulty question in Russian.
xdg, _ = folder("question-ru", 1)
g = Game(xdg)
g.shot("difficulty-question-ru")
g.quit()

# The codex's monster names at the smallest window, in Russian and in Spanish.
for language, name in ((1, "ru"), (2, "es")):
    xdg, _ = folder(f"small-{name}", language, difficulty="classic", w=135, h=292)
    g = Game(xdg, 135, 292)
    g.click(*CODEX)
    g.click(*TABS[1])
    g.shot(f"codex-{name}-monsters-smallest-window")
    g.quit()

# A saved battle: village 2 in the pause after its wave 2, played by the lab's bot.
xdg, data = folder("saved-ru", 1, difficulty="classic")
sh(LAB, "play", "--sub", "1", "--seed", "2", "--data-dir", data, "--stop-after-wave", "2", env=dict(ENV, SDL_VIDEODRIVER="offscreen"))
shutil.copy(os.path.join(data, "Checkpoint.json"), os.path.join(SCRATCH, "Checkpoint.json"))
g = Game(xdg)
g.shot("continue-card-ru")
g.click(*CONTINUE, wait=5.0)
g.shot("continued-battle-ru")
# A language chosen in the battle's pause relabels the wave at once.
g.click(*PAUSE)
g.click(*PAUSE_SETTINGS)
g.click(*SETTINGS_LANGUAGE)
g.click(*option(SETTINGS_LANGUAGE, 0))  # English
g.shot("battle-language-changed-in-pause")
g.quit()

# The Restart question in Russian, and the Abandon question on the map.
shutil.copy(os.path.join(SCRATCH, "Checkpoint.json"), os.path.join(data, "Checkpoint.json"))
open(os.path.join(data, "PrefData.art"), "w").write(crypt("language 1") + "\n")
g = Game(xdg)
g.click(*ABANDON)
g.shot("abandon-question-ru")
g.click(540, 1060)  # Keep it
g.click(*CONTINUE, wait=5.0)
# The saved battle has mega attacks charged: the first press fires one and explains that type,
# while the button already shows the type drawn for the next.
g.click(*MEGA, wait=0.6)
g.shot("mega-attack-first-press-ru")
g.click(*PAUSE)
g.click(*PAUSE_RESTART)
g.shot("restart-question-ru")
g.quit()
