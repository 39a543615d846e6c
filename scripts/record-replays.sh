#!/usr/bin/env bash
# Re-records the golden replays under tests/fixtures/replays/ (one short run of the built-in
# player per pack, with the state hashes its replay gives). Run it after a deliberate change
# of play, check the new runs look right, and commit them on their own.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
scripts/build.sh >/dev/null
ORBIVALE_RECORD_REPLAYS=1 "$BUILD_DIR"/orbivale_tests --gtest_filter='Golden/Replays.*'
git status --short tests/fixtures/replays
