#!/usr/bin/env bash
# Builds the Debian package and checks it with the tools of the field: lintian,
# appstreamcli, desktop-file-validate and man; then runs the program extracted from it
# under a virtual display and checks that it registers nothing outside its test folders.
#   package_check.sh <build folder> <work folder>
# Exit code 77 (skipped) when a tool is missing; scripts/dev.sh installs them all.
set -euo pipefail
build=$1
work=$2

for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate man xvfb-run; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
stamp=$work/stamp
touch "$stamp"

# ---- the package ------------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/zebcalc_2.1.02-1_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

# Dependencies come from the libraries the program links (dpkg-shlibdeps).
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6printsupport6; do
  [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] || fail "Depends lacks $lib"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/zebcalc ./usr/share/applications/zebcalc.desktop \
            ./usr/share/mime/packages/zebcalc.xml \
            ./usr/share/icons/hicolor/scalable/apps/zebcalc.svg \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-dmw.svg \
            ./usr/share/metainfo/example.quorvane.zebcalc.metainfo.xml \
            ./usr/share/man/man1/zebcalc.1.gz \
            ./usr/share/doc/zebcalc/copyright ./usr/share/doc/zebcalc/changelog.Debian.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# ---- the tools of the field --------------------------------------------------------------
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

root=$work/root
dpkg-deb -x "$deb" "$root"
echo "== appstreamcli"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.quorvane.zebcalc.metainfo.xml" || fail "appstreamcli validate"
echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/zebcalc.desktop" || fail "desktop-file-validate"
echo "== man"
page=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/zebcalc.1.gz" 2>"$work/man.err")
[ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man warns"; }
grep -q "zebcalc - loan and investment calculators" <<<"$page" || fail "the manual page does not render its name"

# ---- the extracted program under a virtual display -------------------------------------
# Every folder it may write to lies in the work folder.
run_program() {
  local home=$work/home-$1
  mkdir -p "$home/tmp" "$home/runtime"
  chmod 700 "$home/runtime"
  env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
      XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
      TMPDIR="$home/tmp" XDG_DATA_DIRS="$2" ZEB_INSTANCE_NAME="zeb package check $work $1" \
      ZEB_REPORT_STARTUP=1 QT_QPA_PLATFORM=xcb \
      timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" "$root/usr/bin/zebcalc" >"$work/run-$1.log" 2>&1 ||
    { cat "$work/run-$1.log"; fail "the extracted program did not start and quit ($1)"; }
  grep -q '^startup_ms' "$work/run-$1.log" || { cat "$work/run-$1.log"; fail "no start-up reported ($1)"; }
}

echo "== the extracted program"
# Where the desktop reads the package's share folder, the program relies on it and
# writes no registration of its own.
run_program installed "$root/usr/share:/usr/share"
registered=$(find "$work/home-installed" -path "$work/home-installed/tmp" -prune -o \
                  \( -name '*zebcalc*' -o -name '*x-dmw*' \) -print)
[ -z "$registered" ] || fail "the installed program registered itself for the user: $registered"
# Elsewhere it is a copy like any other and registers itself in the user's data folder.
run_program copy /usr/share
grep -qxF "Exec=$root/usr/bin/zebcalc %f" "$work/home-copy/data/applications/zebcalc.desktop" ||
  fail "the copy did not register itself"

# Nothing outside the work folder names the extracted program: a registration of it
# would run it by its path. (Other copies of the program on this machine may register
# themselves meanwhile; they name their own paths.)
outside=$(find /usr/share/applications /usr/local/share/applications /usr/share/mime/packages \
               "${HOME:-/root}/.local/share" "${HOME:-/root}/.config" -newer "$stamp" -type f \
               -exec grep -lF "$root/usr/bin/zebcalc" {} + 2>/dev/null || true)
[ -z "$outside" ] || fail "registered outside the test folders: $outside"
echo "package check passed: $(basename "$deb")"
