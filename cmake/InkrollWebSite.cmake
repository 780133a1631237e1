# The web build's static site: the game compiled to WebAssembly (game.js, game.wasm.gz), its
# assets packed into game.data.gz, and the page around them (web/): build/web/ by default, a
# folder any static web host can serve (README, "Play in a browser").
#
# The assets are the native build's (the art and sounds are made by native tools at build
# time), with the fonts cut down to the glyphs of the game's own texts, since no text is
# typed by the player: see cmake/web/MakeWebAssets.cmake.
set(INKROLL_HOST_ASSETS "${PROJECT_SOURCE_DIR}/build/release/assets"
    CACHE PATH "The native build's assets folder the web build packs (scripts/web.sh builds it)")
set(INKROLL_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web build's site goes")
if(NOT IS_DIRECTORY "${INKROLL_HOST_ASSETS}")
  message(FATAL_ERROR "No native assets in ${INKROLL_HOST_ASSETS}: build them first "
                      "(cmake --build --preset release --target inkroll_assets; scripts/web.sh does)")
endif()
find_program(INKROLL_HB_SUBSET hb-subset REQUIRED)
set(INKROLL_PNG_REPACK "${PROJECT_SOURCE_DIR}/build/release/inkroll_png_repack"
    CACHE FILEPATH "The native build's PNG repacker, run on the web build's copy of the art")
if(NOT EXISTS "${INKROLL_PNG_REPACK}")
  message(FATAL_ERROR "No PNG repacker at ${INKROLL_PNG_REPACK}: build it first "
                      "(cmake --build --preset release --target inkroll_png_repack; scripts/web.sh does)")
endif()

set(web_assets "${PROJECT_BINARY_DIR}/assets")
set(web_assets_stamp "${PROJECT_BINARY_DIR}/web-assets.stamp")
file(GLOB_RECURSE host_asset_files CONFIGURE_DEPENDS "${INKROLL_HOST_ASSETS}/*")
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/l10n/*.txt"
     "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
add_custom_command(
  OUTPUT "${web_assets_stamp}"
  COMMAND "${CMAKE_COMMAND}" -DHOST_ASSETS=${INKROLL_HOST_ASSETS} -DOUT=${web_assets}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DHB_SUBSET=${INKROLL_HB_SUBSET} -DPNG_REPACK=${INKROLL_PNG_REPACK}
          -P "${PROJECT_SOURCE_DIR}/cmake/web/MakeWebAssets.cmake"
  COMMAND "${CMAKE_COMMAND}" -E touch "${web_assets_stamp}"
  DEPENDS ${host_asset_files} ${text_sources} "${INKROLL_PNG_REPACK}"
          "${PROJECT_SOURCE_DIR}/cmake/web/MakeWebAssets.cmake"
  COMMENT "Packing the web build's assets: the art repacked, the fonts cut down to the game's texts"
  VERBATIM)
add_custom_target(inkroll_web_assets DEPENDS "${web_assets_stamp}")
add_dependencies(inkroll inkroll_web_assets)

# The linker writes game.js, game.wasm and game.data here; the site gets game.js as it is and
# the other two compressed (game.wasm.gz, game.data.gz), which the page inflates itself, so
# the download is as small on a host that compresses nothing.
set(web_link_dir "${PROJECT_BINARY_DIR}/site")
set_target_properties(inkroll PROPERTIES OUTPUT_NAME game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${web_link_dir}")
set_property(TARGET inkroll APPEND PROPERTY LINK_DEPENDS "${web_assets_stamp}")
target_link_options(inkroll PRIVATE
  "SHELL:--preload-file ${web_assets}@/assets"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  # The page's queries (PageQueries.cpp) take a string: the allocator is the page's too.
  "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString"
  # SDL's browser audio: started by the first touch, click or key (browsers refuse sound
  # before one), fed through a callback: the helpers named in the file ("$" names do not
  # pass through CMake and Ninja on a command line).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web/library-funcs.json"
  --closure=0)

set(web_program_files "${INKROLL_WEB_SITE}/game.js" "${INKROLL_WEB_SITE}/game.wasm.gz" "${INKROLL_WEB_SITE}/game.data.gz")
add_custom_command(
  OUTPUT ${web_program_files}
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${INKROLL_WEB_SITE}"
  # what builds before the site's files were compressed left behind
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${INKROLL_WEB_SITE}/game.wasm" "${INKROLL_WEB_SITE}/game.data"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${web_link_dir}/game.js" "${INKROLL_WEB_SITE}/game.js"
  COMMAND "${CMAKE_COMMAND}" -DIN=${web_link_dir}/game.wasm -DOUT=${INKROLL_WEB_SITE}/game.wasm.gz
          -P "${PROJECT_SOURCE_DIR}/cmake/web/Compress.cmake"
  COMMAND "${CMAKE_COMMAND}" -DIN=${web_link_dir}/game.data -DOUT=${INKROLL_WEB_SITE}/game.data.gz
          -P "${PROJECT_SOURCE_DIR}/cmake/web/Compress.cmake"
  DEPENDS inkroll "${PROJECT_SOURCE_DIR}/cmake/web/Compress.cmake"
  COMMENT "Compressing the program and the packed assets for the site"
  VERBATIM)
add_custom_target(inkroll_web_program DEPENDS ${web_program_files})

# The page, its script and the web app manifest, and the icons the native build drew.
file(GLOB page_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
list(FILTER page_files EXCLUDE REGEX "\\.in$")
set(page_outputs)
foreach(f IN LISTS page_files)
  get_filename_component(name "${f}" NAME)
  add_custom_command(OUTPUT "${INKROLL_WEB_SITE}/${name}"
                     COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${f}" "${INKROLL_WEB_SITE}/${name}"
                     DEPENDS "${f}" VERBATIM)
  list(APPEND page_outputs "${INKROLL_WEB_SITE}/${name}")
endforeach()
foreach(size 192 512)
  set(icon "${INKROLL_HOST_ASSETS}/Icons/inkroll-${size}.png")
  add_custom_command(OUTPUT "${INKROLL_WEB_SITE}/icon-${size}.png"
                     COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${icon}" "${INKROLL_WEB_SITE}/icon-${size}.png"
                     DEPENDS "${icon}" VERBATIM)
  list(APPEND page_outputs "${INKROLL_WEB_SITE}/icon-${size}.png")
endforeach()
add_custom_target(inkroll_web_page DEPENDS ${page_outputs})

# The service worker, with the fingerprint of this build's files: a new build is a new
# worker, which replaces the offline copy on the next visit.
add_custom_target(inkroll_web_site ALL
  COMMAND "${CMAKE_COMMAND}" -DSITE=${INKROLL_WEB_SITE} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/sw.js.in
          -P "${PROJECT_SOURCE_DIR}/cmake/web/MakeServiceWorker.cmake"
  COMMENT "Writing the service worker of this build"
  VERBATIM)
add_dependencies(inkroll_web_site inkroll_web_program inkroll_web_page)
