# The interface texts, one table per language, copied into the assets' L10n folder.
file(GLOB INKROLL_L10N_TABLES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/l10n/*.txt")
set(INKROLL_L10N_DIR "${PROJECT_BINARY_DIR}/assets/L10n")
set(l10n_outputs)
foreach(src IN LISTS INKROLL_L10N_TABLES)
  get_filename_component(table_name "${src}" NAME)
  add_custom_command(OUTPUT "${INKROLL_L10N_DIR}/${table_name}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${INKROLL_L10N_DIR}"
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${INKROLL_L10N_DIR}/${table_name}"
                     DEPENDS "${src}"
                     COMMENT "Copying texts ${table_name}")
  list(APPEND l10n_outputs "${INKROLL_L10N_DIR}/${table_name}")
endforeach()
add_custom_target(inkroll_l10n_tables DEPENDS ${l10n_outputs})
add_dependencies(inkroll_assets inkroll_l10n_tables)
if(TARGET test_l10n)
  add_dependencies(test_l10n inkroll_l10n_tables)
endif()
