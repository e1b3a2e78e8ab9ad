#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Builds Velotrax (release) and starts it. Installs whatever Debian packages are missing.
set -euo pipefail
cd "$(dirname "$0")"
tools/dependencies.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVELOTRAX_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
exec ./build-release/velotrax "$@"
