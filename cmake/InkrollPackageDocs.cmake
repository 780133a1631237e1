# The documents an installed game carries, made at build time: the manual page inkroll(6)
# from the option table that `--help` prints (tools/manual/), and the Debian changelog, both
# compressed as Debian wants them (gzip -9n: no name, no time stamp, the same bytes on every
# build). The changelog (data/packaging/changelog) is the one source of the package's
# version and release date: its top entry must name PROJECT_VERSION.
set(INKROLL_CHANGELOG "${PROJECT_SOURCE_DIR}/data/packaging/changelog")
file(STRINGS "${INKROLL_CHANGELOG}" changelog_lines)
list(GET changelog_lines 0 changelog_top)
if(NOT changelog_top MATCHES "^inkroll \\(([0-9.]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "${INKROLL_CHANGELOG}: the first line names no version: ${changelog_top}")
endif()
set(INKROLL_UPSTREAM_VERSION "${CMAKE_MATCH_1}")
set(INKROLL_PACKAGE_RELEASE "${CMAKE_MATCH_2}")
if(NOT INKROLL_UPSTREAM_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${INKROLL_CHANGELOG} begins with version ${INKROLL_UPSTREAM_VERSION}, "
                      "the project is ${PROJECT_VERSION}: add the new version's entry")
endif()
# The top entry's sign-off: " -- Name <mail>  Mon, 04 Jan 2027 15:00:00 +0000".
set(INKROLL_RELEASE_DATE "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    math(EXPR day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months "${CMAKE_MATCH_2}" month)
    if(month LESS 0)
      message(FATAL_ERROR "${INKROLL_CHANGELOG}: no such month in the sign-off: ${line}")
    endif()
    math(EXPR month "${month} + 1")
    foreach(part IN ITEMS month day)
      if(${part} LESS 10)
        set(${part} "0${${part}}")
      endif()
    endforeach()
    set(INKROLL_RELEASE_DATE "${year}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT INKROLL_RELEASE_DATE)
  message(FATAL_ERROR "${INKROLL_CHANGELOG}: the top entry has no sign-off line with a date")
endif()

find_program(INKROLL_GZIP gzip REQUIRED)
set(INKROLL_DOCS_DIR "${PROJECT_BINARY_DIR}/package-docs")

add_executable(inkroll_manual "${PROJECT_SOURCE_DIR}/tools/manual/main.cpp"
                              "${PROJECT_SOURCE_DIR}/src/app/OptionTable.cpp")
target_include_directories(inkroll_manual PRIVATE "${PROJECT_SOURCE_DIR}/src")
inkroll_compile_options(inkroll_manual)

add_custom_command(
  OUTPUT "${INKROLL_DOCS_DIR}/inkroll.6.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${INKROLL_DOCS_DIR}"
  COMMAND inkroll_manual "${PROJECT_VERSION}" "${INKROLL_RELEASE_DATE}" "${INKROLL_DOCS_DIR}/inkroll.6"
  COMMAND "${INKROLL_GZIP}" -9nf "${INKROLL_DOCS_DIR}/inkroll.6"
  DEPENDS inkroll_manual
  COMMENT "Writing the manual page inkroll(6) from the option table"
  VERBATIM)
add_custom_command(
  OUTPUT "${INKROLL_DOCS_DIR}/changelog.Debian.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${INKROLL_DOCS_DIR}"
  COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" "${INKROLL_GZIP}" "${INKROLL_CHANGELOG}"
          "${INKROLL_DOCS_DIR}/changelog.Debian.gz"
  DEPENDS "${INKROLL_CHANGELOG}"
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(inkroll_package_docs ALL DEPENDS "${INKROLL_DOCS_DIR}/inkroll.6.gz"
                                                   "${INKROLL_DOCS_DIR}/changelog.Debian.gz")
# Whatever builds the game can install it.
add_dependencies(inkroll inkroll_package_docs)
