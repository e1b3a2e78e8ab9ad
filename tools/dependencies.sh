#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Installs the Debian packages that building, running and testing Velotrax need, if missing.
# Usage: tools/dependencies.sh [extra-package ...]
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libqt6test6 libgtest-dev libgmock-dev
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n qt6-svg-dev
  # reading the worksheets back in the tests
  poppler-utils
  # making the Debian package and checking it (tools/check-deb.sh)
  dpkg-dev desktop-file-utils appstream file lintian man-db groff-base shared-mime-info "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
