# The sound generator measures loudness with libebur128 (only the generator, its listening
# tool and the tests link it; the game does not). It decodes each file it writes with the
# game's own decoder (the engine's) before measuring.
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
target_link_libraries(orbivale_contentgen PRIVATE orbivale_engine PkgConfig::EBUR128)

# orbivale_soundwav DIR: every synthesised sound written as WAV, decoded as the game decodes
# it, for listening. Built from the synthesis sources and the engine's decoder, so it needs
# no content run.
file(GLOB SOUND_SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/contentgen/synth*.cpp)
add_executable(orbivale_soundwav ${CMAKE_SOURCE_DIR}/tools/contentgen/tool/sound_wav.cpp
  ${CMAKE_SOURCE_DIR}/tools/contentgen/sound_gen.cpp ${SOUND_SYNTH_SOURCES})
target_include_directories(orbivale_soundwav PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(orbivale_soundwav PRIVATE ${ORBIVALE_WARNINGS})
target_link_libraries(orbivale_soundwav PRIVATE orbivale_engine PkgConfig::VORBIS PkgConfig::EBUR128 m)
