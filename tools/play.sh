#!/usr/bin/env bash
# Installs what is missing, builds the game and its pictures and sounds, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/marigold "$@"
