# libFuzzer targets, one per reader of outside bytes (clang only). Configure a build tree of
# its own with CC=clang CXX=clang++ -DORBIVALE_FUZZ=ON -DORBIVALE_TESTS=OFF and build the
# target fuzz_all; scripts/fuzz.sh does both and runs them. The game's libraries are compiled
# with coverage and the sanitizers, every report of which ends the run (a kept crash); the
# content generator's own code is not, so content is made at full speed (it links the
# instrumented readers, so it links the sanitizers' runtime too).
foreach(lib ${ORBIVALE_FLOOR_LIBS})
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
endforeach()
foreach(tool orbivale_contentgen orbivale_soundwav orbivale_artsheet orbivale_fxsheet)
  target_link_options(${tool} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
endforeach()

include(${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
add_custom_target(fuzz_all)
foreach(t ${FUZZ_TARGETS})
  fuzz_target_source(${t} src defs)
  add_executable(fuzz_${t} ${src} ${CMAKE_SOURCE_DIR}/fuzz/fuzz_support.cpp)
  target_compile_definitions(fuzz_${t} PRIVATE ${defs})
  target_compile_options(fuzz_${t} PRIVATE ${ORBIVALE_WARNINGS} -fsanitize=fuzzer,address,undefined
    -fno-sanitize-recover=all)
  target_link_options(fuzz_${t} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_libraries(fuzz_${t} PRIVATE orbivale_core)
  add_dependencies(fuzz_all fuzz_${t})
endforeach()
