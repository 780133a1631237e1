#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType,
# HarfBuzz, FriBiDi, Box2D, SQLite, pixman, libpng, zlib) for WebAssembly, from Debian's
# source packages, into a cache outside the clone:
#
#   ${INKROLL_WEB_DEPS:-${XDG_CACHE_HOME:-~/.cache}/inkroll/web-deps}/
#     downloads/                      what apt-get source fetched
#     <package>-<version>-<key>/      one library: include/, lib/lib<name>.a, built.stamp
#     web-deps.cmake                  where each library is, read by the web preset
#
# A library is keyed by its Debian source version, this script's recipe for it and the
# emcc version, so a second run only checks, and a new package version (or recipe) builds
# that one library again. Each library is compiled straight from its sources by a small
# Ninja file this script writes: no configure step, only the parts the game uses (one
# renderer, PNG images, WAV and Ogg Vorbis sound, TrueType and OpenType fonts), no threads.
#
#   scripts/web-deps.sh [-j N]
set -euo pipefail

jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    *) echo "web-deps: unknown argument $1 (usage: scripts/web-deps.sh [-j N])" >&2; exit 2 ;;
  esac
done

cache="${INKROLL_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/inkroll/web-deps}"
downloads="$cache/downloads"
mkdir -p "$downloads"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcc_version=$(emcc -dumpversion)
# Optimised for size and speed alike; the libraries are linked into the release game only.
opt=(-O2 -fno-exceptions)

# The source package's candidate version, from the deb-src lines scripts/web-setup.sh adds.
source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}'
}

# Fetches and unpacks the upstream tarball of a source package into $2 (once).
unpack() {
  local package="$1" version="$2" dest="$3"
  [ -f "$dest/.unpacked" ] && return 0
  local upstream="${version#*:}"
  upstream="${upstream%-*}"
  if ! ls "$downloads/${package}_${upstream}.orig.tar."* >/dev/null 2>&1; then
    (cd "$downloads" && apt-get source --download-only -qq "$package=$version" 2>&1 | grep -v "unsandboxed" >&2 || true)
  fi
  local tarball
  tarball=$(ls "$downloads/${package}_${upstream}.orig.tar."* 2>/dev/null | grep -v '\.asc$' | head -n 1 || true)
  if [ -z "$tarball" ]; then
    echo "web-deps: apt-get source $package=$version gave no upstream tarball (are the deb-src lines there? scripts/web-setup.sh adds them)" >&2
    exit 1
  fi
  rm -rf "$dest"
  mkdir -p "$dest"
  tar -xf "$tarball" -C "$dest" --strip-components=1
  touch "$dest/.unpacked"
}

# ninja_library <out-dir> <lib-name> <cflags (one string)> <source files (relative to $src)...>
# Writes a Ninja file compiling the sources into <out-dir>/lib/lib<lib-name>.a and runs it.
ninja_library() {
  local out="$1" name="$2" cflags="$3"
  shift 3
  local build="$out/obj"
  mkdir -p "$build" "$out/lib"
  {
    echo "cflags = $cflags"
    echo "rule cc"
    echo "  command = emcc ${opt[*]} \$cflags -MD -MF \$out.d -c \$in -o \$out"
    echo "  depfile = \$out.d"
    echo "  description = $name: \$in"
    echo "rule cxx"
    echo "  command = em++ ${opt[*]} -std=c++17 \$cflags -MD -MF \$out.d -c \$in -o \$out"
    echo "  depfile = \$out.d"
    echo "  description = $name: \$in"
    echo "rule ar"
    echo "  command = rm -f \$out && emar qc \$out \$in && emranlib \$out"
    local objects=()
    local f
    for f in "$@"; do
      local o="$build/$(echo "$f" | tr '/' '_').o"
      case "$f" in
        *.cc | *.cpp) echo "build $o: cxx $src/$f" ;;
        *) echo "build $o: cc $src/$f" ;;
      esac
      objects+=("$o")
    done
    echo "build $out/lib/lib$name.a: ar ${objects[*]}"
  } >"$build/build.ninja"
  ninja -C "$build" -j "$jobs" --quiet >/dev/null || ninja -C "$build" -j 1
}

