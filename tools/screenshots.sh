#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Takes screenshots of the real program under Xvfb (no window manager) into docs/screenshots/:
# the splash, the main window after start-up, and each of the three examples a few seconds into
# its run, each example in a fresh start of the program, the last one also at the largest zoom a
# 1366 x 768 laptop offers (125 %). Installs the Debian packages it needs.
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build-release, configured and built here)
set -euo pipefail

screen=1366x768x24
run_seconds=4 # how long each example runs before its screenshot

if [ "${1:-}" = --inside-xvfb ]; then
  # Second half: runs inside the virtual display that the first half started.
  exe=$2
  out=$3
  failed=0

  # Prints the id of the first visible window whose name matches $1, waiting for it.
  wait_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    if [ -z "$id" ]; then
      echo "no window named '$1' appeared" >&2
      return 1
    fi
    echo "$id"
  }
  shoot() { # shoot WINDOW FILE
    import -window "$1" "$out/$2"
    echo "wrote $out/$2"
  }
  # Without a window manager nothing shows a window's icon: read its sizes from the window.
  icon_sizes() { # icon_sizes LABEL WINDOW
    local sizes
    sizes=$(xprop -len 100000000 -f _NET_WM_ICON 32c -id "$2" _NET_WM_ICON |
      sed -n 's/^[^=]*= //p' | tr -d ' ' | awk -F, '{
        for (i = 1; i + 1 <= NF; i += 2 + $i * $(i + 1)) printf "%sx%s ", $i, $(i + 1) }')
    if [ -n "$sizes" ]; then
      echo "$1 icon: $sizes"
    else
      echo "the $1 has no icon" >&2
      failed=1
    fi
  }
  # Starts the program, dismisses the splash and prints the main window's id.
  start() {
    "$exe" >/dev/null 2>&1 &
    pid=$!
    splash=$(wait_window '^Velotrax$') || return 1
    sleep 1
    if [ "${1:-}" = shoot-splash ]; then
      shoot "$splash" splash.png
      icon_sizes splash "$splash"
    fi
    xdotool windowfocus --sync "$splash" key space
    main=$(wait_window 'Moviment en 2 Dimensions') || return 1
    sleep 1
    xdotool windowfocus --sync "$main"
  }
  stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  }

  if start shoot-splash; then
    shoot root main.png
    icon_sizes "main window" "$main"
  else
    failed=1
  fi
  stop

  names=(example-1-mru example-2-mrua-parabolic example-3-mcu-mvhs zoom-125-mcu-mvhs)
  # The last one again at a zoom of 125 %, as a user who chose it last time sees it.
  zoom=$(mktemp -d)
  mkdir -p "$zoom/Velotrax"
  printf '[finestra]\nzoom=125\n' >"$zoom/Velotrax/Velotrax.conf"
  for k in 0 1 2 3; do
    if [ "$k" -eq 3 ]; then
      export XDG_CONFIG_HOME=$zoom
    fi
    if ! start; then
      failed=1
      stop
      continue
    fi
    # The menu "Exemples" opens with its first item highlighted.
    xdotool key alt+e
    sleep 0.5
    for ((d = 0; d < (k < 3 ? k : 2); d++)); do
      xdotool key Down
      sleep 0.2
    done
    xdotool key Return
    # The example explains itself in a message box; its run starts when the box is closed.
    if box=$(wait_window '^Velotrax$'); then
      sleep 0.5
      xdotool windowfocus --sync "$box" key Return
      sleep "$run_seconds"
      shoot root "${names[$k]}.png"
    else
      failed=1
    fi
    stop
  done
  exit "$failed"
fi

cd "$(dirname "$0")/.."
tools/dependencies.sh xvfb xauth imagemagick xdotool x11-utils
build=${1:-build-release}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELOTRAX_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target velotrax -j"$(nproc)"
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 $screen" \
  bash "$(pwd)/tools/screenshots.sh" --inside-xvfb "$(realpath "$build")/velotrax" \
  "$(pwd)/docs/screenshots"
