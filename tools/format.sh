#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Formats the C++ sources with .clang-format. Only *.cpp and *.h: clang-format would take a
# CMakeLists.txt for C++ and mangle it. With --check, changes nothing and fails on a difference.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t fitxers < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  exec clang-format --dry-run --Werror "${fitxers[@]}"
fi
exec clang-format -i "${fitxers[@]}"
