#!/usr/bin/env bash
# Builds the Debian package from this build with CPack and checks it as dpkg sees it: control
# fields, the exact file list, Debian's hardening on the binary, and the unpacked binary
# starting on an X server to its first chart and closing cleanly.
#   package_test.sh BUILD_DIR SOURCE_DIR E2E_CHART_CHECK APP_ID
set -euo pipefail

build=$1
source=$2
checker=$3
id=$4
test_name=package
source "$(dirname "$0")/../../app/tests/x_session.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}

# Debian's own package checker: no error and no warning. Where it is missing (tools/install-deps
# installs it) the check is skipped, and said so.
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
        cat "$work/lintian.log" >&2
        fail "lintian finds errors or warnings in $(basename "$deb")"
    }
    findings=$(grep -c '^[EW]: ' "$work/lintian.log" || true)
    [ "$findings" = 0 ] || { cat "$work/lintian.log" >&2; fail "lintian: $findings errors or warnings"; }
    echo "package: lintian finds no error and no warning"
else
    echo "package: lintian is not installed, the package is not checked with it (tools/install-deps installs it)"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = umlaufuhr ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Installed-Size)" ] || fail "no Installed-Size"
# Depends: what dpkg-shlibdeps found in the binary (with versions) and the run-time plugins.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
    qt6-qpa-plugins qt6-wayland fonts-dejavu-core; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
grep -Eq 'libqt6core6[^,]* \(>= 6' <<<"$depends" || fail "no versioned Qt dependency: $depends"
# Qt's private API would pin the package to one Qt release through qt6-base-abi.
! grep -qxF qt6-base-abi <<<"$names" || fail "Depends names Qt's private ABI: $depends"

expected=$(
    {
        echo ./usr/bin/umlaufuhr
        echo "./usr/share/applications/$id.desktop"
        echo "./usr/share/metainfo/$id.metainfo.xml"
        echo ./usr/share/doc/umlaufuhr/copyright
        echo ./usr/share/doc/umlaufuhr/changelog.gz
        echo ./usr/share/man/man1/umlaufuhr.1.gz
        for size in 16 24 32 48 64 128 256; do
            echo "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        done
    } | sort
)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
[ "$files" = "$expected" ] || fail "package files differ:
$(diff <(echo "$expected") <(echo "$files") || true)"
modes=$(dpkg-deb -c "$deb" | awk '$NF == "./usr/bin/umlaufuhr" { print $1, $2 }')
[ "$modes" = "-rwxr-xr-x root/root" ] || fail "usr/bin/umlaufuhr is $modes"

dpkg-deb -x "$deb" "$work/root"
binary="$work/root/usr/bin/umlaufuhr"
# Two checks are left to other means. Control-flow protection: the C runtime start files of
# Debian 12 carry no CET marking, so no binary linked there gets one, whatever its own objects
# say. Fortify: glibc swaps in a checking call only where a destination's size is known when
# compiling and the length is not; the program has no such call, so hardening-check sees only
# plain ones. That every source of the program is compiled optimised with _FORTIFY_SOURCE=2 is
# read from the compile commands instead.
hardening-check --nofortify --nocfprotection "$binary" >"$work/hardening.log" 2>&1 || {
    cat "$work/hardening.log" >&2
    fail "hardening-check found missing hardening"
}
cat "$work/hardening.log"
! objdump -T "$binary" | grep -q Qt_6_PRIVATE_API || fail "the program calls Qt's private API"
# One compile command per source, also where sources are compiled in batches.
python3 "$source/tools/source-commands" "$build" >"$work/commands.json"
unfortified=$(awk -v src="$source/" '
    /"command":/ { command = $0 }
    /"file":/ {
        file = $0
        sub(/.*"file": *"/, "", file)
        sub(/".*/, "", file)
        if (index(file, src) == 1 && file !~ /\/(tests|bench|tools)\// &&
            (command !~ /-D_FORTIFY_SOURCE=2/ || command !~ / -O2 /))
            print file
    }' "$work/commands.json")
[ -z "$unfortified" ] || fail "compiled without -O2 -D_FORTIFY_SOURCE=2: $unfortified"
grep -q '"file": *"'"$source"'/app/shell/main.cpp"' "$work/commands.json" ||
    fail "no compile command for app/shell/main.cpp in $build/compile_commands.json"

start_xvfb
export LC_ALL=C.UTF-8
today=$(date +%F)
start_program "$binary"
"$checker" chart 162 187 2011-08-08 "$today" 15 "$work/start.png" ||
    fail "the unpacked program did not draw the first chart"
"$checker" close "$win" || fail "could not ask the window to close"
wait_for_exit "$app_pid" 10
[ "$exit_status" = 0 ] || fail "exit status $exit_status after closing the window"
echo "package: $(basename "$deb"): fields, $(echo "$files" | wc -l) files, hardening, start and close as expected"
