# "Wyniki klasy": a class's results files gathered into one table.
target_sources(torvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/class_results_window.h
  ${CMAKE_CURRENT_LIST_DIR}/class_results_window.cpp
)
