#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it (in a window when a display is there).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target game
exec ./build/dev/app/game "$@"
