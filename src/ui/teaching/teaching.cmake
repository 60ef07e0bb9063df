# The teaching aids' windows and the change marks over the desk.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_teaching STATIC
  ${CMAKE_CURRENT_LIST_DIR}/action_log_model.h
  ${CMAKE_CURRENT_LIST_DIR}/action_log_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_log_window.h
  ${CMAKE_CURRENT_LIST_DIR}/action_log_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/change_marks.h
  ${CMAKE_CURRENT_LIST_DIR}/change_marks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relay_chart_painter.h
  ${CMAKE_CURRENT_LIST_DIR}/relay_chart_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relay_chart_window.h
  ${CMAKE_CURRENT_LIST_DIR}/relay_chart_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_export.h
  ${CMAKE_CURRENT_LIST_DIR}/chart_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lesson_save.h
  ${CMAKE_CURRENT_LIST_DIR}/lesson_save.cpp
)
# The chart is saved as SVG too; "Przebieg" is saved as a scenario.
target_link_libraries(torvane_ui_teaching PUBLIC torvane_teaching torvane_exercise torvane_ui_widgets torvane_ui_workspace
                                                 torvane_ui_output Qt6::Widgets)
