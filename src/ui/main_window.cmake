# Main window sources: the window, its relay indicator boxes, the aids' windows it opens.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_main_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tform1.h
  ${CMAKE_CURRENT_LIST_DIR}/tform1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tform1_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tform1_teaching.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tform1_diagrams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fault_row.h
  ${CMAKE_CURRENT_LIST_DIR}/fault_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tform1_indicator.h
  ${CMAKE_CURRENT_LIST_DIR}/tform1_indicator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desk_colour.h
  ${CMAKE_CURRENT_LIST_DIR}/tform1_exercise.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desk_events.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tform1_workspace.cpp
)
target_link_libraries(torvane_ui_main_window PUBLIC
  torvane_core torvane_teaching torvane_diagram
  torvane_ui_widgets torvane_ui_accessibility torvane_ui_teaching torvane_ui_diagram torvane_ui_workspace
  Qt6::Widgets)
