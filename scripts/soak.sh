#!/usr/bin/env bash
# Long play: the built-in player plays the whole game (from the main menu over the map) for
# MINUTES (default 30) in the ASan+UBSan build (build-asan) and in the Release build (build).
# One process per build plays on: after victory or game over it wipes its player's progress
# and begins the game again (--autoplay-endless); should it end early, a new one starts with
# a fresh save folder until the time is up. Resident memory is sampled every SOAK_SAMPLE_S
# seconds (default 60): VmRSS for the peak, and RssAnon (the memory the game itself
# allocated) for growth. The content is linked into the executable, so VmRSS also counts its
# pages as they are first read; those are clean file pages the kernel can drop, and they rise
# over a whole game without being a leak. The script fails when a process's RssAnon grows by
# more than SOAK_GROWTH_KB (default 4096) between the first sample after SOAK_WARMUP_MIN
# minutes (default 5) and its last one.
# Prints per build: frames played, levels played, peak VmRSS, RssAnon after the warm-up and
# at the end, and the worst frame time. SOAK_BUILDS="build" limits the builds. Under ASan the
# freed-memory quarantine is kept at 16 MB, so its filling is not mistaken for growth; a leak
# report at exit fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-30}
SAMPLE_S=${SOAK_SAMPLE_S:-60}
WARMUP_S=$(( ${SOAK_WARMUP_MIN:-5} * 60 ))
GROWTH_KB=${SOAK_GROWTH_KB:-4096}
BUILDS=${SOAK_BUILDS:-"build-asan build"}

for b in $BUILDS; do
  if [ ! -x "$b/orbivale" ]; then
    if [ "$b" = build-asan ]; then
      BUILD_DIR=build-asan scripts/build.sh -DORBIVALE_SANITIZE=ON >/dev/null
    else
      BUILD_DIR="$b" scripts/build.sh >/dev/null
    fi
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rss_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

status=0
printf '%-11s %6s %9s %7s %6s %9s %9s %9s %10s %s\n' build minutes frames levels runs \
  peak_MB anon_warm anon_end worst_ms result
for b in $BUILDS; do
  end=$((SECONDS + MINUTES * 60))
  frames=0 levels=0 runs=0 peak=0 worst=0 warm_rss=0 last_rss=0 grew=0 result=ok
  while [ $SECONDS -lt $end ]; do
    runs=$((runs + 1))
    save=$work/save-$b-$runs
    out=$work/out-$b-$runs
    mkdir -p "$save"
    started=$SECONDS
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=16 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$b/orbivale" --headless --autoplay-endless --save-dir "$save" --seed "$runs" >"$out" 2>&1 &
    pid=$!
    run_warm=0 run_last=0 next=$((SECONDS + SAMPLE_S))
    while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
      if [ $SECONDS -ge $end ]; then kill -TERM "$pid" 2>/dev/null || true; break; fi
      if [ $SECONDS -ge $next ]; then
        r=$(rss_kb "$pid" VmRSS)
        [ "${r:-0}" -gt "$peak" ] && peak=$r
        r=$(rss_kb "$pid" RssAnon)
        r=${r:-0}
        if [ "$r" -gt 0 ] && [ $((SECONDS - started)) -ge "$WARMUP_S" ]; then
          [ "$run_warm" -eq 0 ] && run_warm=$r
          run_last=$r
        fi
        next=$((next + SAMPLE_S))
      fi
      sleep 1
    done
    wait "$pid" || true
    if [ "$run_warm" -gt 0 ]; then
      warm_rss=$run_warm last_rss=$run_last
      [ $((run_last - run_warm)) -gt "$grew" ] && grew=$((run_last - run_warm))
    fi
    line=$(grep -a '^autoplay: levels played' "$out" | tail -n 1 || true)
    if [ -z "$line" ] || grep -aq -e '^==[0-9]*==ERROR' -e 'runtime error:' "$out"; then
      result=fail
      echo "$b run $runs ended without its totals or with a sanitizer report:" >&2
      tail -n 20 "$out" >&2
    fi
    f=$(sed -n 's/.* \([0-9]*\) frames,.*/\1/p' <<<"$line")
    l=$(sed -n 's/.*levels played \([0-9]*\),.*/\1/p' <<<"$line")
    w=$(sed -n 's/.*worst frame \([0-9.]*\) ms.*/\1/p' <<<"$line")
    frames=$((frames + ${f:-0}))
    levels=$((levels + ${l:-0}))
    worst=$(awk -v a="$worst" -v b="${w:-0}" 'BEGIN { print (b > a ? b : a) }')
    [ "$result" = fail ] && break
  done
  if [ "$grew" -gt "$GROWTH_KB" ]; then
    result="fail(RSS +$((grew / 1024)) MB)"
  fi
  [ "$result" = ok ] || status=1
  mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
  printf '%-11s %6s %9s %7s %6s %9s %9s %9s %10s %s\n' "$b" "$MINUTES" "$frames" "$levels" "$runs" \
    "$(mb $peak)" "$(mb $warm_rss)" "$(mb $last_rss)" "$worst" "$result"
done
exit $status
