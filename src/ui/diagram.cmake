# "Obwody przekaźników": the circuit diagram window, its drawing, export and printing.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_diagram STATIC
  ${CMAKE_CURRENT_LIST_DIR}/diagram/diagram_painter.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram/diagram_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram/diagram_canvas.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram/diagram_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram/diagram_export.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram/diagram_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram/circuit_diagram_window.h
  ${CMAKE_CURRENT_LIST_DIR}/diagram/circuit_diagram_window.cpp
)
target_link_libraries(torvane_ui_diagram PUBLIC
  torvane_diagram torvane_teaching torvane_ui_widgets torvane_ui_workspace torvane_ui_output Qt6::Widgets)
