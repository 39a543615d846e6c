#!/usr/bin/env bash
# A match left in the middle of a level and resumed in a new process, as two headless
# screenshots: saved.png (level 5 after 40 s of the built-in player, the moment before the
# in-game menu's "main menu" saves it) and resumed.png (a new process with the same save
# folder: Play, "continue", the ready box dismissed, the first frame of play). The pointer is
# put where the built-in player was aiming, since the gun follows the pointer.
#   scripts/shots-saves.sh [OUTDIR]      (default /tmp/orbivale_saves; prints the folder)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/orbivale_saves}
mkdir -p "$out"
out=$(cd "$out" && pwd)
scripts/build.sh >/dev/null
rm -rf "$out/save"
mkdir -p "$out/save"
# Frame 2500 is 40 s of 16 ms frames: Escape opens the in-game menu, Down focuses "main menu",
# Enter presses it; the match is saved and the main menu comes up.
printf '2501 key 27\n2510 key 40\n2515 key 13\n' >"$out/leave.txt"
build/orbivale --headless --level 5 --autoplay --seed 1 --save-dir "$out/save" \
  --script "$out/leave.txt" --screenshot "$out/saved.png@2500" --frames 2560 >"$out/leave.log"
ls "$out/save"/match_0.mch "$out/save"/match_0.lvl >/dev/null
# Play, "continue", then Enter on the ready box.
printf '300 click 678 183\n340 click 316 390\n420 mouse_move 160 331\n430 key 13\n' >"$out/resume.txt"
build/orbivale --headless --seed 1 --save-dir "$out/save" --script "$out/resume.txt" \
  --screenshot "$out/resumed.png" --frames 432 >"$out/resume.log"
echo "$out"
ls "$out"/*.png
