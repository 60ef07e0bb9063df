# Saving as SVG and printing (output_devices.h): torvane_output, the module that holds the code needing Qt SVG
# and Qt print support, loaded at run time, and torvane_ui_output, which loads it. The module is built into
# this folder's build folder, where the programs run in the build tree find it by its path from the top of
# the project's build tree, and installed where the installed program looks, below the prefix's library
# folder.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg PrintSupport)

set(torvane_output_dir ${CMAKE_CURRENT_BINARY_DIR}/output)
add_library(torvane_output MODULE ${CMAKE_CURRENT_LIST_DIR}/output_devices.h ${CMAKE_CURRENT_LIST_DIR}/output_module.cpp)
target_include_directories(torvane_output PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(torvane_output PRIVATE Qt6::Widgets Qt6::Svg Qt6::PrintSupport)
# The generator expression keeps multi-configuration generators from adding a folder per configuration.
set_target_properties(torvane_output PROPERTIES LIBRARY_OUTPUT_DIRECTORY $<1:${torvane_output_dir}> PREFIX "lib")

add_library(torvane_ui_output STATIC ${CMAKE_CURRENT_LIST_DIR}/output_devices.h ${CMAKE_CURRENT_LIST_DIR}/output_devices.cpp)
target_link_libraries(torvane_ui_output PUBLIC torvane_ui_widgets Qt6::Gui)
# Whatever saves or prints runs with the module in place.
add_dependencies(torvane_ui_output torvane_output)
file(RELATIVE_PATH torvane_build_output_dir ${PROJECT_BINARY_DIR} ${torvane_output_dir})
target_compile_definitions(torvane_ui_output PRIVATE
  TORVANE_OUTPUT_INSTALL_DIR="${TORVANE_MODULE_DIR}"
  TORVANE_OUTPUT_BUILD_DIR="${torvane_build_output_dir}"
  TORVANE_OUTPUT_MODULE="$<TARGET_FILE_NAME:torvane_output>")

install(TARGETS torvane_output LIBRARY DESTINATION ${TORVANE_MODULE_DIR})
