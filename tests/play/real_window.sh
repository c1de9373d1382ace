#!/usr/bin/env bash
# The game in a real window under Xvfb, played with the mouse through xdotool: it starts on the
# title in a 768 x 1024 window named "Marigold Wedding", a click on play opens the bride carousel, a
# click on the front bride opens the level map, and back, in a window resized to 800 x 400 (the view
# letterboxed in its middle), returns to the carousel; the progress file is written on the first
# launch and kept on the second.
# Usage: real_window.sh GAME_BINARY
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export MARIGOLD_DATA_DIR=$work/data SDL_AUDIODRIVER=dummy MARIGOLD_LOG=info

# A display of our own: a number nobody holds, and a server that finds it taken after all exits, so
# we try another; runs beside other X servers never share one.
xvfb=
for _ in $(seq 20); do
    n=$((200 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    export DISPLAY=:$n
    Xvfb "$DISPLAY" -screen 0 1280x1100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        kill -0 "$xvfb" 2>/dev/null || break
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.3
    kill -0 "$xvfb" 2>/dev/null && break
    xvfb=
done
[ -n "$xvfb" ] || { echo "no X server could be started"; cat "$work/xvfb.log"; exit 1; }

size_of() {
    local geom
    geom=$(xdotool getwindowgeometry --shell "$1")
    echo "$(sed -n 's/^WIDTH=//p' <<<"$geom")x$(sed -n 's/^HEIGHT=//p' <<<"$geom")"
}
# Design point (x, y up) to a click in the window, where the 768 x 1024 view sits scaled and centred.
click() {
    local win=$1 x=$2 y=$3 size w h
    size=$(size_of "$win"); w=${size%x*}; h=${size#*x}
    local px py
    read -r px py < <(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'BEGIN {
        k = (w / 768 < h / 1024) ? w / 768 : h / 1024
        printf "%d %d\n", (w - 768 * k) / 2 + x * k, (h - 1024 * k) / 2 + (1024 - y) * k }')
    xdotool mousemove --window "$win" "$px" "$py" mousedown 1
    sleep 0.15
    xdotool mouseup 1
}
# Waits until the log holds the line (the given number of times, default once).
wait_for() {
    local pattern=$1 times=${2:-1}
    for _ in $(seq 100); do
        [ "$(grep -c -- "$pattern" "$work/game.log")" -ge "$times" ] && return 0
        sleep 0.1
    done
    echo "never saw: $pattern"; cat "$work/game.log"; return 1
}

"$game" >"$work/game.log" 2>&1 &
pid=$!
wait_for "running TitleScreen"
win=$(xdotool search --sync --name "Marigold Wedding" | head -n 1)
[ "$(size_of "$win")" = 768x1024 ] || { echo "the window is $(size_of "$win"), not 768x1024"; exit 1; }
sleep 0.5
click "$win" 300 120
wait_for "TitleScreen -> Select_Charactor"
sleep 2.5
click "$win" 384 480
wait_for "Select_Charactor -> Level_Screen"
grep -q "showInterstitial" "$work/game.log" || { echo "no advert on the map"; exit 1; }
sleep 1.2
xdotool windowsize "$win" 800 400
for _ in $(seq 30); do [ "$(size_of "$win")" = 800x400 ] && break; sleep 0.1; done
sleep 0.3
xdotool key --window "$win" Escape
wait_for "Level_Screen -> Select_Charactor"
sleep 2.5
# The front bride again, now through the view letterboxed in the middle of the wide window.
click "$win" 384 480
wait_for "Select_Charactor -> Level_Screen" 2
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
