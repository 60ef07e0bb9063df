# The install, the desktop integration and the Debian package, each checked inside this build tree.
add_executable(app_icon_tests app_icon_test.cpp)
target_link_libraries(app_icon_tests PRIVATE torvane_ui GTest::gtest)
gtest_discover_tests(app_icon_tests DISCOVERY_MODE PRE_TEST)

set(packaging_checks ${PROJECT_SOURCE_DIR}/packaging/checks)
set(staged_prefix ${CMAKE_BINARY_DIR}/packaging-check/prefix)

add_test(NAME packaging.install
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${staged_prefix}
                 -DTORVANE_APP_ID=${TORVANE_APP_ID} -DTORVANE_MODULE_DIR=${TORVANE_MODULE_DIR}
                 -P ${packaging_checks}/install_tree.cmake)
set_tests_properties(packaging.install PROPERTIES FIXTURES_SETUP torvane_installed)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME packaging.desktop_entry
         COMMAND ${DESKTOP_FILE_VALIDATE} ${staged_prefix}/share/applications/${TORVANE_APP_ID}.desktop)
# It exits 0 on warnings; only hints are acceptable.
set_tests_properties(packaging.desktop_entry PROPERTIES
  FIXTURES_REQUIRED torvane_installed FAIL_REGULAR_EXPRESSION "error:;warning:")

find_program(APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME packaging.metainfo
         COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --explain
                 ${staged_prefix}/share/metainfo/${TORVANE_APP_ID}.metainfo.xml)
# The whole tree: the metainfo's launchable must name an installed desktop entry.
add_test(NAME packaging.metainfo_tree COMMAND ${APPSTREAMCLI} validate-tree --no-net ${staged_prefix})
set_tests_properties(packaging.metainfo packaging.metainfo_tree PROPERTIES FIXTURES_REQUIRED torvane_installed)

add_test(NAME packaging.deb
         COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                 -DOUT=${CMAKE_BINARY_DIR}/packaging-check/deb -DVERSION=${PROJECT_VERSION}
                 -DTORVANE_APP_ID=${TORVANE_APP_ID} -DTORVANE_MODULE_DIR=${TORVANE_MODULE_DIR}
                 -P ${packaging_checks}/deb_package.cmake)
set_tests_properties(packaging.deb PROPERTIES TIMEOUT 600 FIXTURES_SETUP torvane_deb)
# cpack brings the build up to date and installs from the same tree: never alongside the staged install.
set_tests_properties(packaging.install packaging.deb PROPERTIES RESOURCE_LOCK torvane_install_tree)

# The package as Debian's own checker sees it: any error or warning fails (overrides, each with its
# reason, in packaging/lintian-overrides). Only a build with Debian's hardening flags makes a package
# worth checking (packaging/buildflags.cmake); the sanitizer build does not.
if(TORVANE_DEBIAN_HARDENED)
  find_program(LINTIAN lintian REQUIRED)
  add_test(NAME packaging.lintian
           COMMAND ${CMAKE_COMMAND} -DLINTIAN=${LINTIAN} -DDIR=${CMAKE_BINARY_DIR}/packaging-check/deb
                   -P ${packaging_checks}/lintian.cmake)
  set_tests_properties(packaging.lintian PROPERTIES FIXTURES_REQUIRED torvane_deb TIMEOUT 300)
endif()
