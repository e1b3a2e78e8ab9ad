#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Velotrax developers
# Makes the Debian package from a built Velotrax build directory with CPack, runs lintian on it,
# unpacks it into a temporary root and checks that a desktop finds there what it looks for: the
# program (which must answer --version without a display), its menu entry, its icons, its MIME
# type and its AppStream data, each valid; Debian's copyright file, changelog and manual page;
# and the package's declared fields.
# Prints one line for each failed check and exits non-zero if any failed.
# Usage: tools/check-deb.sh BUILD_DIR EXPECTED_VERSION
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR EXPECTED_VERSION" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
version=$2

app=cat.velotrax.velotrax
program=velotrax
sizes=(16 24 32 48 64 128 256)
mime_type=application/x-velotrax-lesson

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok:   $*"; }
not() { ! "$@"; }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }
check() { # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
  echo "check-deb: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

missing=()
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps dpkg-parsechangelog desktop-file-validate \
  appstreamcli file lintian man lexgrog gzip update-mime-database; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  fail "tools missing: ${missing[*]} (tools/dependencies.sh installs them)"
  finish
fi
if [ ! -f "$build/CPackConfig.cmake" ]; then
  fail "$build/CPackConfig.cmake does not exist: configure the build first"
  finish
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- Make the package -------------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not make the package"
  finish
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ]; then
  cat "$work/cpack.log"
  fail "cpack made ${#debs[@]} .deb files, not one"
  finish
fi
deb=${debs[0]}
pass "cpack made $(basename "$deb")"

# --- The package's declared fields ------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
arch=$(dpkg --print-architecture)
check "Package is $program (is '$(field Package)')" test "$(field Package)" = "$program"
check "Version is $version (is '$(field Version)')" test "$(field Version)" = "$version"
check "Architecture is $arch (is '$(field Architecture)')" test "$(field Architecture)" = "$arch"
check "Maintainer is 'name <e-mail>' (is '$(field Maintainer)')" \
  grep -Eq '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' <<<"$(field Maintainer)"
check "Maintainer's address is not a placeholder (is '$(field Maintainer)')" \
  not grep -Eiq '@(([^>]*\.)?example\.(org|com|net)|localhost)>' <<<"$(field Maintainer)"
description=$(field Description)
check "Description has a summary and a long description" \
  test -n "$(head -n1 <<<"$description")" -a "$(wc -l <<<"$description")" -ge 2
depends=$(field Depends)
echo "      Depends: $depends"
# The names alone, without versions or alternatives' separators.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sort -u)
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
  check "Depends names $needed" grep -Fxq "$needed" <<<"$depends_names"
done

# --- lintian ----------------------------------------------------------------------------------
# Every tag is shown (informational and pedantic ones too); errors and warnings fail. No tag is
# overridden.
lintian --display-info --pedantic --tag-display-limit 0 --fail-on error,warning "$deb" \
  >"$work/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" |
  sed 's/^/      /'
tags=$(grep -Ec '^[EW]: ' "$work/lintian.log")
check "lintian reports no error or warning ($tags; exit status $status)" \
  test "$status" -eq 0 -a "$tags" -eq 0

# --- Unpack it and look where a desktop looks -------------------------------------------------
root=$work/root
if ! dpkg-deb -x "$deb" "$root"; then
  fail "dpkg-deb -x could not unpack the package"
  finish
fi
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr/.*)?$')
check "every file lies under /usr${outside:+ (not: $outside)}" test -z "$outside"
not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root" {print $6}')
check "every file belongs to root${not_root:+ (not: $not_root)}" test -z "$not_root"

exe=$root/usr/bin/$program
check "usr/bin/$program is an executable file" test -f "$exe" -a -x "$exe"
info=$(file -b "$exe" 2>&1)
check "usr/bin/$program is a stripped ELF executable ($info)" \
  grep -Eq '^ELF .*executable.*, stripped$' <<<"$info"
# The options the manual page documents work with no display at all.
version_re="(^|[^0-9.])${version//./\\.}([^0-9.]|\$)"
for option in --version -v; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 20 "$exe" "$option" 2>&1)
  status=$?
  sed 's/^/      /' <<<"$out"
  check "usr/bin/$program $option prints a line with $version and succeeds, with no display" \
    test "$status" -eq 0 -a -n "$(grep -E "$version_re" <<<"$out")"
