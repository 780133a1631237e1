# The game's icon (data/packaging/inkroll.svg) drawn at build time into
# <build>/assets/Icons/inkroll-<size>.png by tools/icons/: the window's icon, the sizes the
# package installs into the desktop's icon theme beside the SVG, and the web app's 192 and 512.
add_executable(inkroll_icon_bake "${PROJECT_SOURCE_DIR}/tools/icons/main.cpp")
target_link_libraries(inkroll_icon_bake PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
inkroll_compile_options(inkroll_icon_bake)

set(INKROLL_ICON_SIZES 48 64 128 192 256 512)
set(inkroll_icon_svg "${PROJECT_SOURCE_DIR}/data/packaging/inkroll.svg")
set(inkroll_icon_dir "${PROJECT_BINARY_DIR}/assets/Icons")
set(inkroll_icon_files)
foreach(size IN LISTS INKROLL_ICON_SIZES)
  list(APPEND inkroll_icon_files "${inkroll_icon_dir}/inkroll-${size}.png")
endforeach()
add_custom_command(
  OUTPUT ${inkroll_icon_files}
  COMMAND inkroll_icon_bake "${inkroll_icon_svg}" "${inkroll_icon_dir}" ${INKROLL_ICON_SIZES}
  DEPENDS inkroll_icon_bake "${inkroll_icon_svg}"
  COMMENT "Drawing the game's icon into PNG files"
  VERBATIM)
add_custom_target(inkroll_icon_assets DEPENDS ${inkroll_icon_files})
add_dependencies(inkroll_assets inkroll_icon_assets)
