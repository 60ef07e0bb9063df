# Builds the Debian package with CPack into a fresh directory (cmake -P, with -DCPACK, -DCONFIG, -DOUT,
# -DVERSION, -DTORVANE_APP_ID and -DTORVANE_MODULE_DIR) and checks its control fields and file list with
# dpkg-deb.
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${log}")
endif()

file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one .deb in ${OUT}, found: ${debs}\n${log}")
endif()
get_filename_component(deb_name ${debs} NAME)
if(NOT deb_name MATCHES "^torvane_${VERSION}_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "Unexpected package file name ${deb_name}")
endif()

function(control_field field out)
  execute_process(COMMAND dpkg-deb --field ${debs} ${field}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --field ${field} failed on ${debs}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

control_field(Package package)
control_field(Version version)
control_field(Section section)
control_field(Depends depends)
if(NOT package STREQUAL "torvane" OR NOT version STREQUAL VERSION OR NOT section STREQUAL "education")
  message(FATAL_ERROR "Control fields: Package '${package}', Version '${version}', Section '${section}'")
endif()
# A fresh machine needs the Qt widgets library (from the binary's links), Qt SVG and print support (from the
# module's) and the desk's font.
foreach(needed libqt6widgets6 libqt6svg6 libqt6printsupport6 fonts-wine)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${debs} RESULT_VARIABLE rc OUTPUT_VARIABLE listing)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents failed on ${debs}")
endif()
set(missing)
foreach(path IN LISTS TORVANE_EXPECTED_FILES)
  string(REPLACE "." "\\." pattern "./usr/${path}")
  if(NOT listing MATCHES "[\n ]${pattern}\n")
    list(APPEND missing /usr/${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Missing from the package: ${missing}\n${listing}")
endif()
if(NOT listing MATCHES "-rwxr-xr-x [^\n]* \\./usr/bin/torvane\n")
  message(FATAL_ERROR "/usr/bin/torvane is not installed executable:\n${listing}")
endif()
message(STATUS "${debs}\nDepends: ${depends}")
