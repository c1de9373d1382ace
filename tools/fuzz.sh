#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz) and runs each for SECONDS (default 20) from its
# seeds in tests/fuzz/corpus/<name>/. Exits non-zero if any target crashes; the input that did it is
# kept under build-fuzz/artifacts/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

targets=()
for source in tests/fuzz/fuzz_*.cpp; do
  [ -e "$source" ] && targets+=("$(basename "$source" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMARIGOLD_FUZZ=ON -DMARIGOLD_BUILD_ASSETS=OFF \
  -DMARIGOLD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  # New inputs go to the build folder; the committed seeds are only read.
  work=build-fuzz/corpus/$name
  artifacts=build-fuzz/artifacts/$name/
  mkdir -p "$work" "$artifacts"
  corpora=("$work")
  [ -d "tests/fuzz/corpus/$name" ] && corpora+=("tests/fuzz/corpus/$name")
  log=build-fuzz/$target.log
  echo "fuzz: $target for ${seconds}s"
  if build-fuzz/"$target" -max_total_time="$seconds" -artifact_prefix="$artifacts" -print_final_stats=1 \
    "${corpora[@]}" >"$log" 2>&1; then
    grep -E '^Done|stat::number_of_executed_units' "$log" | head -2
  else
    tail -n 60 "$log"
    echo "fuzz: $target FAILED (input kept in $artifacts)"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran clean"
