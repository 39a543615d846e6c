#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) into build-fuzz/ and runs each for SECONDS
# (default 60). Seeds: the kept corpus fuzz/corpus/<target>/ (replayed by ctest); the growing
# corpus stays in build-fuzz/corpus/<target>/. A crashing input is kept under fuzz/crashes/
# and makes the script fail; once fixed it goes into the kept corpus. Prints one table line
# per target. FUZZ_MERGE=1 then merges each fast target's grown corpus into the kept one, minimised.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
SECONDS_EACH=${1:-60}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd .. && pwd)} CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBIVALE_FUZZ=ON \
  -DORBIVALE_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$BUILD" --target fuzz_all -j"$(nproc)" >/dev/null

# Longest input per target: room for every structure of the format, small enough to stay fast.
max_len() {
  case $1 in
    match_file) echo 256 ;;
    config_txt) echo 2048 ;;
    path_file | level_file | script | sound_wav) echo 4096 ;;
    image_* | sound_ogg | font) echo 8192 ;;
    level_data | match_resume) echo 16384 ;;
    players_bin) echo 45000 ;;
    *) echo 65536 ;;
  esac
}
mkdir -p fuzz/crashes "$BUILD/fuzz_logs"

# Runs one target; its table line goes to fuzz_logs/<target>.line. Fails when it crashed.
run_one() {
  local t=$1 bin=$BUILD/fuzz_$1
  local corpus=$BUILD/corpus/$t log=$BUILD/fuzz_logs/$t.log
  mkdir -p "$corpus"
  local seeds=("$corpus") dict=()
  [ -d "fuzz/corpus/$t" ] && seeds+=("fuzz/corpus/$t")
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local before after rc execs rate crashes
  before=$(ls fuzz/crashes | grep -c "^$t-" || true)
  set +e
  FUZZ_LOG= ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 nice "$bin" "${dict[@]}" \
    -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$t")" \
    -print_final_stats=1 -artifact_prefix="fuzz/crashes/$t-" "${seeds[@]}" >"$log" 2>&1
  rc=$?
  set -e
  execs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  rate=$(grep -ao 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  after=$(ls fuzz/crashes | grep -c "^$t-" || true)
  crashes=$((after - before))
  if [ "$rc" -ne 0 ] && [ "$crashes" -eq 0 ]; then crashes=1; fi
  printf '%-13s %8s %12s %8s %8s\n' "$t" "${rate:-?}" "${execs:-?}" "$(ls "$corpus" | wc -l)" \
    "$crashes" >"$BUILD/fuzz_logs/$t.line"
  # The deeper targets play seconds per input, so only their seeds and fixed crashes are kept.
  if [ "${FUZZ_MERGE:-0}" = 1 ] && [ "$crashes" -eq 0 ] && [ "$t" != match_resume ] && [ "$t" != script_level ]; then
    mkdir -p "fuzz/corpus/$t"
    FUZZ_LOG= ASAN_OPTIONS=detect_leaks=0 nice "$bin" -merge=1 -max_len="$(max_len "$t")" \
      "fuzz/corpus/$t" "$corpus" >>"$log" 2>&1 || true
  fi
  [ "$crashes" -eq 0 ]
}

# FUZZ_TARGETS picks targets (default: all built); FUZZ_JOBS runs that many at once, one per core.
targets=()
for bin in "$BUILD"/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] && targets+=("${bin##*/fuzz_}")
done
[ -n "${FUZZ_TARGETS:-}" ] && read -r -a targets <<<"$FUZZ_TARGETS"
jobs_max=${FUZZ_JOBS:-1}
status=0
running=0
for t in "${targets[@]}"; do
  rm -f "$BUILD/fuzz_logs/$t.line"
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs_max" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done

printf '%-13s %8s %12s %8s %8s\n' target exec/s executions corpus crashes
for t in "${targets[@]}"; do
  cat "$BUILD/fuzz_logs/$t.line" 2>/dev/null || printf '%-13s did not run\n' "$t"
  if ! grep -q ' 0$' "$BUILD/fuzz_logs/$t.line" 2>/dev/null; then
    status=1
    tail -n 30 "$BUILD/fuzz_logs/$t.log" >&2
  fi
done
exit $status
