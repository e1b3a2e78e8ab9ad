#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Renders the PNG icons in packaging/icons/hicolor from the hand-written SVG there. Run it after
# changing the SVG and commit the PNGs with it, so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/dependencies.sh librsvg2-bin
icons=packaging/icons/hicolor
svg=$icons/scalable/apps/cat.velotrax.velotrax.svg
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x${size}/apps/cat.velotrax.velotrax.png"
done
echo "rendered $svg at 16 to 256 px"
