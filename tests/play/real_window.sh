#!/usr/bin/env bash
# The game in a real window under Xvfb, played with the mouse through xdotool: it starts on the
# title, a click on play opens the bride carousel, a click on the front bride opens the level map,
# and the progress file is written on the first launch and kept on the second.
# Usage: real_window.sh GAME_BINARY
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export MARIGOLD_DATA_DIR=$work/data SDL_AUDIODRIVER=dummy MARIGOLD_LOG=info

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Design point (x, y up) to a click in the window, whose height is 1024 design units.
click() {
    local win=$1 x=$2 y=$3 geom w h
    geom=$(xdotool getwindowgeometry --shell "$win")
    w=$(sed -n 's/^WIDTH=//p' <<<"$geom"); h=$(sed -n 's/^HEIGHT=//p' <<<"$geom")
    local px=$(( x * h / 1024 )) py=$(( (1024 - y) * h / 1024 ))
    xdotool mousemove --window "$win" "$px" "$py" mousedown 1
    sleep 0.15
    xdotool mouseup 1
}
wait_for() {
    local pattern=$1
    for _ in $(seq 100); do grep -q -- "$pattern" "$work/game.log" && return 0; sleep 0.1; done
    echo "never saw: $pattern"; cat "$work/game.log"; return 1
}

"$game" >"$work/game.log" 2>&1 &
pid=$!
wait_for "running TitleScreen"
win=$(xdotool search --sync --name "My Game" | head -n 1)
sleep 0.5
click "$win" 300 120
wait_for "TitleScreen -> Select_Charactor"
sleep 2.5
click "$win" 384 480
wait_for "Select_Charactor -> Level_Screen"
grep -q "showInterstitial" "$work/game.log" || { echo "no advert on the map"; exit 1; }
sleep 1.2
xdotool key --window "$win" Escape
wait_for "Level_Screen -> Select_Charactor"
kill "$pid"; wait "$pid" 2>/dev/null || true
grep -q "CHAR_2_UNLOCK_LVL_1_KEY=1" "$work/data/store.txt" || { echo "progress was not saved"; exit 1; }
before=$(stat -c %Y "$work/data/store.txt")

# A second launch reads the progress back and writes nothing.
"$game" >"$work/game.log" 2>&1 &
pid=$!
wait_for "running TitleScreen"
sleep 0.5
kill "$pid"; wait "$pid" 2>/dev/null || true
[ "$(stat -c %Y "$work/data/store.txt")" = "$before" ] || { echo "the second launch rewrote the progress"; exit 1; }
echo "real window: 1 passed, 0 failed"
