#!/usr/bin/env bash
# The level editor at work, headless: a two-track level is laid point by point with the
# editor's own pointer and keys (new track, a selected point with its handles, the backdrop,
# Ctrl+S), and DIR (default /tmp/orbivale_editor) receives the user level folder it saved
# (level/level.txt, level/path.txt), the editor with the level being edited, its help panel,
# and the same level being played after P.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:-/tmp/orbivale_editor}
GAME=${GAME:-build/orbivale}
[ -x "$GAME" ] || { echo "shots-editor: build $GAME first (scripts/build.sh)"; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# The top track enters at the left edge and winds to its hole above the gun; the bottom one
# enters at the right edge and ends below it.
TOP="10,60 200,40 420,70 640,40 760,120 700,200 520,220 330,200 180,180"
BOTTOM="790,540 600,520 400,540 200,520 60,460 120,380 300,390 500,400 640,380"
{
  f=10
  for p in $TOP; do echo "$f click ${p%,*} ${p#*,}"; f=$((f + 4)); done
  echo "$f key 78" # N: the second track
  f=$((f + 4))
  for p in $BOTTOM; do echo "$f click ${p%,*} ${p#*,}"; f=$((f + 4)); done
  echo "$f key 66" # B: the next backdrop
  f=$((f + 4))
  echo "$f click 420 70" # the top track's third point, selected: its handles show
  f=$((f + 6))
  echo "$f key_down 162"
  echo "$((f + 1)) key 83" # Ctrl+S
  echo "$((f + 3)) key_up 162"
  echo "$((f + 10)) mouse_move 600 300"
} >"$OUT/editor-script.txt"
frames=$(($(tail -n 1 "$OUT/editor-script.txt" | cut -d' ' -f1) + 60))

"$GAME" --headless --seed 1 --save-dir "$save" --editor --script "$OUT/editor-script.txt" \
  --frames "$frames" --screenshot "$OUT/editor.png" >"$OUT/editor.log" 2>&1
cp "$OUT/editor-script.txt" "$OUT/help-script.txt"
echo "$frames key 112" >>"$OUT/help-script.txt" # F1
rm -rf "$save/levels"
"$GAME" --headless --seed 1 --save-dir "$save" --editor --script "$OUT/help-script.txt" \
  --frames $((frames + 10)) --screenshot "$OUT/help.png" >/dev/null 2>&1
level="$save/levels/my level"
[ -f "$level/level.txt" ] && [ -f "$level/path.txt" ] || { echo "shots-editor: the level was not saved"; exit 1; }
mkdir -p "$OUT/level"
cp "$level/level.txt" "$level/path.txt" "$OUT/level/"

# P plays it; Enter answers the ready box; the pearls roll for five seconds.
printf '5 key 80\n40 key 13\n' >"$OUT/play-script.txt"
"$GAME" --headless --seed 1 --save-dir "$save" --editor "$level" --script "$OUT/play-script.txt" \
  --frames 360 --screenshot "$OUT/play.png" >"$OUT/play.log" 2>&1
grep -q "trying a level of the editor" "$OUT/play.log" || { echo "shots-editor: P did not play the level"; exit 1; }
echo "shots-editor: $OUT (editor.png, help.png, play.png, level/)"
