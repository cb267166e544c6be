#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target orvel orvel_assets
exec ./build/default/orvel "$@"
