# The fuzz targets: name and source. The image and sound targets share one source per kind,
# told apart by the file ending they decode (FUZZ_EXT). fuzz_target_source(NAME SRC DEFS)
# sets SRC and DEFS for target NAME.
set(FUZZ_TARGETS path_file level_file config_txt players_bin script match_file level_data
  match_resume script_level font image_png image_jpg image_bmp image_tga sound_ogg sound_wav)
function(fuzz_target_source t src_var defs_var)
  set(src ${CMAKE_SOURCE_DIR}/fuzz/fuzz_${t}.cpp)
  set(defs "")
  if(t MATCHES "^(image|sound)_(.*)$")
    set(src ${CMAKE_SOURCE_DIR}/fuzz/fuzz_${CMAKE_MATCH_1}.cpp)
    set(defs FUZZ_EXT="${CMAKE_MATCH_2}")
  endif()
  set(${src_var} ${src} PARENT_SCOPE)
  set(${defs_var} ${defs} PARENT_SCOPE)
endfunction()
