#!/usr/bin/env bash
# Headless screenshots of every tutorial hint window, each opened by its own trigger over its
# level for a fresh player (levels 1..10): hint_NN.png, a hint shown with its partner as
# hint_NN_MM.png. Written into the folder given (default /tmp/orbivale_tutorial), whose name
# it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/orbivale_tutorial}
mkdir -p "$out"
scripts/build.sh >/dev/null
out=$(cd "$out" && pwd)
ORBIVALE_SHOTS_DIR=$out build/orbivale_tests --gtest_filter='TutorialShots.*' >/dev/null
echo "$out"
ls "$out"/hint_*.png
