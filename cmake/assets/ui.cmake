# The panels' layouts, copied into the assets' UI folder, where the game reads them at start.
include(InkrollAssetCopy)
file(GLOB INKROLL_UI_LAYOUTS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/ui/*.ui")
inkroll_copy_assets(inkroll_ui_layouts DEST "${PROJECT_BINARY_DIR}/assets/UI" FILES ${INKROLL_UI_LAYOUTS})
