#!/usr/bin/env bash
# The real program in a window on a virtual X server, resized again and again and tapped at
# random, with its resident memory sampled along the way: the raster caches must not grow
# with every size the window has had.
#   [SEED=N] tools/window_memory.sh [BINARY] [MINUTES] [RESIZES] [OUT.csv]
# Needs Xvfb and xdotool (apt-get install xvfb xdotool). Prints the memory after the first
# minute and at the end, both read at the window's first size after 20 s there, their change and
# the highest; the samples go to OUT.csv (seconds,kB).
set -euo pipefail
bin=${1:-build/default/orvel}
minutes=${2:-30}
resizes=${3:-300}
out=${4:-window_memory.csv}
bin=$(realpath "$bin")

display=:$((90 + RANDOM % 100))
# SEED makes the sizes and taps the same from run to run.
[ -n "${SEED:-}" ] && RANDOM=$SEED
work=$(mktemp -d)
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 3200x3200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# The community button's link opens nothing (a do-nothing xdg-open first on the path).
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data PATH="$work/bin:$PATH"
mkdir -p "$XDG_DATA_HOME"
"$bin" >"$work/game.log" 2>&1 &
game=$!

# The game's window once it shows (windows that come and go before it are passed over).
window=""
for _ in $(seq 150); do
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
    xdotool getwindowgeometry "$w" >/dev/null 2>&1 && window=$w
  done
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }

rss() { awk '/^VmRSS/ {print $2}' "/proc/$game/status"; }
eval "$(xdotool getwindowgeometry --shell "$window")"
firstW=$WIDTH firstH=$HEIGHT
# The memory at the window's first size, after a while at that size with no input: what the
# current size's buffers and pictures take is the same each time it is read.
settled() {
  xdotool windowsize "$window" "$firstW" "$firstH" 2>/dev/null || true
  sleep 20
  rss
}
# A point of the 1080 x 2340 view (y down) in a window of W x H, where the view is letterboxed.
view() {
  awk -v W="$1" -v H="$2" -v x="$3" -v y="$4" 'BEGIN { s = W / 1080; if (H / 2340 < s) s = H / 2340;
    printf "%d %d\n", (W - 1080 * s) / 2 + x * s, (H - 2340 * s) / 2 + y * s }'
}
# The first village on the map, the story's picture, the message panel's button, summon, build,
# the five power-ups, the mega attack.
targets=("333 1755" "540 1350" "540 1215" "255 2190" "385 2190" "521 2190" "643 2190" "765 2190" "887 2190"
         "1009 2190" "1000 1170")
total=$((minutes * 60))
interval=$(awk -v t="$total" -v n="$resizes" 'BEGIN { printf "%.3f", t / n }')
start=$(date +%s.%N)
elapsed() { awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { printf "%d", n - s }'; }
echo "seconds,rss_kb" >"$out"
nextSample=0
done_resizes=0
firstMinute=""
while :; do
  kill -0 "$game" 2>/dev/null || { echo "the game quit"; tail -20 "$work/game.log"; exit 1; }
  now=$(elapsed)
  [ "$now" -ge "$total" ] && break
  if [ -z "$firstMinute" ] && [ "$now" -ge 60 ]; then
    firstMinute=$(settled)
    echo "$(elapsed),$firstMinute" >>"$out"
  fi
  if [ "$now" -ge "$nextSample" ]; then
    echo "$now,$(rss)" >>"$out"
    nextSample=$((nextSample + 10))
  fi
  due=$(awk -v t="$now" -v i="$interval" 'BEGIN { printf "%d", t / i }')
  if [ "$done_resizes" -lt "$resizes" ] && [ "$due" -ge "$done_resizes" ]; then
    xdotool windowsize "$window" $((300 + RANDOM % 2700)) $((300 + RANDOM % 2700)) 2>/dev/null || true
    done_resizes=$((done_resizes + 1))
  fi
  # Some play: taps on where the first village, the story, the message panel's button and the
  # battle's buttons are in the letterboxed 1080 x 2340 view, taps anywhere, now and then a drag
  # across the castle (merges and moves).
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || true
  if [ -n "${WIDTH:-}" ] && [ "$WIDTH" -gt 0 ]; then
    for _ in 1 2 3; do
      if [ $((RANDOM % 3)) -eq 0 ]; then
        x=$((RANDOM % WIDTH)) y=$((RANDOM % HEIGHT))
      else
        read -r x y <<<"$(view "$WIDTH" "$HEIGHT" ${targets[$((RANDOM % ${#targets[@]}))]})"
      fi
      xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
      sleep 0.15
    done
    if [ $((RANDOM % 3)) -eq 0 ]; then
      read -r x y <<<"$(view "$WIDTH" "$HEIGHT" $((300 + RANDOM % 480)) $((1000 + RANDOM % 400)))"
      read -r x2 y2 <<<"$(view "$WIDTH" "$HEIGHT" $((300 + RANDOM % 480)) $((1000 + RANDOM % 400)))"
      xdotool mousemove --window "$window" "$x" "$y" mousedown 1 mousemove --window "$window" "$x2" "$y2" \
        sleep 0.2 mouseup 1 2>/dev/null || true
    fi
  fi
  sleep 0.3
done
echo "$(elapsed),$(rss)" >>"$out"
atEnd=$(settled)
echo "$(elapsed),$atEnd" >>"$out"
echo "resizes: $done_resizes, first size ${firstW}x${firstH}"
awk -F, -v first="$firstMinute" -v last="$atEnd" 'NR > 1 { if ($2 > top) top = $2 }
  END { printf "rss at the first size after the first minute: %.1f MB, at the end: %.1f MB, change: %+.1f %%; highest: %.1f MB\n",
        first / 1024, last / 1024, (last - first) * 100 / first, top / 1024 }' "$out"
cp "$work/game.log" "${out%.csv}.log"
cp -r "$work/data" "${out%.csv}.data" 2>/dev/null || true
