#!/usr/bin/env bash
# Line coverage of each reader's own source files by its fuzz target's kept corpus: builds the
# corpus replay (fuzz/replay.cmake) with clang's source coverage into build-cov/ (or
# $COV_BUILD_DIR), runs every target over fuzz/corpus/<target>/ once, and prints one line per
# target with the covered share of the lines of the files that do its reading.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${COV_BUILD_DIR:-build-cov}
flags="-fprofile-instr-generate -fcoverage-mapping"
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$BUILD" --target orbivale_fuzz_replay -j2 >/dev/null
exe=$BUILD/orbivale_fuzz_replay

# The files that do a target's reading (the decoding libraries beneath them are not counted).
reader_files() {
  case $1 in
    path_file) echo content/path_file.cpp ;;
    level_file) echo content/level_file.cpp ;;
    config_txt) echo shell/config.cpp ;;
    players_bin) echo shell/players.cpp ;;
    script) echo engine/script.cpp ;;
    match_file) echo play/match_file.cpp ;;
    level_data) echo play/level_data.cpp play/level_data_records.cpp ;;
    match_resume) echo play/level_data_apply.cpp ;;
    script_level) echo play/pointer.cpp play/pointer_touch.cpp play/gun.cpp play/gun_keys.cpp play/hammer.cpp ;;
    font) echo engine/gfx_font.cpp ;;
    image_png | image_jpg) echo engine/image_decode.cpp ;;
    image_bmp | image_tga) echo engine/image_bmp_tga.cpp ;;
    sound_ogg | sound_wav) echo engine/sound_decode.cpp ;;
  esac
}

printf '%-13s %8s  %s\n' target lines files
for dir in fuzz/corpus/*/; do
  t=$(basename "$dir")
  raw=$BUILD/cov_$t.profraw
  rm -f "$raw"
  FUZZ_LOG= LLVM_PROFILE_FILE=$raw "$exe" "$t" "$dir" >/dev/null 2>&1 || echo "$t: replay failed" >&2
  llvm-profdata merge -sparse "$raw" -o "$BUILD/cov_$t.profdata"
  files=$(reader_files "$t")
  # TOTAL row of the report over the reader's files: lines, missed lines, cover.
  total=$(llvm-cov report "$exe" -instr-profile="$BUILD/cov_$t.profdata" $files | awk '/^TOTAL/ {print $(NF-3)}')
  printf '%-13s %8s  %s\n' "$t" "${total:-?}" "$files"
done
