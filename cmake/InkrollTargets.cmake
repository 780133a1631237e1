# Helpers that give every target of ours the same warnings and sanitizer flags.

# The warnings on all of our code. They are errors only with INKROLL_WERROR, which the presets
# CI builds turn on: a player's or packager's newer compiler may warn about more, and the game
# must still build for them.
option(INKROLL_WERROR "Treat every warning in our code as an error (on in the CI presets)" OFF)
set(INKROLL_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wdouble-promotion)
if(INKROLL_WERROR)
  list(APPEND INKROLL_WARNINGS -Werror)
endif()

function(inkroll_compile_options target)
  target_compile_options(${target} PRIVATE ${INKROLL_WARNINGS})
  if(INKROLL_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzz targets link its main. Clang's
    # -Wdouble-promotion also flags the float-to-double conversions in arithmetic that GCC
    # accepts; the GCC builds keep that warning, this one is about the inputs.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-double-promotion)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  elseif(INKROLL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(EMSCRIPTEN)
    # emscripten's clang, like the fuzz build's, also flags float-to-double promotions in
    # arithmetic that GCC accepts; the GCC builds keep that warning. Its other warnings are
    # shown without stopping the build: the native builds are the ones that hold them.
    target_compile_options(${target} PRIVATE -Wno-double-promotion -Wno-error)
  endif()
  if(INKROLL_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  endif()
endfunction()

# inkroll_sources(OUT DIRS <dir>... [EXCLUDE <subfolder>...])
# Every .cpp below the folders, less those below a subfolder of an excluded name. Where the
# browser build differs, a file comes in two: X.web.cpp is compiled only in the web build,
# X.native.cpp only in the others.
function(inkroll_sources out)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(found_all)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND found_all ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER found_all EXCLUDE REGEX "/${dir}/")
  endforeach()
  if(EMSCRIPTEN)
    list(FILTER found_all EXCLUDE REGEX "\\.native\\.cpp$")
  else()
    list(FILTER found_all EXCLUDE REGEX "\\.web\\.cpp$")
  endif()
  set(${out} ${found_all} PARENT_SCOPE)
endfunction()

# inkroll_include_root(OUT NAME DIRS <dir>... [EXCLUDE <subfolder>...])
# The include root of one library: <build>/include/NAME, in which each of the library's
# folders appears (as a link into src/) under its path relative to src/. Sources include
# "folder/File.h" as before, but only the folders of the library itself and of the
# libraries it links are on their include path, so an include of a layer above fails to
# compile. A folder with excluded subfolders is mirrored entry by entry, less those.
function(inkroll_include_root out name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(root "${PROJECT_BINARY_DIR}/include/${name}")
  file(REMOVE_RECURSE "${root}")  # removes the links, never what they point to
  foreach(dir IN LISTS ARG_DIRS)
    set(from "${PROJECT_SOURCE_DIR}/src/${dir}")
    get_filename_component(parent "${root}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT ARG_EXCLUDE)
      file(CREATE_LINK "${from}" "${root}/${dir}" SYMBOLIC)
      continue()
    endif()
    file(MAKE_DIRECTORY "${root}/${dir}")
    # Headers are globbed too so that a new header-only file is linked at the next build.
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${from}/*")
    foreach(entry IN LISTS entries)
      get_filename_component(entry_name "${entry}" NAME)
      if(NOT entry_name IN_LIST ARG_EXCLUDE)
        file(CREATE_LINK "${entry}" "${root}/${dir}/${entry_name}" SYMBOLIC)
      endif()
    endforeach()
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# inkroll_library(NAME DIRS <dir>... [DEPS <targets>...] [EXCLUDE <subfolder>...])
# A static library made of every .cpp below the given folders (relative to src/). Its
# headers are included as "folder/File.h"; DEPS are the libraries whose headers it includes,
# each in a layer below it (cmake/InkrollLayers.cmake checks the order; docs/architecture.md).
function(inkroll_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(dirs)
  foreach(dir IN LISTS ARG_DIRS)
    list(APPEND dirs "${PROJECT_SOURCE_DIR}/src/${dir}")
  endforeach()
  inkroll_sources(sources DIRS ${dirs} EXCLUDE ${ARG_EXCLUDE})
  inkroll_include_root(root ${name} DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
  if(NOT sources)
    # A layer with headers only still carries its include root and deps.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES INKROLL_DIRS "${ARG_DIRS}")
    return()
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES INKROLL_DIRS "${ARG_DIRS}")
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  inkroll_compile_options(${name})
endfunction()

# inkroll_test(NAME LAYER <library> DIRS <dir>... [DEPS <targets>...])
# One GoogleTest executable made of every .cpp below the given folders, registered with CTest.
# LAYER is the library it tests: it may link that library, those below and the scenes it
# plays in, nothing above (cmake/InkrollLayers.cmake checks it).
function(inkroll_test name)
  cmake_parse_arguments(ARG "" "LAYER" "DIRS;DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_LAYER)
    message(FATAL_ERROR "inkroll_test(${name}) names no LAYER: the library it tests")
  endif()
  inkroll_sources(sources DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
  if(NOT sources)
    return()  # nothing to test in these folders yet
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES INKROLL_TESTED_LAYER ${ARG_LAYER})
  set_property(GLOBAL APPEND PROPERTY INKROLL_TESTS ${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} inkroll_test_support GTest::gtest GTest::gmock)
  inkroll_compile_options(${name})
  add_dependencies(${name} inkroll_assets)  # fonts, texts and sounds the tests load
  include(GoogleTest)
  # The test environment (dummy SDL drivers, the assets folder) is set by the shared test
  # main in tests/support, so tests behave the same under ctest and when run directly.
  # Each test is labelled with its executable, so a preset can run whole executables (tsan).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
