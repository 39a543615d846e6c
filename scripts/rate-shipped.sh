#!/usr/bin/env bash
# Measures every shipped level with the level checker, the expert and the casual built-in
# player over the editor's four seeds each, and writes editor/shipped_ratings_table.cpp: the
# figures the level editor compares a player's own level with ("plays like Water level 12").
# Run it after a change to the levels or the built-in players (about 20 minutes on 2 cores).
# Usage: rate-shipped.sh [--from DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
SEEDS=4 # the editor's rating tries per player (EDITOR_RATE_SEEDS)
[ "${1:-}" = --from ] || [ -x "$BUILD/orbivale" ] || { echo "rate-shipped: build $BUILD/orbivale first"; exit 1; }
# --from DIR: the checker's tables are already there (DIR/expert.txt, DIR/casual.txt).
if [ "${1:-}" = --from ]; then
  tmp=$2
else
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  for p in expert casual; do
    echo "rate-shipped: $p player, $SEEDS seeds..."
    nice "$BUILD/orbivale" --check-levels "$SEEDS" --jobs "$(nproc)" --profile "$p" >"$tmp/$p.txt"
  done
fi
# The table rows: level, pack, wins/tries, median time to win in s ("-" when never won).
rows() {
  awk '/^level  pack/ {on = 1; next} /^$/ {on = 0} on && $1 ~ /^[0-9]+$/ {print $1, $3, $4}' "$1"
}
out=editor/shipped_ratings_table.cpp
{
  echo "// The built-in players' figures of every shipped level, $SEEDS tries each: written by"
  echo "// scripts/rate-shipped.sh from the level checker's tables; run it again, do not edit."
  echo "#include \"editor/shipped_ratings.h\""
  echo
  echo "const Shipped_Rating Shipped_Ratings[] = {"
  awk 'function tenths(t) { return t == "-" ? -1 : int(t * 10 + 0.5) }
    NR == FNR { ex[$1] = $2 " " $3; next }
    ($1 in ex) { split(ex[$1], e, " "); split(e[1], ew, "/"); split($2, cw, "/")
      printf "    {%d, %d, %d, %d, %d, %d},\n", $1, ew[1], tenths(e[2]), cw[1], tenths($3), ew[2] }' \
    <(rows "$tmp/expert.txt") <(rows "$tmp/casual.txt")
  echo "};"
  echo "const int Shipped_Ratings_Count = sizeof Shipped_Ratings / sizeof Shipped_Ratings[0];"
} >"$out.new"
mv "$out.new" "$out"
echo "rate-shipped: wrote $out ($(grep -c '^    {' "$out") levels)"
