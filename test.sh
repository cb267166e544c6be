#!/usr/bin/env bash
# Builds and runs every test, in the default build and under AddressSanitizer and
# UndefinedBehaviorSanitizer; then packages the default build as a Debian package, unpacks it
# into a scratch root and starts the installed game headless; then plays the web page in headless
# chromium. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
echo "== format"
./scripts/check-format
echo "== includes"
./scripts/check-includes  # the folder graph; fails on an include that runs back up
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=${ORVEL_JOBS:-$(nproc)}  # ORVEL_JOBS: fewer on a shared machine
for preset in default asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null  # warnings are errors in both presets
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== package"
ORVEL_PACKAGE_PRESET=default ./scripts/package-deb
./scripts/check-package
echo "== web"
./scripts/test-web  # the WebAssembly page, played in headless chromium
