# Runs lintian on the one package in DIR (cmake -P, with -DLINTIAN and -DDIR); any error or warning
# fails. Its informational notes are shown but pass.
file(GLOB debs ${DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one .deb in ${DIR}, found: ${debs}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --no-tag-display-limit ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings (${rc}):\n${report}")
endif()
message(STATUS "lintian: no errors or warnings\n${report}")
