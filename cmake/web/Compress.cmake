# cmake -DIN=<file> -DOUT=<file.gz> -P Compress.cmake
# Writes OUT as IN compressed by gzip at its best level, without a name or a time in its
# header, so the same build gives the same bytes (and the same service worker).
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}.part" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}.part")
  message(FATAL_ERROR "gzip could not compress ${IN} (exit ${rc})")
endif()
file(RENAME "${OUT}.part" "${OUT}")
