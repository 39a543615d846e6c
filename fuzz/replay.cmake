# The corpus replay: every fuzz target's entry compiled with the game's own compiler and
# flags (each under a name of its own), one driver that runs a target's entry over every file
# of its kept corpus fuzz/corpus/<target>/, and a ctest per target.
include(${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
set(entries_h ${CMAKE_BINARY_DIR}/fuzz_replay/fuzz/replay_entries.h)
set(decls "")
set(rows "")
add_executable(orbivale_fuzz_replay ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp
  ${CMAKE_SOURCE_DIR}/fuzz/fuzz_support.cpp)
foreach(t ${FUZZ_TARGETS})
  fuzz_target_source(${t} src defs)
  add_library(fuzz_entry_${t} OBJECT ${src})
  target_compile_definitions(fuzz_entry_${t} PRIVATE ${defs} LLVMFuzzerTestOneInput=Fuzz_Entry_${t})
  target_compile_options(fuzz_entry_${t} PRIVATE ${ORBIVALE_WARNINGS})
  target_link_libraries(fuzz_entry_${t} PRIVATE orbivale_core)
  target_sources(orbivale_fuzz_replay PRIVATE $<TARGET_OBJECTS:fuzz_entry_${t}>)
  string(APPEND decls "extern \"C\" int Fuzz_Entry_${t}(const uint8_t*, size_t);\n")
  string(APPEND rows "    {\"${t}\", Fuzz_Entry_${t}},\n")
  add_test(NAME fuzz_corpus_${t} COMMAND orbivale_fuzz_replay ${t} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${t})
  set_tests_properties(fuzz_corpus_${t} PROPERTIES TIMEOUT 300 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endforeach()
file(GENERATE OUTPUT ${entries_h} CONTENT "// Made by fuzz/replay.cmake: the entry of every fuzz target.
#pragma once
#include <cstddef>
#include <cstdint>
using Fuzz_Entry = int (*)(const uint8_t*, size_t);
struct Fuzz_Named_Entry {
    const char* name;
    Fuzz_Entry entry;
};
${decls}inline const Fuzz_Named_Entry kFuzzEntries[] = {
${rows}};
")
target_include_directories(orbivale_fuzz_replay PRIVATE ${CMAKE_BINARY_DIR}/fuzz_replay)
target_compile_options(orbivale_fuzz_replay PRIVATE ${ORBIVALE_WARNINGS})
target_link_libraries(orbivale_fuzz_replay PRIVATE orbivale_core orbivale_embedded)
