# What assistive tools see of the desk: the lamp's and the toggle keys' interfaces, the elements' names.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_accessibility STATIC
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.h
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessibility_names.cpp
)
target_link_libraries(torvane_ui_accessibility PUBLIC torvane_ui_widgets Qt6::Widgets)
