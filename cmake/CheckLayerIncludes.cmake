# cmake -DSOURCE_DIR=<repository> -DMAP=<build>/layers/folders.cmake -DSTAMP=<file> -P CheckLayerIncludes.cmake
#
# Checks every include of src/, quoted or angled, against the layer rule: a file includes
# headers of its own library and of the libraries that library links (MAP, written at
# configure time by InkrollLayers.cmake), and writes every include from src/
# ("world/EffectsManager.h"). An include relative to the file ("../world/EffectsManager.h"),
# one that steps through "." or ".." anywhere ("run/../world/EffectsManager.h"), an absolute
# one or one with an empty step is refused whatever it names: a quoted include is searched
# in the including file's folder first, and ".." out of an include root's folder (a link
# into src/) reaches any folder of src/, so no include path can stop them. Each fault is
# printed as file:line: what; any fault fails the build before anything compiles. Writes STAMP when there is none.
cmake_minimum_required(VERSION 3.25)
include("${MAP}")

foreach(library IN LISTS INKROLL_LIBRARIES)
  foreach(dir IN LISTS ${library}_DIRS)
    set("owner_${dir}" ${library})
  endforeach()
endforeach()

# The library whose folders hold `path` (relative to src/, a file or a folder): the longest
# folder of the map that it lies in; empty when none does.
function(owner_of path out)
  set(candidate "${path}")
  while(NOT candidate STREQUAL "" AND NOT candidate STREQUAL ".")
    if(DEFINED "owner_${candidate}")
      set(${out} "${owner_${candidate}}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(candidate "${candidate}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

# "file:line" of the first line of `file` that holds `text`.
function(where file text out)
  file(READ "${file}" content)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  math(EXPR line "${line} + 1")
  file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
  set(${out} "${shown}:${line}" PARENT_SCOPE)
endfunction()

set(src "${SOURCE_DIR}/src")
file(GLOB_RECURSE sources "${src}/*.cpp" "${src}/*.h")
set(faults)
foreach(file IN LISTS sources)
  file(RELATIVE_PATH relative "${src}" "${file}")
  get_filename_component(folder "${relative}" DIRECTORY)
  owner_of("${folder}" library)
  if(NOT library)
    continue()  # a folder of no library (none today)
  endif()
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">].*" "\\1\\2" included "${line}")
    string(SUBSTRING "${included}" 0 1 bracket)
    string(SUBSTRING "${included}" 1 -1 included)
    if(bracket STREQUAL "<")
      set(written "#include <${included}>")
    else()
      set(written "#include \"${included}\"")
    endif()
    # A path that is not plainly written from src/ is refused whatever it names: a quoted one
    # is searched beside the file first, and a step through ".." out of an include root's
    # folder (a link into src/) lands in any other folder of src/.
    set(how "")
    if(bracket STREQUAL "\"" AND included MATCHES "^\\.\\.?/")
      set(how "is written relative to the file")
      set(base "${src}/${folder}")
    elseif(included MATCHES "^/")
      set(how "is written as an absolute path")
      set(base "${src}")
    elseif(included MATCHES "(^|/)\\.\\.?(/|$)")
      set(how "steps through \".\" or \"..\"")
      set(base "${src}")
    elseif(included MATCHES "//")
      set(how "has an empty step (//)")
      set(base "${src}")
    endif()
    if(how)
      cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE resolved)
      cmake_path(RELATIVE_PATH resolved BASE_DIRECTORY "${src}")
      owner_of("${resolved}" target)
      set(layer "")
      if(target AND NOT target IN_LIST ${library}_ALLOWED)
        set(layer " and names a header of ${target}, which ${library} does not link")
      endif()
      where("${file}" "${line}" at)
      string(CONCAT fault "${at}: ${written} ${how}${layer}: include it "
                          "from src/ (\"${resolved}\") so the layer rule can check it (docs/architecture.md)")
      list(APPEND faults "${fault}")
      continue()
    endif()
    if(NOT included MATCHES "/")
      continue()  # a header beside the file, of its own library (or a system header)
    endif()
    owner_of("${included}" target)
    if(target AND NOT target IN_LIST ${library}_ALLOWED)
      where("${file}" "${line}" at)
      string(CONCAT fault "${at}: includes ${included} of ${target}, which ${library} does not link: a library "
                          "includes only its own headers and those of the layers below it that it links "
                          "(docs/architecture.md)")
      list(APPEND faults "${fault}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
file(TOUCH "${STAMP}")
