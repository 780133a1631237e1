# The interface texts, one table per language, copied into the assets' L10n folder.
include(InkrollAssetCopy)
file(GLOB INKROLL_L10N_TABLES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/l10n/*.txt")
inkroll_copy_assets(inkroll_l10n_tables DEST "${PROJECT_BINARY_DIR}/assets/L10n" FILES ${INKROLL_L10N_TABLES})
if(TARGET test_l10n)
  add_dependencies(test_l10n inkroll_l10n_tables)
endif()
