#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: the program,
# a valid desktop entry and AppStream metainfo that name each other, and the themed icon at
# every size, each a PNG of that size.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    rm -f "$prefix.log"
    fail "cmake --install failed"
}
rm -f "$prefix.log"

expected=(
    "bin/umlaufuhr"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/doc/umlaufuhr/copyright"
    "share/doc/umlaufuhr/changelog.gz"
    "share/man/man1/umlaufuhr.1.gz"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "installed files differ:
$(diff <(echo "$wanted") <(echo "$actual") || true)"
[ -x "$prefix/bin/umlaufuhr" ] || fail "bin/umlaufuhr is not executable"

# A PNG's width and height are the two big-endian words after its IHDR tag, at bytes 16..23.
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h, not ${size}x$size"
done

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
# Hints too (more than one main category, for one) count.
validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"

# One name throughout: the entry's icon, the metainfo's id and launchable, and the window class
# that the X11 platform gives the window (the application name, "Umlaufuhr").
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = Umlaufuhr ] || fail "Name is '$(entry Name)'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not $id"
[ "$(entry StartupWMClass)" = Umlaufuhr ] || fail "StartupWMClass is '$(entry StartupWMClass)'"
[ "$(entry Exec)" = umlaufuhr ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Categories)" = "Science;Astronomy;" ] || fail "Categories: $(entry Categories)"
[ -n "$(entry 'Comment')" ] && [ -n "$(entry 'Comment\[de\]')" ] ||
    fail "needs an English and a German Comment"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q '<summary xml:lang="de">' "$metainfo" || fail "metainfo has no German summary"
grep -q '<p xml:lang="de">' "$metainfo" || fail "metainfo has no German description"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo has no content rating"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no screenshot"
echo "install: $(echo "$actual" | wc -l) files, desktop entry and metainfo valid"
