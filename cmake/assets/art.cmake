# Every sprite of the game, drawn once at build time into <build>/assets/Art/<name>.png by
# tools/art/ (the art library's own drawing code), so the game loads pictures at start-up
# instead of drawing them. The files are made again whenever the art library changes.
add_executable(inkroll_art_bake "${PROJECT_SOURCE_DIR}/tools/art/main.cpp")
find_package(PNG REQUIRED)
target_link_libraries(inkroll_art_bake PRIVATE inkroll_art PNG::PNG Threads::Threads)
target_include_directories(inkroll_art_bake PRIVATE "${PROJECT_SOURCE_DIR}/tools")
inkroll_compile_options(inkroll_art_bake)

set(inkroll_art_dir "${PROJECT_BINARY_DIR}/assets/Art")
set(inkroll_art_stamp "${PROJECT_BINARY_DIR}/art-baked.stamp")
add_custom_command(
  OUTPUT "${inkroll_art_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${inkroll_art_dir}"
  COMMAND inkroll_art_bake "${inkroll_art_dir}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${inkroll_art_stamp}"
  DEPENDS inkroll_art_bake
  COMMENT "Drawing the game's sprites into PNG files"
  VERBATIM)
add_custom_target(inkroll_art_assets DEPENDS "${inkroll_art_stamp}")
add_dependencies(inkroll_assets inkroll_art_assets)

# The web build's copy of the art, repacked as small as its pixels allow for a browser's
# download (tools/pngrepack/): a native tool the web build runs on the files baked here.
add_executable(inkroll_png_repack "${PROJECT_SOURCE_DIR}/tools/pngrepack/main.cpp")
target_link_libraries(inkroll_png_repack PRIVATE PNG::PNG Threads::Threads)
target_include_directories(inkroll_png_repack PRIVATE "${PROJECT_SOURCE_DIR}/tools")
inkroll_compile_options(inkroll_png_repack)
