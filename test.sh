#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Builds Velotrax with its tests and runs every test with ctest. Installs whatever Debian
# packages are missing. No display is needed: the tests use Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
tools/dependencies.sh
# No debug information and lighter optimisation: the tests are compiled to be run once, and the
# compiler's time is most of this script's.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g0 -DNDEBUG" \
  >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
