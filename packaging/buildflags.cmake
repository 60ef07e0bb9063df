# Debian's hardening, as its packages are built: fortified string and memory functions, the stack
# protector, format checks, and read-only relocations bound at start-up. dpkg-buildflags says which
# flags these are on this system. The optimisation and debug-information flags stay the build type's.
# Fortification needs optimisation, and the sanitizers bring their own checks, so plain optimised
# builds only.
if(NOT TORVANE_DEBIAN_BUILDFLAGS OR TORVANE_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

function(torvane_debian_flags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # -ffile-prefix-map would make the debug information name sources relative to wherever cmake ran.
  list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

torvane_debian_flags(CPPFLAGS cppflags)
torvane_debian_flags(CXXFLAGS cxxflags)
torvane_debian_flags(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Debian hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
set(TORVANE_DEBIAN_HARDENED ON)
