#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Measures Velotrax against its floors, side by side in one run:
#  - start-up as a user sees it, from launch to the first window mapped on a 1920 x 1080 Xvfb
#    screen, watched from outside by bench/espera_finestra (an X client that waits for the map),
#    and peak resident memory (VmHWM) a second after that, against a bare Qt Widgets window built
#    by the same CMake; the two programs take turns run by run, and the medians are compared;
#  - the cost of a whole tick, against a bare QPainter loop drawing the same primitives;
#  - after a long run, what a user waits for, against budgets: the probe (pointer and click) and
#    a step with the notable points within a frame (16 ms) with 36,000 recorded ticks (an hour
#    of slow motion), and the worksheet of 50,000 ticks, whose progress is updated at least
#    every tenth of a second and whose peak memory stays below twice the window's before it.
# Usage: bench/compare.sh [runs]     (default 15 runs; installs what is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
tools/dependencies.sh libbenchmark-dev xvfb xauth libx11-dev
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELOTRAX_TESTS=OFF -DVELOTRAX_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target velotrax bare_window bench_velotrax bench_finestra \
  espera_finestra >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cat >"$out/measure.sh" <<'INNER'
#!/usr/bin/env bash
# The two programs take turns, run by run, each timed by the watcher from outside.
set -euo pipefail
runs=$1; out=$2; watcher=$3; shift 3
for ((n = 0; n < runs; n++)); do
  for prog in "$@"; do
    "$watcher" "$prog" >>"$out/$(basename "$prog")"
  done
done
INNER
chmod +x "$out/measure.sh"
xvfb-run -a -s "-screen 0 1920x1080x24" "$out/measure.sh" "$runs" "$out" \
  build-bench/bench/espera_finestra build-bench/bench/bare_window build-bench/velotrax

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_t=$(cut -d' ' -f1 "$out/bare_window" | median)
velo_t=$(cut -d' ' -f1 "$out/velotrax" | median)
bare_m=$(cut -d' ' -f2 "$out/bare_window" | median)
velo_m=$(cut -d' ' -f2 "$out/velotrax" | median)
echo "launch to first window mapped (median of $runs, microseconds): velotrax $velo_t, bare window $bare_t, ratio $(awk "BEGIN { printf \"%.2f\", $velo_t / $bare_t }")"
echo "peak memory (median of $runs, KiB): velotrax $velo_m, bare window $bare_m, ratio $(awk "BEGIN { printf \"%.2f\", $velo_m / $bare_m }")"

# One run per benchmark: the CSV report wants the same counters in every row.
for filtre in 'BM_Tick/' BM_PintaNu BM_TickAmbGrafiques; do
  QT_QPA_PLATFORM=offscreen build-bench/bench/bench_velotrax --benchmark_filter="$filtre" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null | grep '_median'
done | tee "$out/ticks.csv" | cut -d, -f1,4 | tr -d '"'
tick=$(grep '"BM_Tick/1920' "$out/ticks.csv" | head -n1 | cut -d, -f4)
bare=$(grep BM_PintaNu "$out/ticks.csv" | cut -d, -f4)
echo "tick against the bare drawing of the same primitives: ratio $(awk "BEGIN { printf \"%.2f\", $tick / $bare }")"
graphs=$(grep BM_TickAmbGrafiques "$out/ticks.csv" | cut -d, -f4)
echo "a tick with the graphs window drawn again after it: $graphs us"
for filtre in BM_TickAmbEsbos BM_PasAmbEinesGrafiques; do
  QT_QPA_PLATFORM=offscreen build-bench/bench/bench_velotrax --benchmark_filter="$filtre" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null >"$out/$filtre.csv" || true
done

# The value of a column, named by its header, in the median row of a benchmark's CSV report.
colonna() {
  awk -F, -v nom="$2" 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == nom) c = i } next }
    /_median/ && c { gsub(/"/, "", $c); print $c; exit }' "$1"
}
# A measure against its budget: what, value, budget, unit.
pressupost() {
  awk -v q="$1" -v v="$2" -v b="$3" -v u="$4" 'BEGIN {
    printf "%s: %s %s (budget %s %s) %s\n", q, (v == "" ? "none" : v), u, b, u,
      (v != "" && v + 0 <= b + 0) ? "ok" : "OVER" }'
}
for filtre in BM_SondaPunter BM_SondaClic BM_PasAmbNotables BM_PasEnrereSeguits BM_FullTreball; do
  QT_QPA_PLATFORM=offscreen build-bench/bench/bench_finestra --benchmark_filter="$filtre" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null >"$out/$filtre.csv" || true
done
pressupost "a tick with the graphs window and a sketch drawn before the run (median us)" \
  "$(colonna "$out/BM_TickAmbEsbos.csv" real_time)" 1500 us
echo "the same against the tick with the graphs window alone: ratio $(awk "BEGIN { printf \"%.2f\", $(colonna "$out/BM_TickAmbEsbos.csv" real_time) / $graphs }")"
pressupost "a paused step with the graphs window, a sketch, a tangent and an area shown (median ms)" \
  "$(awk "BEGIN { print $(colonna "$out/BM_PasAmbEinesGrafiques.csv" real_time) / 1000 }")" 16 ms
pressupost "probe hover, 36,000 ticks at rest (median ms)" \
  "$(colonna "$out/BM_SondaPunter.csv" real_time)" 16 ms
pressupost "probe click that pins it, 36,000 ticks at rest (median ms)" \
  "$(colonna "$out/BM_SondaClic.csv" real_time)" 16 ms
pressupost "step with the notable points on, 36,000 ticks (median ms)" \
  "$(colonna "$out/BM_PasAmbNotables.csv" real_time)" 16 ms
pressupost "first step back after the run, 36,000 ticks, two seconds after it (ms)" \
  "$(colonna "$out/BM_PasEnrereSeguits.csv" first_step_ms)" 16 ms
pressupost "longest step of a walk of 3,000 steps back and 3,000 forward, notable points on (ms)" \
  "$(colonna "$out/BM_PasEnrereSeguits.csv" longest_step_ms)" 16 ms
pressupost "peak memory of that walk against the window's before it (ratio)" \
  "$(a=$(colonna "$out/BM_PasEnrereSeguits.csv" rss_before_kib); p=$(colonna "$out/BM_PasEnrereSeguits.csv" peak_kib); [ -n "$a" ] && [ -n "$p" ] && awk "BEGIN { printf \"%.2f\", $p / $a }")" 2 x
echo "worksheet of 50,000 ticks as PDF (median): $(colonna "$out/BM_FullTreball.csv" real_time) ms," \
  "$(colonna "$out/BM_FullTreball.csv" pdf_kib) KiB"
pressupost "worksheet's longest wait between two updates of its progress (median ms)" \
  "$(colonna "$out/BM_FullTreball.csv" longest_wait_ms)" 100 ms
abans=$(colonna "$out/BM_FullTreball.csv" rss_before_kib)
pic=$(colonna "$out/BM_FullTreball.csv" peak_kib)
pressupost "worksheet's peak memory against the window's before it (ratio)" \
  "$( [ -n "$abans" ] && [ -n "$pic" ] && awk "BEGIN { printf \"%.2f\", $pic / $abans }")" 2 x
