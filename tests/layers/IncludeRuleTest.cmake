# cmake -DREPO=<repository> -DWORK=<scratch folder> -P IncludeRuleTest.cmake
#
# The build's include check (cmake/CheckLayerIncludes.cmake) on a small tree of two layers,
# "low" (folder low/, which links nothing) below "high" (folder high/, which links low): for
# each way of writing an include in low/Low.cpp, whether the check refuses it and what it
# says. Any case that comes out otherwise fails the test with the case's line.
cmake_minimum_required(VERSION 3.25)

set(check "${REPO}/cmake/CheckLayerIncludes.cmake")
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/src/low/Low.h" "#pragma once\n")
file(WRITE "${tree}/src/low/Other.h" "#pragma once\n")
file(WRITE "${tree}/src/high/High.h" "#pragma once\n")
file(WRITE "${tree}/src/high/High.cpp" "#include \"high/High.h\"\n#include \"low/Low.h\"\n")
file(WRITE "${tree}/folders.cmake"
     "set(layer_low_DIRS \"low\")\nset(layer_low_ALLOWED \"layer_low\")\n"
     "set(layer_high_DIRS \"high\")\nset(layer_high_ALLOWED \"layer_high;layer_low\")\n"
     "set(INKROLL_LIBRARIES \"layer_low;layer_high\")\n")

set(refused_upward "names a header of layer_high, which layer_low does not link: include it from src/ (\"high/High.h\")")
set(not_linked "src/low/Low.cpp:2: includes high/High.h of layer_high, which layer_low does not link")

# Each case: the include line | what the check says (a part of it), or "ok" when it passes.
set(cases
    "#include \"low/Other.h\"|ok"
    "#include \"Other.h\"|ok"
    "#include <vector>|ok"
    "#include <box2d/box2d.h>|ok"
    "#include \"high/High.h\"|${not_linked}"
    "#include <high/High.h>|${not_linked}"
    "  #  include\t\"high/High.h\"|${not_linked}"
    "#include \"../high/High.h\"|#include \"../high/High.h\" is written relative to the file and ${refused_upward}"
    "#include \"./../high/High.h\"|#include \"./../high/High.h\" is written relative to the file and ${refused_upward}"
    "#include\"../high/High.h\"|#include \"../high/High.h\" is written relative to the file and ${refused_upward}"
    "#include \"low/../high/High.h\"|#include \"low/../high/High.h\" steps through \".\" or \"..\" and ${refused_upward}"
    "#include <low/../high/High.h>|#include <low/../high/High.h> steps through \".\" or \"..\" and ${refused_upward}"
    "#include \"high//High.h\"|#include \"high//High.h\" has an empty step (//) and ${refused_upward}"
    "#include \"${tree}/src/high/High.h\"|is written as an absolute path and ${refused_upward}"
    "#include \"../low/Other.h\"|#include \"../low/Other.h\" is written relative to the file: include it from src/ (\"low/Other.h\")"
    "#include \"low/./Other.h\"|#include \"low/./Other.h\" steps through \".\" or \"..\": include it from src/ (\"low/Other.h\")")

set(failures)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} line)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 expected)
  file(WRITE "${tree}/src/low/Low.cpp" "#include \"low/Low.h\"\n${line}\n")
  file(REMOVE "${tree}/checked")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -DMAP=${tree}/folders.cmake -DSTAMP=${tree}/checked -P "${check}"
    RESULT_VARIABLE result
    ERROR_VARIABLE said)
  # CMake wraps a message's lines: read it back as one line.
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  string(REGEX REPLACE "[ \n]+" " " expected "${expected}")
  if(expected STREQUAL "ok")
    if(NOT result EQUAL 0 OR NOT EXISTS "${tree}/checked")
      list(APPEND failures "${line}: refused, expected to pass: ${said}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${line}: passed, expected to be refused with: ${expected}")
  else()
    string(FIND "${said}" "${expected}" at)
    if(at LESS 0)
      list(APPEND failures "${line}: refused with \"${said}\", expected: ${expected}")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
list(LENGTH cases count)
message(STATUS "${count} ways of writing an include, each checked as the layer rule says")
