# cmake -DHOST_ASSETS=<native assets> -DOUT=<web assets> -DSOURCE_DIR=<repo> -DHB_SUBSET=<hb-subset>
#       -DPNG_REPACK=<inkroll_png_repack> -P MakeWebAssets.cmake
# Copies the native build's assets for the web build, with the art's PNG files repacked as
# small as their pixels allow (tools/pngrepack/: the same pixels, a third of the bytes) and
# each font cut down by HarfBuzz's hb-subset to the characters of the game's texts: the
# language tables and every text in the sources (a superset of what the game can show,
# digits and Latin punctuation included).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(GLOB entries LIST_DIRECTORIES true "${HOST_ASSETS}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(NOT name STREQUAL "Fonts" AND NOT name STREQUAL "Icons")  # icons go beside the page
    file(COPY "${entry}" DESTINATION "${OUT}")
  endif()
endforeach()

execute_process(COMMAND "${PNG_REPACK}" "${OUT}/Art" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The art could not be repacked for the web (inkroll_png_repack exit ${rc})")
endif()

file(GLOB_RECURSE texts "${SOURCE_DIR}/data/l10n/*.txt" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(all " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~")
foreach(f IN LISTS texts)
  file(READ "${f}" text)
  string(APPEND all "${text}")
endforeach()
set(chars_file "${OUT}/../web-font-text.txt")
file(WRITE "${chars_file}" "${all}")

file(MAKE_DIRECTORY "${OUT}/Fonts")
# name in the native assets | face | name in the web's
set(fonts "NotoSans-Regular.ttf|0|NotoSans-Regular.ttf" "NotoSansArabic-Regular.ttf|0|NotoSansArabic-Regular.ttf"
          "NotoSansCJK-Regular.ttc|2|NotoSansCJK-Regular.otf")
foreach(font IN LISTS fonts)
  string(REPLACE "|" ";" parts "${font}")
  list(GET parts 0 from)
  list(GET parts 1 face)
  list(GET parts 2 to)
  if(NOT EXISTS "${HOST_ASSETS}/Fonts/${from}")
    message(WARNING "Font ${from} is missing from ${HOST_ASSETS}/Fonts; its script falls back to the others")
    continue()
  endif()
  execute_process(COMMAND "${HB_SUBSET}" "--face-index=${face}" "--text-file=${chars_file}"
                          "--output-file=${OUT}/Fonts/${to}" "${HOST_ASSETS}/Fonts/${from}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hb-subset could not cut down ${from} (exit ${rc})")
  endif()
endforeach()
