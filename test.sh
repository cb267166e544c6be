#!/usr/bin/env bash
# Builds and runs every test, in the default build and under AddressSanitizer and
# UndefinedBehaviorSanitizer; then packages the default build as a Debian package, unpacks it
# into a scratch root and starts the installed game headless; then plays the web page in headless
# chromium. Installs what is missing first. Each stage's time is printed as it ends, and all of
# them at the end.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=${ORVEL_JOBS:-$(nproc)}  # ORVEL_JOBS: fewer on a shared machine
export ORVEL_JOBS=$jobs

# Each stage's wall time and the processor time of what it ran (on a busy machine the two differ).
cpu_now() {  # cpu: processor seconds of every finished child so far (times runs in this shell)
  times > "$times_file"
  cpu=$(awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' \
    "$times_file")
}
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
stage_name="" stage_start=$SECONDS stage_cpu=0 started=$SECONDS times="" cpu=0
stage() {  # ends the running stage, prints its times, and starts the next one
  cpu_now
  if [ -n "$stage_name" ]; then
    local line
    line=$(printf '%-13s %5d s, cpu %5d s' "$stage_name" "$((SECONDS - stage_start))" "$((cpu - stage_cpu))")
    echo "-- $line"
    times+="$line"$'\n'
  fi
  stage_name=${1:-} stage_start=$SECONDS stage_cpu=$cpu
  [ -z "$stage_name" ] || echo "== $stage_name"
}

stage format
./scripts/check-format
stage includes
./scripts/check-includes  # the folder graph; fails on an include that runs back up
stage tidy
# The package's prefix from the start: the package then reuses this build instead of compiling
# the engine again for its data folder.
cmake --preset default -DCMAKE_INSTALL_PREFIX=/usr >/dev/null  # clang-tidy reads its compile commands
./scripts/check-tidy build/default
for preset in default asan; do
  stage "$preset build"
  cmake --preset "$preset" >/dev/null  # warnings are errors in both presets
  cmake --build --preset "$preset" -j "$jobs"
  stage "$preset ctest"
  ctest --preset "$preset" -j "$jobs"
done
stage package
ORVEL_PACKAGE_PRESET=default ./scripts/package-deb
./scripts/check-package
stage "web build"
./scripts/build-web  # the page's libraries (once) and the page
stage "web test"
./scripts/test-web  # the WebAssembly page, played in headless chromium
stage
printf 'test.sh: every stage passed in %d s, cpu %d s\n%s' "$((SECONDS - started))" "$cpu" "$times"
