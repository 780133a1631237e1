# The web build's libraries: built for wasm from Debian's source packages by
# scripts/web-deps.sh into a cache outside the clone, which writes web-deps.cmake there. The
# targets carry the names the native build's packages give them, so the game's own CMake
# files are the same for both builds.
if(NOT INKROLL_WEB_DEPS)
  if(DEFINED ENV{INKROLL_WEB_DEPS})
    set(INKROLL_WEB_DEPS "$ENV{INKROLL_WEB_DEPS}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(INKROLL_WEB_DEPS "$ENV{XDG_CACHE_HOME}/inkroll/web-deps")
  else()
    set(INKROLL_WEB_DEPS "$ENV{HOME}/.cache/inkroll/web-deps")
  endif()
endif()
set(INKROLL_WEB_DEPS "${INKROLL_WEB_DEPS}" CACHE PATH "The wasm libraries built by scripts/web-deps.sh")
if(NOT EXISTS "${INKROLL_WEB_DEPS}/web-deps.cmake")
  message(FATAL_ERROR "No wasm libraries in ${INKROLL_WEB_DEPS}: run scripts/web-deps.sh first "
                      "(scripts/web.sh --build does both)")
endif()
include("${INKROLL_WEB_DEPS}/web-deps.cmake")

# inkroll_web_library(<target> <recipe> <archive> [INCLUDE <subdir>...] [LINK <target>...])
function(inkroll_web_library target recipe archive)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LINK" ${ARGN})
  set(root "${INKROLL_WEB_DEP_${recipe}}")
  add_library(${target} STATIC IMPORTED GLOBAL)
  set(includes "${root}/include")
  foreach(sub IN LISTS ARG_INCLUDE)
    list(APPEND includes "${root}/include/${sub}")
  endforeach()
  # Not as system headers: those come after emscripten's own SDL 1 headers, which would
  # then be found first.
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${root}/lib/lib${archive}.a"
                                             INTERFACE_INCLUDE_DIRECTORIES "${includes}" IMPORTED_NO_SYSTEM TRUE)
  if(ARG_LINK)
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${ARG_LINK})
  endif()
endfunction()

inkroll_web_library(ZLIB::ZLIB zlib z)
inkroll_web_library(PNG::PNG libpng png LINK ZLIB::ZLIB)
inkroll_web_library(inkroll_web_freetype freetype freetype LINK ZLIB::ZLIB)
inkroll_web_library(PkgConfig::HARFBUZZ harfbuzz harfbuzz INCLUDE harfbuzz LINK inkroll_web_freetype)
inkroll_web_library(PkgConfig::FRIBIDI fribidi fribidi INCLUDE fribidi)
inkroll_web_library(box2d::box2d box2d box2d)
inkroll_web_library(SQLite::SQLite3 sqlite3 sqlite3)
inkroll_web_library(PkgConfig::PIXMAN pixman pixman-1 INCLUDE pixman-1)
inkroll_web_library(SDL2::SDL2 libsdl2 SDL2 INCLUDE SDL2)
inkroll_web_library(SDL2_image::SDL2_image libsdl2_image SDL2_image INCLUDE SDL2 LINK SDL2::SDL2 PNG::PNG)
inkroll_web_library(SDL2_mixer::SDL2_mixer libsdl2_mixer SDL2_mixer INCLUDE SDL2 LINK SDL2::SDL2)
inkroll_web_library(SDL2_ttf::SDL2_ttf libsdl2_ttf SDL2_ttf INCLUDE SDL2 LINK SDL2::SDL2 PkgConfig::HARFBUZZ inkroll_web_freetype)
# The browser build has no threads (docs/web.md): the ad network's worker is the main thread.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# A few places of the game catch what the standard library throws (a number that does not
# parse in a saved array): exceptions are caught as on the desktop, by WebAssembly's own
# exception handling. (emscripten's default, catching in JavaScript, sends every call that
# may throw out to JavaScript and back: the start-up took half as long again.) The
# libraries of scripts/web-deps.sh are built without exceptions, which links with either.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
