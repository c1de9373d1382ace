#!/usr/bin/env bash
# The desktop program as a player meets it before any window: with no display, or one that cannot
# be opened, it says so in one line and exits with 1 (it never runs on unseen); without its asset
# folder it names the folder tried and how to make it, and still starts; its log shows no per-touch
# debug lines unless asked with --verbose or MARIGOLD_LOG=debug.
# Usage: desktop_host.sh GAME_BINARY
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MARIGOLD_DATA_DIR=$work/data SDL_AUDIODRIVER=dummy
unset MARIGOLD_LOG
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# No window: status 1 and one line saying why and how to run headless. The timeout only stops a
# game that would otherwise run for ever.
for display in "" ":7391"; do
    if [ -z "$display" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" >"$work/out" 2>&1; rc=$?
    else
        env -u WAYLAND_DISPLAY DISPLAY="$display" timeout 20 "$game" >"$work/out" 2>&1; rc=$?
    fi
    [ "$rc" = 1 ] || fail "display '$display': status $rc, not 1"
    [ "$(wc -l <"$work/out")" = 1 ] || fail "display '$display': not one line: $(cat "$work/out")"
    grep -q "no window could be opened.*--shot" "$work/out" || fail "display '$display': $(cat "$work/out")"
done

# A screenshot needs no display.
env -u DISPLAY "$game" --scene TitleScreen --after 0.2 --shot "$work/title.png" >"$work/out" 2>&1 ||
    fail "a headless screenshot failed: $(cat "$work/out")"
[ -s "$work/title.png" ] || fail "no screenshot written"

# A missing asset folder, or one without its manifest: one line naming it, and the game still starts.
mkdir -p "$work/no-manifest"
for assets in "$work/none" "$work/no-manifest" "$work/title.png"; do
    MARIGOLD_ASSETS=$assets "$game" --scene TitleScreen --after 0.2 --shot "$work/blank.png" >"$work/out" 2>&1 ||
        fail "without assets at $assets the game did not start"
    [ "$(grep -c "$assets.*tools/assets/build.py" "$work/out")" = 1 ] || fail "assets $assets: $(cat "$work/out")"
done

# Quiet by default: the player's taps leave no debug lines; --verbose and MARIGOLD_LOG=debug show them.
echo "tap 384 512" >"$work/tap.moves"
shot() { "$game" "$@" --scene TitleScreen --moves "$work/tap.moves" --after 0.2 --shot "$work/tap.png" 2>&1; }
shot | grep -q "^D " && fail "debug lines by default"
shot | grep -q "^I director: running TitleScreen" || fail "information lines are gone too"
shot --verbose | grep -q "^D title: x==>" || fail "--verbose shows no debug lines"
MARIGOLD_LOG=debug shot | grep -q "^D title: x==>" || fail "MARIGOLD_LOG=debug shows no debug lines"

[ "$failed" = 0 ] || exit 1
echo "desktop host: passed"
