#!/usr/bin/env bash
# Makes the Debian package from a built Velotrax build directory with CPack, unpacks it into a
# temporary root and checks that a desktop finds there what it looks for: the program, its menu
# entry, its icons and its AppStream data, each valid, and the package's declared fields.
# Prints one line for each failed check and exits non-zero if any failed.
# Usage: tools/check-deb.sh BUILD_DIR EXPECTED_VERSION
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR EXPECTED_VERSION" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
version=$2

app=cat.velotrax.Velotrax
program=velotrax
sizes=(16 24 32 48 64 128 256)

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok:   $*"; }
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
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file; do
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
description=$(field Description)
check "Description has a summary and a long description" \
  test -n "$(head -n1 <<<"$description")" -a "$(wc -l <<<"$description")" -ge 2
depends=$(field Depends)
echo "      Depends: $depends"
# The names alone, without versions or alternatives' separators.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sort -u)
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  check "Depends names $needed" grep -Fxq "$needed" <<<"$depends_names"
done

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

desktop=$root/usr/share/applications/$app.desktop
if [ -f "$desktop" ]; then
  pass "usr/share/applications/$app.desktop exists"
  out=$(desktop-file-validate "$desktop" 2>&1)
  status=$?
  [ -n "$out" ] && sed 's/^/      /' <<<"$out"
  check "desktop-file-validate accepts the desktop entry" \
    test "$status" -eq 0 -a -z "$(grep -E ': error: ' <<<"$out")"
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  exec_word=$(key Exec | awk '{print $1}')
  check "desktop entry Exec ($exec_word) is the packaged program" \
    test "$exec_word" = "$program" -o "$exec_word" = "/usr/bin/$program"
  check "desktop entry Icon is $app (is '$(key Icon)')" test "$(key Icon)" = "$app"
  check "desktop entry Categories include Education (are '$(key Categories)')" \
    grep -Eq '(^|;)Education;' <<<"$(key Categories)"
  check "desktop entry has a Comment" test -n "$(key Comment)"
else
  fail "usr/share/applications/$app.desktop is missing"
fi

icons=$root/usr/share/icons/hicolor
svg=$icons/scalable/apps/$app.svg
if [ -f "$svg" ]; then
  info=$(file -b "$svg")
  check "usr/share/icons/hicolor/scalable/apps/$app.svg is an SVG image ($info)" \
    grep -q '^SVG Scalable Vector Graphics image' <<<"$info"
else
  fail "usr/share/icons/hicolor/scalable/apps/$app.svg is missing"
fi
for s in "${sizes[@]}"; do
  png=$icons/${s}x${s}/apps/$app.png
  if [ -f "$png" ]; then
    info=$(file -b "$png")
    check "usr/share/icons/hicolor/${s}x${s}/apps/$app.png is a $s x $s PNG ($info)" \
      grep -q "^PNG image data, $s x $s," <<<"$info"
  else
    fail "usr/share/icons/hicolor/${s}x${s}/apps/$app.png is missing"
  fi
done

metainfo=$root/usr/share/metainfo/$app.metainfo.xml
if [ -f "$metainfo" ]; then
  pass "usr/share/metainfo/$app.metainfo.xml exists"
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1)
  status=$?
  sed 's/^/      /' <<<"$out"
  check "appstreamcli validate --no-net accepts the metainfo" test "$status" -eq 0
  check "metainfo id is $app" grep -q "<id>$app</id>" "$metainfo"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  check "metainfo launchable ($launchable) is the packaged desktop entry" \
    test -n "$launchable" -a -f "$root/usr/share/applications/$launchable"
  check "metainfo provides binary $program" grep -q "<binary>$program</binary>" "$metainfo"
  release=$(sed -n 's:.*<release [^>]*version="\([^"]*\)".*:\1:p' "$metainfo" | head -n1)
  check "metainfo newest release is $version (is '$release')" test "$release" = "$version"
else
  fail "usr/share/metainfo/$app.metainfo.xml is missing"
fi

finish
