# Content pipeline. orbivale_contentgen writes every content name of the manifest under its
# relative name into ORBIVALE_CONTENT_OUT (drawn art, synthesized sounds, copied fonts and
# level files), plus an .incbin assembly file and a registration table for it; those two
# become the orbivale_embedded library. The generator reruns only when its own sources, the
# manifest or the files under content/data change.
find_package(Threads REQUIRED)

set(ORBIVALE_CONTENT_OUT ${CMAKE_BINARY_DIR}/content_out)
set(CONTENT_STAMP ${CMAKE_BINARY_DIR}/content_out.stamp)
set(EMBED_ASM ${CMAKE_BINARY_DIR}/content_embed.S)
set(EMBED_CPP ${CMAKE_BINARY_DIR}/content_embed.cpp)

# In the sanitizer build the generator is instrumented too; it is a short-lived build tool
# whose cairo patterns die with the process, so leak reports do not fail the build there.
# The generator links only the floors it reads and draws with: the ground (paths, log, text),
# the content readers (manifest, catalogue, numbers, path files), with the engine's sound file
# names, and the board carving.
file(GLOB CONTENTGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/contentgen/*.cpp)
add_executable(orbivale_contentgen ${CONTENTGEN_SOURCES})
target_include_directories(orbivale_contentgen PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(orbivale_contentgen PRIVATE ${ORBIVALE_WARNINGS})
target_link_libraries(orbivale_contentgen PRIVATE orbivale_carve PkgConfig::FREETYPE PNG::PNG JPEG::JPEG PkgConfig::VORBIS Threads::Threads m)

file(GLOB_RECURSE CONTENT_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/data/*)
set(CONTENT_FONTS /usr/share/fonts/truetype/cardo/Cardob101.ttf
  /usr/share/fonts/truetype/klaudia-berenika/Klaudia-Bold.ttf)

add_custom_command(
  OUTPUT ${CONTENT_STAMP} ${EMBED_ASM} ${EMBED_CPP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:orbivale_contentgen> --out ${ORBIVALE_CONTENT_OUT} --data ${CMAKE_SOURCE_DIR}/content/data
    --asm ${EMBED_ASM} --cpp ${EMBED_CPP} --stamp ${CONTENT_STAMP}
  DEPENDS orbivale_contentgen ${CONTENT_DATA} ${CONTENT_FONTS}
  COMMENT "Generating the game content"
  VERBATIM)

add_library(orbivale_embedded STATIC ${EMBED_ASM} ${EMBED_CPP})
set_source_files_properties(${EMBED_ASM} PROPERTIES OBJECT_DEPENDS ${CONTENT_STAMP})
target_link_libraries(orbivale_embedded PUBLIC orbivale_shell)

# Listening tool for the synthesised sounds.
include(${CMAKE_SOURCE_DIR}/tools/contentgen/sound_tool.cmake)
include(${CMAKE_SOURCE_DIR}/tools/contentgen/art_tool.cmake)