# Files under $src matching the globs, relative to $src.
files() {
  (cd "$src" && for g in "$@"; do ls $g; done)
}

# ---- one recipe per library; bump a recipe's number when it changes -----------------
recipe_zlib=1
build_zlib() {
  ninja_library "$out" z "-DHAVE_UNISTD_H -DHAVE_STDARG_H" \
    adler32.c compress.c crc32.c deflate.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  mkdir -p "$out/include"
  cp "$src/zlib.h" "$src/zconf.h" "$out/include/"
}

recipe_libpng=1
build_libpng() {
  cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
  ninja_library "$out" png "-I$src -I$(dep_dir zlib)/include -DPNG_ARM_NEON_OPT=0 -DPNG_INTEL_SSE_OPT=0" \
    png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c \
    pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
  mkdir -p "$out/include"
  cp "$src/png.h" "$src/pngconf.h" "$src/pnglibconf.h" "$out/include/"
}

recipe_freetype=2
build_freetype() {
  # TrueType and OpenType (CFF) outlines, hinted by the auto-hinter, rendered smooth.
  mkdir -p "$out/config/freetype/config"
  cat >"$out/config/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  # WOFF and compressed fonts inflate with zlib (the system's, not FreeType's copy).
  ninja_library "$out" freetype "-I$out/config -I$src/include -I$(dep_dir zlib)/include -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB" \
    src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c src/base/ftbase.c src/base/ftbbox.c \
    src/base/ftbitmap.c src/base/ftglyph.c src/base/ftmm.c src/base/ftstroke.c src/base/ftsynth.c \
    src/truetype/truetype.c src/sfnt/sfnt.c src/cff/cff.c src/psaux/psaux.c src/psnames/psnames.c \
    src/pshinter/pshinter.c src/smooth/smooth.c src/autofit/autofit.c src/gzip/ftgzip.c
  mkdir -p "$out/include"
  cp -r "$src/include/." "$out/include/"
  cp "$out/config/freetype/config/ftmodule.h" "$out/include/freetype/config/ftmodule.h"
}

recipe_harfbuzz=1
build_harfbuzz() {
  # The one-file build of the shaper, with FreeType's font functions, no threads.
  ninja_library "$out" harfbuzz "-I$(dep_dir freetype)/include -DHAVE_FREETYPE=1 -DHB_NO_MT -fno-rtti" \
    src/harfbuzz.cc
  mkdir -p "$out/include/harfbuzz"
  cp "$src"/src/hb.h "$src"/src/hb-*.h "$out/include/harfbuzz/"
}

recipe_fribidi=1
build_fribidi() {
  mkdir -p "$out/include/fribidi"
  sed -e 's/@FRIBIDI_VERSION@/'"${version%%-*}"'/' -e 's/@FRIBIDI_MAJOR_VERSION@/1/' \
    -e 's/@FRIBIDI_MINOR_VERSION@/0/' -e 's/@FRIBIDI_MICRO_VERSION@/'"$(echo "${version%%-*}" | cut -d. -f3)"'/' \
    -e 's/@FRIBIDI_INTERFACE_VERSION@/4/' -e 's/@SIZEOF_INT@/4/' -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' \
    "$src/lib/fribidi-config.h.in" >"$out/include/fribidi/fribidi-config.h"
  ninja_library "$out" fribidi "-I$out/include/fribidi -I$src/lib -DHAVE_STRINGIZE=1 -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 -DHAVE_MEMSET=1 -DFRIBIDI_LIB_STATIC" \
    $(files 'lib/fribidi*.c')
  cp "$src"/lib/fribidi*.h "$out/include/fribidi/"
}

recipe_box2d=1
build_box2d() {
  ninja_library "$out" box2d "-I$src/include -I$src/src" $(files 'src/*/*.cpp')
  mkdir -p "$out/include"
  cp -r "$src/include/box2d" "$out/include/"
}

