# orbivale_artsheet: pictures of the generated art for looking at it (a board in play with its
# pearls, gun, items and interface; a close-up chain of every colour; the gun firing), also in
# grey. Reads the content folder through the content readers, so it needs no display.
add_executable(orbivale_artsheet ${CMAKE_SOURCE_DIR}/tools/contentgen/tool/art_sheet.cpp
  ${CMAKE_SOURCE_DIR}/tools/contentgen/gen_write.cpp ${CMAKE_SOURCE_DIR}/tools/contentgen/gen_canvas.cpp)
target_include_directories(orbivale_artsheet PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(orbivale_artsheet PRIVATE ${ORBIVALE_WARNINGS})
target_link_libraries(orbivale_artsheet PRIVATE orbivale_carve PNG::PNG JPEG::JPEG m)

# orbivale_fxsheet: every effect image drawn as the game blends it, on black and on grey.
add_executable(orbivale_fxsheet ${CMAKE_SOURCE_DIR}/tools/contentgen/tool/fx_sheet.cpp)
target_include_directories(orbivale_fxsheet PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(orbivale_fxsheet PRIVATE ${ORBIVALE_WARNINGS})
target_link_libraries(orbivale_fxsheet PRIVATE orbivale_content PkgConfig::CAIRO m)
