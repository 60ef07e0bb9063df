# The Debian package, built by `cpack -G DEB` in a build directory (scripts/package.sh does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvane)
set(CPACK_PACKAGE_VENDOR "Torvane developers")
set(CPACK_PACKAGE_CONTACT "Torvane developers <torvane@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/torvane)
# Debian's synopsis: under 80 columns, no leading article, no full stop.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training simulator of faults in the relay circuits of a line block")
# Wrapped by hand: the control file's description lines should stay under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Torvane shows the desks of two stations of a semi-automatic line block, a"
  "track diagram with their signals and panels of relay indicators. The trainer"
  "breaks one relay circuit; the trainee works the desk keys in the order the"
  "block requires and finds the fault from how the relays and lamps respond.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Torvane developers <torvane@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the binary's own links. Two packages are only read at run time, so they are
# named here: fonts-wine (Tahoma, the stand-in when the desk's own fonts cannot be read) and Qt's
# translations (its file and print dialogs in Polish).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