recipe_sqlite3=1
build_sqlite3() {
  # The one-file source is generated by the upstream build (with the host compiler and tclsh).
  if [ ! -f "$src/bld/sqlite3.c" ]; then
    mkdir -p "$src/bld"
    (cd "$src/bld" && ../configure --disable-tcl --disable-readline --disable-shared -q >/dev/null &&
      make -s sqlite3.c >/dev/null)
  fi
  # No threads in the browser; the prefs store never loads extensions.
  ninja_library "$out" sqlite3 "-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED -DSQLITE_DQS=0" \
    bld/sqlite3.c
  mkdir -p "$out/include"
  cp "$src/bld/sqlite3.h" "$out/include/"
}

recipe_pixman=1
build_pixman() {
  mkdir -p "$out/include/pixman-1"
  cat >"$out/obj-config.h" <<'EOF'
#define PACKAGE "pixman"
#define HAVE_BUILTIN_CLZ 1
#define TOOLCHAIN_SUPPORTS_ATTRIBUTE_CONSTRUCTOR 1
#define PIXMAN_NO_TLS 1
#define SIZEOF_LONG 4
EOF
  mv "$out/obj-config.h" "$out/include/pixman-1/config.h"
  ninja_library "$out" pixman-1 "-I$out/include/pixman-1 -I$src/pixman -DHAVE_CONFIG_H" \
    pixman/pixman.c pixman/pixman-access.c pixman/pixman-access-accessors.c pixman/pixman-bits-image.c \
    pixman/pixman-combine32.c pixman/pixman-combine-float.c pixman/pixman-conical-gradient.c \
    pixman/pixman-filter.c pixman/pixman-x86.c pixman/pixman-mips.c pixman/pixman-arm.c pixman/pixman-ppc.c \
    pixman/pixman-edge.c pixman/pixman-edge-accessors.c pixman/pixman-fast-path.c pixman/pixman-glyph.c \
    pixman/pixman-general.c pixman/pixman-gradient-walker.c pixman/pixman-image.c \
    pixman/pixman-implementation.c pixman/pixman-linear-gradient.c pixman/pixman-matrix.c \
    pixman/pixman-noop.c pixman/pixman-radial-gradient.c pixman/pixman-region16.c pixman/pixman-region32.c \
    pixman/pixman-solid-fill.c pixman/pixman-timer.c pixman/pixman-trap.c pixman/pixman-utils.c
  rm "$out/include/pixman-1/config.h"
  cp "$src/pixman/pixman.h" "$src/pixman/pixman-version.h" "$out/include/pixman-1/"
}

