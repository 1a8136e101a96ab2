# The Debian package of the installed tree (cmake/Install.cmake), built by `cpack -G DEB` in the
# build folder (scripts/package.sh does it): steel-vanguard_<version>_<architecture>.deb under
# /usr, its library dependencies computed by dpkg-shlibdeps from the executable. As Debian's
# policy wants of a game, the package's build installs the executable in games/
# (-DCMAKE_INSTALL_BINDIR=games: /usr/games/steel-vanguard, on the PATH Debian gives its users).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SV_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Steel Vanguard maintainers <maintainers@steelvanguard.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time war-strategy game")
# The extended description below the summary; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Steel Vanguard is a single-player, real-time war-strategy game. Run a base
of five buildings (barracks, rally point, gold mine, shop and laboratory),
upgrade them against the clock, train soldiers, arrange them on a rally grid
and lead them through a campaign of physics-driven battles, helped by
reinforcements, a rally flag and air strikes.

The game speaks English and Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SV_WEBSITE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The labels' TrueType font is read at run time, which no library dependency shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
include(CPack)
