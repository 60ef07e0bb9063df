# Installs the build tree into a fresh prefix (cmake -P, with -DBUILD_DIR, -DPREFIX, -DTORVANE_APP_ID and
# -DTORVANE_MODULE_DIR) and checks that the desktop finds everything there: each expected file, and the desktop
# entry's Exec program in bin/.
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${rc})")
endif()

set(missing)
foreach(path IN LISTS TORVANE_EXPECTED_FILES)
  if(NOT EXISTS ${PREFIX}/${path} OR IS_DIRECTORY ${PREFIX}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Missing from the install: ${missing}")
endif()

execute_process(COMMAND test -x ${PREFIX}/bin/torvane RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bin/torvane is not executable")
endif()

# The menu starts the program by the name in Exec=, looked up in PATH: it must be the installed one.
file(STRINGS ${PREFIX}/share/applications/${TORVANE_APP_ID}.desktop exec_lines REGEX "^Exec=")
list(LENGTH exec_lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one Exec= line, found ${count}")
endif()
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_program "${exec_lines}")
if(NOT EXISTS ${PREFIX}/bin/${exec_program})
  message(FATAL_ERROR "The desktop entry starts '${exec_program}', which is not in bin/")
endif()
message(STATUS "Installed into ${PREFIX}: ${TORVANE_EXPECTED_FILES}")
