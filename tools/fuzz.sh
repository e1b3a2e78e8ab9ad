#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Builds the libFuzzer targets with clang and runs each for a while (default 60 s).
# Usage: tools/fuzz.sh [seconds]   Run longer, e.g.: tools/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/dependencies.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELOTRAX_TESTS=OFF -DVELOTRAX_FUZZ=ON -DVELOTRAX_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_numeros fuzz_calcul fuzz_leccio
for target in numeros calcul leccio; do
  work=$(mktemp -d)
  cp fuzz/corpus/"$target"/* "$work"/
  echo "fuzz_$target for $seconds s"
  status=0
  build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work" >"$work/log" 2>&1 || status=$?
  grep -E 'stat::number_of_executed_units|ERROR|SUMMARY' "$work/log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    echo "fuzz_$target found a failing input (kept in $work)"
    exit 1
  fi
  rm -rf "$work"
done