done
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 20 "$exe" --help 2>&1)
status=$?
check "usr/bin/$program --help lists --version and succeeds, with no display" \
  test "$status" -eq 0 -a -n "$(grep -e '--version' <<<"$out")"

desktop=$root/usr/share/applications/$app.desktop
if [ -f "$desktop" ]; then
  pass "usr/share/applications/$app.desktop exists"
  out=$(desktop-file-validate "$desktop" 2>&1)
  status=$?
  [ -n "$out" ] && sed 's/^/      /' <<<"$out"
  # Not even a hint: a second main category would list the program twice in the menu.
  check "desktop-file-validate accepts the desktop entry without a remark" \
    test "$status" -eq 0 -a -z "$out"
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  exec_word=$(key Exec | awk '{print $1}')
  check "desktop entry Exec ($exec_word) is the packaged program" \
    test "$exec_word" = "$program" -o "$exec_word" = "/usr/bin/$program"
  check "desktop entry Icon is $app (is '$(key Icon)')" test "$(key Icon)" = "$app"
  check "desktop entry Categories include Education (are '$(key Categories)')" \
    grep -Eq '(^|;)Education;' <<<"$(key Categories)"
  main_re='AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science'
  main_re+='|Settings|System|Utility'
  main_categories=$(tr ';' '\n' <<<"$(key Categories)" | grep -Ex "$main_re" | paste -sd ' ')
  check "desktop entry has one main category, Education (has '$main_categories')" \
    test "$main_categories" = Education
  check "desktop entry has a Comment" test -n "$(key Comment)"
  check "desktop entry Exec passes a file (is '$(key Exec)')" \
    test "$(key Exec)" = "$program %f" -o "$(key Exec)" = "/usr/bin/$program %f"
  check "desktop entry MimeType is $mime_type; (is '$(key MimeType)')" \
    test "$(key MimeType)" = "$mime_type;"
else
  fail "usr/share/applications/$app.desktop is missing"
fi

# An icon of the package: there, and of the kind `file` names with the pattern.
icona() {
  local cami=$1 que=$2 patro=$3
  if [ -f "$root/$cami" ]; then
    info=$(file -b "$root/$cami")
    check "$cami is $que ($info)" grep -q "$patro" <<<"$info"
  else
    fail "$cami is missing"
  fi
}
icona "usr/share/icons/hicolor/scalable/apps/$app.svg" "an SVG image" \
  '^SVG Scalable Vector Graphics image'
for s in "${sizes[@]}"; do
  icona "usr/share/icons/hicolor/${s}x${s}/apps/$app.png" "a $s x $s PNG" \
    "^PNG image data, $s x $s,"
done

metainfo=$root/usr/share/metainfo/$app.metainfo.xml
if [ -f "$metainfo" ]; then
  pass "usr/share/metainfo/$app.metainfo.xml exists"
  out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
  status=$?
  sed 's/^/      /' <<<"$out"
  # Every issue fails, pedantic ones too.
  issues=$(grep -E '^[EWIP]: ' <<<"$out")
  check "appstreamcli validate --pedantic --no-net accepts the metainfo${issues:+ (not: $issues)}" \
    test "$status" -eq 0 -a -z "$issues"
  check "metainfo id is $app" grep -q "<id>$app</id>" "$metainfo"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  check "metainfo launchable ($launchable) is the packaged desktop entry" \
    test -n "$launchable" -a -f "$root/usr/share/applications/$launchable"
  check "metainfo provides binary $program" grep -q "<binary>$program</binary>" "$metainfo"
  check "metainfo provides mediatype $mime_type" \
    grep -q "<mediatype>$mime_type</mediatype>" "$metainfo"
  check "metainfo project_license is GPL-3.0-or-later" \
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
  images=$(grep -c '<image' "$metainfo")
  https_images=$(grep -Ec '<image[^>]*>https://[^<]+\.png</image>' "$metainfo")
  check "metainfo has screenshots, each an https URL of a PNG ($https_images of $images)" \
    test "$images" -gt 0 -a "$https_images" -eq "$images"
  release=$(sed -n 's:.*<release [^>]*version="\([^"]*\)".*:\1:p' "$metainfo" | head -n1)
  check "metainfo newest release is $version (is '$release')" test "$release" = "$version"
