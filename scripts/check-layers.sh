#!/usr/bin/env bash
# The game's folders stand on floors: a folder includes only the folders below it. This reads
# every #include "..." of the game's folders and fails, naming the file, the line and both
# folders, on any include that the table below does not allow. Tests, benchmarks, fuzz targets,
# tools and main.cpp may include anything. --pairs prints the count of includes per folder
# pair instead (every pair, allowed or not), to show the dependencies as they stand.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder: the folders it may include, from the ground up. Each floor lists only floors below it.
declare -A ALLOWED=(
  [shell]=""
  [engine]="shell"
  [touch]="shell engine"
  [chain]="shell engine"
  [content]="shell engine chain"
  [play]="shell engine touch chain content"
  [fx]="shell engine chain content play"
  [gui]="shell engine touch chain content play fx"
  [bot]="shell engine touch chain content play fx gui"
  [app]="shell engine touch chain content play fx gui bot"
)

pairs=0
[ "${1:-}" = "--pairs" ] && pairs=1

bad=0
declare -A COUNT=()
while IFS= read -r file; do
  from=${file%%/*}
  [ -n "${ALLOWED[$from]+x}" ] || continue
  while IFS=: read -r line inc; do
    to=${inc%%/*}
    [ "$to" = "$inc" ] && continue # a folder-less name: a system or generated header
    [ "$to" = "$from" ] && continue
    COUNT["$from -> $to"]=$((${COUNT["$from -> $to"]:-0} + 1))
    case " ${ALLOWED[$from]} " in
    *" $to "*) ;;
    *)
      [ $pairs = 1 ] || echo "$file:$line: $from includes $to ($inc): $to is not below $from"
      bad=$((bad + 1))
      ;;
    esac
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2/')
done < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.c')

if [ $pairs = 1 ]; then
  for k in "${!COUNT[@]}"; do echo "${COUNT[$k]} $k"; done | sort -k2
  exit 0
fi
if [ $bad -gt 0 ]; then
  echo "check-layers: $bad include(s) run against the floors"
  exit 1
fi
echo "check-layers: every include of the game's folders goes down a floor"
