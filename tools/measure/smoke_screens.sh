#!/usr/bin/env bash
# Smoke test of the real game program under its own Xvfb display, as a player would start it: on a fresh
# data folder it shows the splash, then the menu, then (after a click on the shop button) the shop.
# Writes splash.png, menu.png and shop.png (the game window only) into OUTDIR.
#
#   tools/measure/smoke_screens.sh OUTDIR [BUILD_DIR]      (default build/release)
# Needs Xvfb, xwd (x11-apps), xdotool and ImageMagick's convert.
set -euo pipefail
out=${1:?usage: smoke_screens.sh OUTDIR [BUILD_DIR]}
build=${2:-build/release}
program="$(cd "$build/bin" && pwd)/ruskel"
mkdir -p "$out"
data=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
sleep 0.5
export DISPLAY=$display
XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy "$program" >"$out/game.log" 2>&1 &
game=$!
window=$(xdotool search --sync --name '^Ruskel$' | head -1)
shot() { xwd -silent -id "$window" | convert xwd:- "$out/$1"; }
sleep 1.5 && shot splash.png
sleep 3.5 && shot menu.png
# The shop button sits at 28 % of the width and 88 % of the height of the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * 28 / 100)) $((HEIGHT * 88 / 100)) click 1
sleep 0.6 && shot shop.png
kill "$game"
wait "$game" 2>/dev/null || true
echo "screens in $out"