else
  fail "usr/share/metainfo/$app.metainfo.xml is missing"
fi

mime=$root/usr/share/mime/packages/$app.xml
if [ -f "$mime" ]; then
  pass "usr/share/mime/packages/$app.xml exists"
  # Build a MIME database from freedesktop.org's definitions and ours alone, as the package's
  # trigger does on an installed system, and look up what it made of ours.
  mkdir -p "$work/mime/packages"
  cp /usr/share/mime/packages/freedesktop.org.xml "$mime" "$work/mime/packages/"
  out=$(XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1)
  status=$?
  [ -n "$out" ] && sed 's/^/      /' <<<"$out"
  check "update-mime-database reads it without a complaint" test "$status" -eq 0 -a -z "$out"
  check "the MIME database maps *.vtx to $mime_type" \
    grep -Eq "^[0-9]+:$mime_type:\*\.vtx(:|$)" "$work/mime/globs2"
  check "the MIME database makes $mime_type a kind of text/plain" \
    grep -Fxq "$mime_type text/plain" "$work/mime/subclasses"
  check "$mime_type has a Catalan comment" \
    grep -q '<comment xml:lang="ca">Lliçó de Velotrax</comment>' "$work/mime/${mime_type}.xml"
else
  fail "usr/share/mime/packages/$app.xml is missing"
fi

# gzip -9n: no file name and no time stamp in the header, so the bytes depend on the text alone.
reproducible_gzip() {
  local head
  head=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
  # magic 1f8b, method 08, no flags (so no name), time 0, best compression (02), any OS.
  [[ $head == 1f8b08000000000002* ]]
}

man=$root/usr/share/man/man1/$program.1.gz
if [ -f "$man" ]; then
  pass "usr/share/man/man1/$program.1.gz exists"
  check "the manual page is compressed with gzip -9n" reproducible_gzip "$man"
  # The check lintian makes, with every warning groff can give (w: all of them; "all" is not).
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 \
    man --warnings=w -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)
  [ -n "$out" ] && sed 's/^/      /' <<<"$out"
  check "man -l formats the manual page without a warning" test -z "$out"
  whatis=$(lexgrog "$man" 2>&1)
  check "the manual page has a whatis line ($whatis)" grep -q ": \"$program - " <<<"$whatis"
  check "the manual page names version $version" \
    grep -Eq "^\.TH [^ ]+ 1 \"[^\"]*\" \"Velotrax ${version//./\\.}\"" <(gzip -dc "$man")
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man" 2>/dev/null)
  for needed in --help --version FITXER .vtx GPL-3; do
    check "the manual page mentions $needed" grep -qF -e "$needed" <<<"$text"
  done
else
  fail "usr/share/man/man1/$program.1.gz is missing"
fi

doc=$root/usr/share/doc/$program
copyright=$doc/copyright
if [ -f "$copyright" ]; then
  pass "usr/share/doc/$program/copyright exists"
  check "copyright is in Debian's machine-readable format" \
    grep -Fxq 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    <(head -n1 "$copyright")
  check "copyright gives every file to the Velotrax developers under GPL-3+" \
    grep -Pzq '\nFiles: \*\nCopyright: [0-9, -]*2026 Velotrax developers\nLicense: GPL-3\+\n' \
    "$copyright"
  check "copyright points to the full GPL-3 text" \
    grep -Fq '/usr/share/common-licenses/GPL-3' "$copyright"
else
  fail "usr/share/doc/$program/copyright is missing"
fi
changelog=$doc/changelog.gz
if [ -f "$changelog" ]; then
  pass "usr/share/doc/$program/changelog.gz exists"
  check "changelog.gz is compressed with gzip -9n" reproducible_gzip "$changelog"
  gzip -dc "$changelog" >"$work/changelog"
  newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
  check "the changelog's newest entry is version $version (is '$newest')" \
    test "$newest" = "$version"
else
  fail "usr/share/doc/$program/changelog.gz is missing"
fi

finish
