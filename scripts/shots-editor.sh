#!/usr/bin/env bash
# The level editor at work, headless: a two-track level is laid point by point with the
# editor's own pointer and keys (new track, a selected point with its handles, the backdrop,
# Ctrl+S), and DIR (default /tmp/orbivale_editor) receives the user level folder it saved
# (level/level.txt, level/path.txt, level/board.png), the editor with the level being edited,
# its help panel, the same level being played after P, and the rating panel after R (the
# built-in players' figures and the shipped level it plays like). Then a level of two tracks
# crossing under a bridge, written by hand so its layers are exact, on its carved board: in the
# editor (bridge-editor.png), saved (bridge/), and played (bridge-play.png).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:-/tmp/orbivale_editor}
GAME=${GAME:-build/orbivale}
[ -x "$GAME" ] || { echo "shots-editor: build $GAME first (scripts/build.sh)"; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# shot NAME SCRIPT FRAMES [LEVEL]: the editor (on LEVEL, else an empty board) run headless on
# the script; the last frame goes to NAME.png, the game's output to NAME.log.
shot() {
  "$GAME" --headless --seed 1 --save-dir "$save" --editor ${4:+"$4"} --script "$2" --frames "$3" \
    --screenshot "$OUT/$1.png" >"$OUT/$1.log" 2>&1
}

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

shot editor "$OUT/editor-script.txt" "$frames"
cp "$OUT/editor-script.txt" "$OUT/help-script.txt"
echo "$frames key 112" >>"$OUT/help-script.txt" # F1
rm -rf "$save/levels"
shot help "$OUT/help-script.txt" $((frames + 10))
level="$save/levels/my level"
[ -f "$level/level.txt" ] && [ -f "$level/path.txt" ] && [ -f "$level/board.png" ] ||
  { echo "shots-editor: the level was not saved"; exit 1; }
mkdir -p "$OUT/level"
cp "$level/level.txt" "$level/path.txt" "$level/board.png" "$OUT/level/"

# P plays it; Enter answers the ready box; the pearls roll for five seconds.
printf '5 key 80\n40 key 13\n' >"$OUT/play-script.txt"
shot play "$OUT/play-script.txt" 360 "$level"
grep -q "trying a level of the editor" "$OUT/play.log" || { echo "shots-editor: P did not play the level"; exit 1; }

# R: the two built-in players rate it in the background; ORBIVALE_RATE_WAIT has the headless
# run wait for them, so the panel holds their figures on the frame of the shot.
printf '5 key 82
' >"$OUT/rate-script.txt"
ORBIVALE_RATE_WAIT=1 shot rating "$OUT/rate-script.txt" 30 "$level"
grep -q "The rating is in" "$OUT/rating.log" || { echo "shots-editor: the rating gave no figures"; exit 1; }

# The lower track runs left to right under the bridge (layer 18 between x 200 and 380) and
# round to its hole at the top left; the upper one comes up from the bottom edge over the
# bridge to its hole beside the gun.
bridge="$save/levels/bridge"
mkdir -p "$bridge"
printf 'BOARD=2\r\nPACK=0\r\nGUN_POS=560,300\r\nWIN_POINTS=2000\r\nCOLORS=0,1,4,5\r\n' >"$bridge/level.txt"
sed 's/$/\r/' >"$bridge/path.txt" <<'PATHS'
PATH
PT: COORD=-40,470,8 BZ1=-63,470 BZ2=-17,470 SPD=40 ENDPT
PT: COORD=100,470,8 BZ1=60,470 BZ2=140,470 SPD=40 ENDPT
PT: COORD=200,470,18 BZ1=153,470 BZ2=247,470 SPD=40 ENDPT
PT: COORD=380,470,8 BZ1=327,470 BZ2=433,470 SPD=40 ENDPT
PT: COORD=520,470,8 BZ1=473,473 BZ2=567,467 SPD=40 ENDPT
PT: COORD=660,450,8 BZ1=623,470 BZ2=697,430 SPD=40 ENDPT
PT: COORD=740,350,8 BZ1=732,390 BZ2=748,310 SPD=40 ENDPT
PT: COORD=710,210,8 BZ1=735,248 BZ2=685,172 SPD=40 ENDPT
PT: COORD=590,120,8 BZ1=642,138 BZ2=538,102 SPD=40 ENDPT
PT: COORD=400,100,8 BZ1=458,100 BZ2=342,100 SPD=40 ENDPT
PT: COORD=240,120,8 BZ1=285,108 BZ2=195,132 SPD=40 ENDPT
PT: COORD=130,170,8 BZ1=148,162 BZ2=112,178 SPD=40 ENDPT
BURST: BALLS=30 DELAY=6000 MIN_PIECES=10 ENDBURST
GRAPHIC_ELEM: COORD=212,420,16 IMG_FILE=1 ENDGE
ENDPATH
PATH
PT: COORD=300,640,8 BZ1=300,653 BZ2=300,627 SPD=40 ENDPT
PT: COORD=300,560,8 BZ1=300,588 BZ2=300,532 SPD=40 ENDPT
PT: COORD=300,470,8 BZ1=300,500 BZ2=300,440 SPD=40 ENDPT
PT: COORD=300,380,8 BZ1=295,408 BZ2=305,352 SPD=40 ENDPT
PT: COORD=330,300,8 BZ1=310,322 BZ2=350,278 SPD=40 ENDPT
PT: COORD=420,250,8 BZ1=405,258 BZ2=435,242 SPD=40 ENDPT
BURST: BALLS=20 DELAY=6000 MIN_PIECES=10 ENDBURST
ENDPATH
PATHS
printf '5 key_down 162\n6 key 83\n8 key_up 162\n' >"$OUT/bridge-script.txt" # Ctrl+S
shot bridge-editor "$OUT/bridge-script.txt" 150 bridge
[ -f "$bridge/board.png" ] || { echo "shots-editor: the bridge level was not saved"; exit 1; }
mkdir -p "$OUT/bridge"
cp "$bridge/level.txt" "$bridge/path.txt" "$bridge/board.png" "$OUT/bridge/"
shot bridge-play "$OUT/play-script.txt" 300 bridge
grep -q "trying a level of the editor" "$OUT/bridge-play.log" ||
  { echo "shots-editor: P did not play the bridge level"; exit 1; }
echo "shots-editor: $OUT (editor.png, help.png, play.png, rating.png, level/, bridge-editor.png, bridge-play.png, bridge/)"
