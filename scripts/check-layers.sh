#!/usr/bin/env bash
# The game's folders stand on floors: a folder includes only the folders below it. This reads
# every #include "..." of the game's folders and fails, naming the file, the line and both
# folders, on any include that the table below does not allow. Tests, benchmarks, fuzz targets,
# tools and main.cpp may include anything. --pairs prints the count of includes per folder
# pair instead (every pair, allowed or not), to show the dependencies as they stand.
# --symbols BUILD_DIR checks the built floor libraries instead: no library may use a symbol
# that only a floor above it defines (a call running up without an include).
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder: the folders it may include, from the ground up. Each floor lists only floors below it.
declare -A ALLOWED=(
  [shell]=""
  [engine]="shell"
  [touch]="shell engine"
  [chain]="shell engine"
  [content]="shell engine chain"
  [carve]="shell chain content"
  [play]="shell engine touch chain content carve"
  [fx]="shell engine chain content carve play"
  [gui]="shell engine touch chain content carve play fx"
  [bot]="shell engine touch chain content carve play fx gui"
  [editor]="shell engine touch chain content carve play fx gui bot"
  [app]="shell engine touch chain content carve play fx gui bot editor"
)

FLOORS=(shell engine touch chain content carve play fx gui bot editor app)

# Symbols each floor library leaves undefined that a higher floor's library defines.
check_symbols() {
  local dir=$1 tmp bad=0
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  for f in "${FLOORS[@]}"; do
    nm -C --defined-only "$dir/liborbivale_$f.a" | awk '$2 ~ /^[TDBRVW]$/ {$1 = ""; $2 = ""; print substr($0, 3)}' |
      sort -u >"$tmp/def_$f"
    nm -C -u "$dir/liborbivale_$f.a" | awk '{$1 = ""; print substr($0, 2)}' | sort -u >"$tmp/und_$f"
  done
  for ((i = 0; i < ${#FLOORS[@]}; i++)); do
    for ((j = i + 1; j < ${#FLOORS[@]}; j++)); do
      while IFS= read -r sym; do
        echo "liborbivale_${FLOORS[i]}.a uses $sym, defined only above it in liborbivale_${FLOORS[j]}.a"
        bad=$((bad + 1))
      done < <(comm -12 "$tmp/und_${FLOORS[i]}" "$tmp/def_${FLOORS[j]}")
    done
  done
  if [ $bad -gt 0 ]; then
    echo "check-layers: $bad symbol(s) run up the floors"
    return 1
  fi
  echo "check-layers: no floor library uses a symbol of a floor above it"
}

if [ "${1:-}" = "--symbols" ]; then
  check_symbols "${2:?usage: check-layers.sh --symbols BUILD_DIR}"
  exit
fi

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
