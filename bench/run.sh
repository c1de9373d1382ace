#!/usr/bin/env bash
# Builds the benchmarks for release in build-bench/ (over the asset folder of the main build, which
# must be built first) and runs them; arguments go to the benchmark program, e.g.
#   bench/run.sh --benchmark_filter=Screen
set -euo pipefail
cd "$(dirname "$0")/.."
assets=$PWD/build/assets
[ -f "$assets/manifest.txt" ] || { echo "build the game first (build/assets is empty)"; exit 1; }
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARIGOLD_BUILD_ASSETS=OFF \
  -DMARIGOLD_ASSET_DIR="$assets" >/dev/null
cmake --build build-bench -j 8 --target marigold_bench gl_draw_counter
exec build-bench/marigold_bench "$@"
