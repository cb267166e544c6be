#!/usr/bin/env bash
# CPU cost of the windowed game under Xvfb: the story, the map at rest and the heaviest battle
# wave, each measured by the process's own CPU time (user + system) over a stretch of wall time.
#   bench/desktop/cpu.sh [BUILD_DIR] [SECONDS]        (default build/default, 30 s)
# Renderers: ORVEL_RENDERERS="software opengl" (SDL_RENDER_DRIVER values; "default" leaves it unset,
# so the game chooses); cases: ORVEL_CASES="story map battle". Needs Xvfb (apt-get install xvfb).
set -euo pipefail
build=${1:-build/default}
seconds=${2:-30}
warmup=${WARMUP:-6}
renderers=${ORVEL_RENDERERS:-software opengl}
cases=${ORVEL_CASES:-story map battle}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 "${ORVEL_SCREEN:-1920x1080x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# A data folder whose player has seen the story and chosen a difficulty: the map opens at rest.
scrambled() { python3 -c 'import sys; print("".join(chr(ord(c) ^ 0x1F) for c in sys.argv[1]))' "$1"; }
seen=$work/seen/Orvel/Orvel
mkdir -p "$seen"
{ scrambled "achievedLocationStatic 0"; scrambled "achievedSubLocationStatic 1"; scrambled "firstEverLoadIsDone True"; } >"$seen/SaveData.art"
scrambled "language 0" >"$seen/PrefData.art"
{ scrambled "difficulty 0"; scrambled "difficultyChosen True"; scrambled "difficultyHint False"; } >"$seen/Settings.art"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {  # label, warm-up seconds, then the command
    local label=$1 wait=$2; shift 2
    "$@" >"$work/out.log" 2>&1 &
    local pid=$!
    sleep "$wait"
    if ! kill -0 "$pid" 2>/dev/null; then echo "$label: exited early"; cat "$work/out.log"; return 1; fi
    local t0 w0 t1 w1 threads
    t0=$(cpu_ticks "$pid"); w0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(cpu_ticks "$pid"); w1=$(date +%s.%N)
    threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"; wait "$pid" || true
    awk -v l="$label" -v a="$t0" -v b="$t1" -v w0="$w0" -v w1="$w1" -v hz="$ticks" -v th="$threads" \
        'BEGIN { printf "%-26s %6.1f %% of one core, %d threads\n", l, 100 * (b - a) / hz / (w1 - w0), th }'
    grep -h '^orvel-window-load:' "$work/out.log" || true
}

for r in $renderers; do
    if [ "$r" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$r; fi
    for c in $cases; do
        case $c in
            story) rm -rf "$work/fresh"; mkdir -p "$work/fresh"
                   XDG_DATA_HOME=$work/fresh measure "story ($r)" "$warmup" "$build/orvel" ;;
            map) XDG_DATA_HOME=$work/seen measure "map at rest ($r)" "$warmup" "$build/orvel" ;;
            battle) [ -x "$build/orvel-window-load" ] || { echo "battle: no $build/orvel-window-load"; continue; }
                    measure "heaviest wave ($r)" "$((warmup + 30))" "$build/orvel-window-load" ;;
        esac
    done
done
