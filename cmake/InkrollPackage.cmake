# Installing the game, and the Debian packages `cpack -G DEB` makes of it in a build folder
# (scripts/package-test.sh builds them, checks them with lintian, installs them into a
# scratch root and starts the installed game).
#
# `cmake --install` into any prefix puts the executable in bin/, its assets in
# share/inkroll/assets (where AppPaths looks for them from bin/ or games/) with copies of
# the fonts, the desktop entry, the AppStream metainfo, the icons, the manual page and the
# copyright file. The Debian packages follow Debian's conventions instead:
#   inkroll       the executable in /usr/games, stripped; the desktop entry, the metainfo,
#                 the icons and the manual page
#   inkroll-data  the assets, which are the same on every architecture; the fonts are links
#                 to the files of fonts-noto-core and fonts-noto-cjk, which it depends on
# Each install component below holds one of those sets; the ones only the packages use are
# EXCLUDE_FROM_ALL, so a plain install leaves them out.
include(GNUInstallDirs)
include(InkrollPackageDocs)

# Who answers for the package. A packager of another distribution sets their own.
set(INKROLL_PACKAGE_MAINTAINER "Inkroll developers <developers@inkroll.org>"
    CACHE STRING "The Maintainer field of the Debian packages")
# The game's home page; the AppStream metainfo names its screenshots below it.
set(INKROLL_HOMEPAGE "https://inkroll.org" CACHE STRING "The game's home page")
# The icon sizes the desktop's icon theme gets beside the SVG (drawn by cmake/assets/icons.cmake).
set(INKROLL_THEME_ICON_SIZES 48 64 128 256 512)
# The prefix the packages install into, where the font packages' files are.
set(INKROLL_PACKAGE_PREFIX "/usr")

set(assets_dir "${CMAKE_INSTALL_DATADIR}/inkroll/assets")

# The executable: bin/ for a plain install, games/ (/usr/games) in the package.
install(TARGETS inkroll RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT local_binary)
install(TARGETS inkroll RUNTIME DESTINATION games COMPONENT packaged_binary EXCLUDE_FROM_ALL)
# Stripped as Debian's dh_strip does: no symbols, no compiler notes.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/inkroll\" COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT packaged_binary EXCLUDE_FROM_ALL)

# Desktop integration and the manual.
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/inkroll.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT desktop)
configure_file("${PROJECT_SOURCE_DIR}/data/packaging/inkroll.metainfo.xml.in"
               "${INKROLL_DOCS_DIR}/org.inkroll.inkroll.metainfo.xml" @ONLY)
install(FILES "${INKROLL_DOCS_DIR}/org.inkroll.inkroll.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT desktop)
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/inkroll.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT desktop)
foreach(size IN LISTS INKROLL_THEME_ICON_SIZES)
  install(FILES "${PROJECT_BINARY_DIR}/assets/Icons/inkroll-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME inkroll.png
          COMPONENT desktop)
endforeach()
install(FILES "${INKROLL_DOCS_DIR}/inkroll.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT desktop)

# Every package's copyright file and changelog; a plain install keeps one copy of each.
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/copyright" "${INKROLL_DOCS_DIR}/changelog.Debian.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/inkroll" COMPONENT game_docs)
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/copyright" "${INKROLL_DOCS_DIR}/changelog.Debian.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/inkroll-data" COMPONENT data_docs EXCLUDE_FROM_ALL)

# What lintian is told not to report, each with the reason.
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/lintian/inkroll"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" COMPONENT packaged_binary EXCLUDE_FROM_ALL)
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/lintian/inkroll-data"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" COMPONENT data_docs EXCLUDE_FROM_ALL)

# The assets, less the fonts, which come either as copies or as links.
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/" DESTINATION "${assets_dir}" COMPONENT data
        PATTERN "Fonts" EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/Fonts/" DESTINATION "${assets_dir}/Fonts" COMPONENT copied_fonts)
# Relative links, as Debian wants within /usr, from the package's fonts folder to the font
# packages' files; made in the build folder and installed as links.
set(font_links_dir "${PROJECT_BINARY_DIR}/package-fonts")
file(MAKE_DIRECTORY "${font_links_dir}")
set(font_links)
foreach(font IN LISTS INKROLL_FONT_FILES)
  get_filename_component(name "${font}" NAME)
  file(RELATIVE_PATH target "${INKROLL_PACKAGE_PREFIX}/${assets_dir}/Fonts" "${font}")
  file(CREATE_LINK "${target}" "${font_links_dir}/${name}" SYMBOLIC)
  list(APPEND font_links "${font_links_dir}/${name}")
endforeach()
install(FILES ${font_links} DESTINATION "${assets_dir}/Fonts" COMPONENT linked_fonts EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "inkroll")
set(CPACK_PACKAGE_VENDOR "Inkroll")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${INKROLL_PACKAGE_RELEASE}")
set(CPACK_PACKAGE_CONTACT "${INKROLL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${INKROLL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${INKROLL_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "inkroll")
set(CPACK_PACKAGING_INSTALL_PREFIX "${INKROLL_PACKAGE_PREFIX}")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL packaged_binary desktop game_docs data linked_fonts data_docs)
foreach(component IN ITEMS packaged_binary desktop game_docs)
  string(TOUPPER "${component}" upper)
  set(CPACK_COMPONENT_${upper}_GROUP "game")
endforeach()
foreach(component IN ITEMS data linked_fonts data_docs)
  string(TOUPPER "${component}" upper)
  set(CPACK_COMPONENT_${upper}_GROUP "data")
endforeach()

# The long description, which CPack indents as the control file wants.
set(inkroll_about
    "A ball that cannot steer falls under light gravity and is pushed forward
only while it touches the line you draw, so you keep it going by drawing the
road under it, past obstacles, to the finish flag. Ten maps, levels without
end, coins, ball and line skins, a gift bar, a daily sign-in, lives and
revives, sound and three interface languages (English, Chinese, Arabic).
Everything is stored on the device.")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME "inkroll")
set(CPACK_DEBIAN_GAME_DESCRIPTION "line-drawing ball game for phones held upright\n${inkroll_about}")
# The shared libraries it links (SDL2 and its add-ons, Box2D, SQLite, HarfBuzz, FriBiDi,
# ICU) become dependencies, beside its data of the same version.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "inkroll-data (= ${PROJECT_VERSION}-${INKROLL_PACKAGE_RELEASE})")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME "inkroll-data")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_DATA_DESCRIPTION
    "line-drawing ball game for phones held upright - data\n${inkroll_about}\n\nThis package holds the game's pictures, sounds, music, texts and layouts.")
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_DATA_PACKAGE_MULTIARCH "foreign")

set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
include(CPack)
