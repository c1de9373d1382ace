#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test:
#  - the main build (game, assets, unit and scene tests, the real-window run under Xvfb);
#  - a second build with AddressSanitizer and UndefinedBehaviorSanitizer for the monkey test;
#  - the fuzz targets, briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARIGOLD_SANITIZE=ON -DMARIGOLD_BUILD_ASSETS=OFF \
  -DMARIGOLD_BENCH=OFF -DMARIGOLD_ASSET_DIR="$PWD/build/assets"
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L sanitized

if [ -f tools/fuzz.sh ]; then bash tools/fuzz.sh 20; fi
