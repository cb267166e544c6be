#!/usr/bin/env bash
# Builds the game for browsers (scripts/build-web) and serves the page on 127.0.0.1; open the
# address it prints. ORVEL_WEB_PORT picks the port (8015; 0 for any free one).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build-web
exec node web/serve.mjs --dir build/web --port "${ORVEL_WEB_PORT:-8015}"
