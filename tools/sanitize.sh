#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Builds the whole test suite with AddressSanitizer (leak detection included) and
# UndefinedBehaviorSanitizer, and runs it. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/dependencies.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELOTRAX_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The package check builds a .deb and the soak is long; test.sh runs both.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^packaging' -LE soak "$@"
