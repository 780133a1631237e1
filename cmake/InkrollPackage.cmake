# Installing the game: the executable in bin/, its assets in share/inkroll/assets (where
# AppPaths looks for an executable in bin/), a desktop entry and an icon. `cpack -G DEB` in
# a build folder makes a Debian package of it; scripts/package-test.sh builds one, installs
# it into a scratch root and starts the installed game.
include(GNUInstallDirs)
install(TARGETS inkroll RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_BINARY_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/inkroll/assets")
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/inkroll.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/data/packaging/inkroll.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "inkroll")
set(CPACK_PACKAGE_VENDOR "Inkroll")
set(CPACK_PACKAGE_CONTACT "Inkroll developers <inkroll@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Line-drawing ball game for phones held upright")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "inkroll")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# The shared libraries it links (SDL2 and its add-ons, Box2D, SQLite, HarfBuzz, FriBiDi,
# ICU) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
include(CPack)
