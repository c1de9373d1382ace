#!/usr/bin/env bash
# The GL draw calls of every scene, counted outside the game in a real window under Xvfb: the game runs
# each scene (after an optional script of moves) with bench/gl_draw_counter.c preloaded, and the table
# gives the draw calls and texture binds of its frames once the scene has settled (the largest of the
# last two seconds, which is also the steady value of a still screen).
# Usage: count_draw_calls.sh GAME COUNTER.so [SCENE[:MOVES] ...]   (default: every game scene)
set -euo pipefail
game=$1 counter=$(realpath "$2")
shift 2
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(TitleScreen Select_Charactor Level_Screen Card_Make Ring_Make Ring_Make_2)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export MARIGOLD_DATA_DIR=$work/data SDL_AUDIODRIVER=dummy

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

printf '%-28s %6s %6s\n' scene draws binds
for entry in "${scenes[@]}"; do
    scene=${entry%%:*} moves=()
    [ "$entry" != "$scene" ] && moves=(--moves "${entry#*:}")
    GL_DRAW_COUNTER_OUT=$work/counts LD_PRELOAD=$counter "$game" --scene "$scene" "${moves[@]}" >"$work/game.log" 2>&1 &
    pid=$!
    sleep "${SETTLE_SECONDS:-6}"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    tail -n 120 "$work/counts" | sort -n -k1 | tail -n 1 | { read -r d b; printf '%-28s %6s %6s\n' "$entry" "$d" "$b"; }
done
