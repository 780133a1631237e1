# Helpers that give every target of ours the same warnings and sanitizer flags.

function(inkroll_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(INKROLL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# inkroll_sources(OUT DIRS <dir>... [EXCLUDE <subfolder>...])
# Every .cpp below the folders, less those below a subfolder of an excluded name.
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
  set(${out} ${found_all} PARENT_SCOPE)
endfunction()

# inkroll_library(NAME DIRS <dir>... [DEPS <targets>...])
# A static library made of every .cpp below the given folders; headers are included as
# "folder/File.h" relative to src/.
function(inkroll_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  inkroll_sources(sources DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
  if(NOT sources)
    # A layer with headers only (or none yet) still carries its include path and deps.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  inkroll_compile_options(${name})
endfunction()

# inkroll_test(NAME DIRS <dir>... [DEPS <targets>...])
# One GoogleTest executable made of every .cpp below the given folders, registered with CTest.
function(inkroll_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  inkroll_sources(sources DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
  if(NOT sources)
    return()  # nothing to test in these folders yet
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} inkroll_test_support GTest::gtest GTest::gmock)
  inkroll_compile_options(${name})
  add_dependencies(${name} inkroll_assets)  # fonts, texts and sounds the tests load
  include(GoogleTest)
  # The test environment (dummy SDL drivers, the assets folder) is set by the shared test
  # main in tests/support, so tests behave the same under ctest and when run directly.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
