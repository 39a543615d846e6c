#!/usr/bin/env bash
# Line coverage of each reader's own source files by its fuzz target's kept corpus: builds the
# corpus replay (fuzz/replay.cmake) with clang's source coverage into build-cov/ (or
# $COV_BUILD_DIR), runs every target over fuzz/corpus/<target>/ once, and prints one line per
# target with the covered share of the lines of the functions that do its reading (and of the
# whole files, for comparison), then the functions left out of the first figure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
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

# Functions of those files that read no outside bytes (file handling, writers, defaults, the
# other format's decoder), left out of the figure and named under the table.
not_reading() {
  case $1 in
    level_file) echo 'Level_File_Load|Level_File_Text|::M\(\)' ;;
    config_txt) echo 'Config_DefaultText|Config_File|Config_FormatVolume|Config_Load|Config_SetValue|Config_Reset|Read_Text|Line_Break' ;;
    players_bin) echo 'Players_File|Players_Section(Offset|Size)|Players_Load|Players_Save|Players_Batch|Players_ResetSlot|Player_[A-Za-z]*Volume|Default_Tables|Write_Image|Keep_Damaged|Write_Upto|Safe_Player|Encode' ;;
    match_file) echo 'FileName|Match_FromGame|Match_Exists|Match_Delete|Match_New|Match_Save|Match_Load|Match_Encode|Slot\(|Keep_Bad|Restore_Running' ;;
    level_data) echo 'LevelData_(OldName|Encode|Save|Load)|Piece_Record|Id_Of|Grow|Path_Record|Gun_Record|Belongs_To_Match|Stamp_Of|Decode_File|LD_Write|LD_CopyPiece|LD_PieceInRange|Real_Ok|::P[IFD]\(' ;;
    font) echo 'Gfx_LoadFont\(|Font_MakeCommonGlyphs' ;;
    image_png) echo 'Jpeg|Ends_With_Tga' ;;
    image_jpg) echo 'Png|Ends_With_Tga' ;;
    image_bmp) echo 'Tga' ;;
    image_tga) echo 'Bmp' ;;
    sound_ogg) echo 'Wav|Sound_Load|U16|U32' ;;
    sound_wav) echo 'Ogg|Has_End_Page|Mem_(Read|Seek|Tell)|Sound_Load' ;;
    script_level) echo 'Pointer_[XY]\(' ;;
    *) echo '^$' ;;
  esac
}

# One target's figure from llvm-cov's function table: covered share of the reading functions'
# lines; the functions left out are written to $BUILD/cov_<target>.out.
reading_cover() {
  local t=$1 files=$2
  llvm-cov report "$exe" -instr-profile="$BUILD/cov_$t.profdata" -show-functions -Xdemangler=c++filt $files |
    awk -v skip="$(not_reading "$t")" -v out="$BUILD/cov_$t.out" '
      NF > 9 && $(NF-3) ~ /%$/ && $1 != "TOTAL" {
        name = $1; for (i = 2; i <= NF - 9; i++) name = name " " $i
        if (name ~ skip) {
          sub(/^[A-Za-z0-9_]+\.cpp:/, "", name); gsub(/\(anonymous namespace\)::/, "", name)
          sub(/\[abi:cxx11\]/, "", name); sub(/\(.*/, "", name); print name > out; next
        }
        lines += $(NF-5); miss += $(NF-4)
      }
      END { if (lines) printf "%.1f%% of %d\n", 100 * (lines - miss) / lines, lines; else print "?" }'
}

printf '%-13s %14s  %8s  %s\n' target reading file files
for dir in fuzz/corpus/*/; do
  t=$(basename "$dir")
  raw=$BUILD/cov_$t.profraw
  rm -f "$raw" "$BUILD/cov_$t.out"
  FUZZ_LOG= LLVM_PROFILE_FILE=$raw "$exe" "$t" "$dir" >/dev/null 2>&1 || echo "$t: replay failed" >&2
  llvm-profdata merge -sparse "$raw" -o "$BUILD/cov_$t.profdata"
  files=$(reader_files "$t")
  # TOTAL row of the report over the reader's files: lines, missed lines, cover.
  total=$(llvm-cov report "$exe" -instr-profile="$BUILD/cov_$t.profdata" $files | awk '/^TOTAL/ {print $(NF-3)}')
  printf '%-13s %14s  %8s  %s\n' "$t" "$(reading_cover "$t" "$files")" "${total:-?}" "$files"
done
echo
echo "Left out of 'reading' (they read no outside bytes):"
for dir in fuzz/corpus/*/; do
  t=$(basename "$dir")
  [ -s "$BUILD/cov_$t.out" ] && printf '  %-13s %s\n' "$t" "$(sort -u "$BUILD/cov_$t.out" | paste -sd ' ')"
done
true
