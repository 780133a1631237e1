# inkroll_copy_assets(<target> DEST <dir> FILES <file>...)
# A custom target that copies the files into DEST whenever they change, built with
# inkroll_assets. Missing source files are skipped with a warning naming what to install.
function(inkroll_copy_assets target)
  cmake_parse_arguments(ARG "" "DEST;HINT" "FILES" ${ARGN})
  set(outputs)
  foreach(src IN LISTS ARG_FILES)
    get_filename_component(name "${src}" NAME)
    if(NOT EXISTS "${src}")
      message(WARNING "Asset ${src} is missing ${ARG_HINT}")
      continue()
    endif()
    add_custom_command(OUTPUT "${ARG_DEST}/${name}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_DEST}"
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${ARG_DEST}/${name}"
                       DEPENDS "${src}"
                       COMMENT "Copying ${name}")
    list(APPEND outputs "${ARG_DEST}/${name}")
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(inkroll_assets ${target})
endfunction()