recipe_libsdl2=1
build_libsdl2() {
  # The emscripten configuration SDL ships: its video, audio and joystick drivers, the
  # software and OpenGL ES 2 (WebGL) renderers, no threads.
  ninja_library "$out" SDL2 "-I$src/include -Wno-deprecated-declarations" \
    $(files 'src/*.c' 'src/atomic/*.c' 'src/audio/*.c' 'src/audio/emscripten/*.c' 'src/audio/dummy/*.c' \
      'src/audio/disk/*.c' 'src/cpuinfo/*.c' 'src/dynapi/*.c' 'src/events/*.c' 'src/file/*.c' \
      'src/filesystem/emscripten/*.c' 'src/haptic/*.c' 'src/haptic/dummy/*.c' 'src/hidapi/*.c' \
      'src/joystick/*.c' 'src/joystick/emscripten/*.c' 'src/libm/*.c' 'src/loadso/dlopen/*.c' \
      'src/locale/*.c' 'src/locale/emscripten/*.c' 'src/misc/*.c' 'src/misc/emscripten/*.c' 'src/power/*.c' \
      'src/power/emscripten/*.c' 'src/render/*.c' 'src/render/software/*.c' 'src/render/opengles2/*.c' \
      'src/sensor/*.c' 'src/sensor/dummy/*.c' 'src/stdlib/*.c' 'src/thread/*.c' 'src/thread/generic/*.c' \
      'src/timer/*.c' 'src/timer/unix/*.c' 'src/video/*.c' 'src/video/emscripten/*.c' 'src/video/yuv2rgb/*.c')
  mkdir -p "$out/include/SDL2"
  cp "$src"/include/*.h "$out/include/SDL2/"
}

recipe_libsdl2_image=1
build_libsdl2_image() {
  ninja_library "$out" SDL2_image "-I$(dep_dir libsdl2)/include/SDL2 -I$(dep_dir libpng)/include -I$(dep_dir zlib)/include -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1 -DSDL_IMAGE_USE_COMMON_BACKEND" \
    $(files 'IMG*.c' | grep -v 'IMG_WIC.c')
  mkdir -p "$out/include/SDL2"
  cp "$src/SDL_image.h" "$out/include/SDL2/"
}

recipe_libsdl2_mixer=1
build_libsdl2_mixer() {
  # WAV and Ogg Vorbis (the vorbis decoder SDL_mixer carries), nothing else.
  ninja_library "$out" SDL2_mixer "-I$(dep_dir libsdl2)/include/SDL2 -I$src/include -I$src/src -I$src/src/codecs -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB" \
    src/effect_position.c src/effect_stereoreverse.c src/effects_internal.c src/mixer.c src/music.c src/utils.c \
    src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/mp3utils.c src/codecs/music_wav.c \
    src/codecs/music_ogg.c src/codecs/music_ogg_stb.c
  mkdir -p "$out/include/SDL2"
  cp "$src/include/SDL_mixer.h" "$out/include/SDL2/"
}

recipe_libsdl2_ttf=1
build_libsdl2_ttf() {
  ninja_library "$out" SDL2_ttf "-I$(dep_dir libsdl2)/include/SDL2 -I$(dep_dir freetype)/include -I$(dep_dir harfbuzz)/include/harfbuzz -DTTF_USE_HARFBUZZ=1" \
    SDL_ttf.c
  mkdir -p "$out/include/SDL2"
  cp "$src/SDL_ttf.h" "$out/include/SDL2/"
}

# In build order: each library after those whose headers it needs.
packages=(zlib libpng1.6 freetype harfbuzz fribidi box2d sqlite3 pixman libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)

# Recipe names are the package names without dots, digits after them and dashes.
recipe_of() {
  case "$1" in
    libpng1.6) echo libpng ;;
    *) echo "${1//-/_}" ;;
  esac
}

declare -A dirs
dep_dir() { echo "${dirs[$1]}"; }

built=0
started=$(date +%s)
for package in "${packages[@]}"; do
  version=$(source_version "$package")
  if [ -z "$version" ]; then
    echo "web-deps: no source package $package is known to apt (run scripts/web-setup.sh)" >&2
    exit 1
  fi
  recipe=$(recipe_of "$package")
  number_var="recipe_$recipe"
  key="r${!number_var}-emcc${emcc_version}"
  out="$cache/$package-${version//:/_}-$key"
  dirs[$recipe]="$out"
  if [ -f "$out/built.stamp" ]; then continue; fi
  echo "web-deps: building $package $version for wasm"
  t0=$(date +%s)
  rm -rf "$out"
  src="$cache/src/$package-${version//:/_}"
  unpack "$package" "$version" "$src"
  mkdir -p "$out"
  "build_$recipe"
  rm -rf "$out/obj"
  touch "$out/built.stamp"
  echo "web-deps: $package built in $(($(date +%s) - t0)) s"
  built=$((built + 1))
done

# Where each library is, for cmake/InkrollWebDependencies.cmake.
{
  echo "# Written by scripts/web-deps.sh: the wasm libraries of the web build."
  for package in "${packages[@]}"; do
    recipe=$(recipe_of "$package")
    echo "set(INKROLL_WEB_DEP_${recipe} \"${dirs[$recipe]}\")"
  done
} >"$cache/web-deps.cmake.tmp"
mv "$cache/web-deps.cmake.tmp" "$cache/web-deps.cmake"
if [ "$built" -gt 0 ]; then
  echo "web-deps: $built libraries built in $(($(date +%s) - started)) s into $cache"
fi
