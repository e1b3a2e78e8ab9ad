#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# CPU that Velotrax takes while the lesson "MCU vs MVHS" plays in a real 1920 x 1080 window
# (Xvfb), measured from /proc over 20 s; optionally with the graphs window open.
# Usage: bench/cpu.sh BUILD_DIR [grafiques]     prints "percent of one core"
set -euo pipefail
if [ "${1:-}" = --inside-xvfb ]; then
  exe=$2
  grafiques=${3:-}
  cfg=$(mktemp -d)
  XDG_CONFIG_HOME=$cfg "$exe" >/dev/null 2>&1 &
  pid=$!
  finestra() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1; }
  splash=$(finestra '^Velotrax$')
  sleep 0.5
  xdotool windowfocus --sync "$splash" key space
  main=$(finestra 'Moviment en 2 Dimensions')
  sleep 1
  xdotool windowfocus --sync "$main" key alt+e
  sleep 0.5
  xdotool key Down Down Return
  box=$(finestra '^Velotrax$')
  sleep 0.5
  xdotool windowfocus --sync "$box" key Return
  if [ -n "$grafiques" ]; then
    sleep 0.5
    xdotool windowfocus --sync "$main" key ctrl+g
  fi
  sleep 2
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  hz=$(getconf CLK_TCK)
  a=$(ticks)
  sleep 20
  b=$(ticks)
  kill "$pid"
  rm -rf "$cfg"
  awk -v a="$a" -v b="$b" -v hz="$hz" 'BEGIN { printf "%.2f\n", (b - a) / hz / 20 * 100 }'
  exit 0
fi
build=$1
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$(realpath "$0")" --inside-xvfb \
  "$(realpath "$build")/velotrax" "${2:-}"
