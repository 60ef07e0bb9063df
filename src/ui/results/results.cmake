# "Wyniki klasy": a class's results files gathered into one table.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_results STATIC
  ${CMAKE_CURRENT_LIST_DIR}/class_results_window.h
  ${CMAKE_CURRENT_LIST_DIR}/class_results_window.cpp
)
target_link_libraries(torvane_ui_results PUBLIC torvane_results torvane_exercise torvane_ui_main_window Qt6::Widgets)
