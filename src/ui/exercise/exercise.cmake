# The exercise mode and the scenario player: the menu items in "NAUKA", their bars and dialogs.
target_sources(torvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/file_choice.h
  ${CMAKE_CURRENT_LIST_DIR}/file_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bar_placement.h
  ${CMAKE_CURRENT_LIST_DIR}/bar_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/summary_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/summary_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/key_mark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenario_player.h
  ${CMAKE_CURRENT_LIST_DIR}/scenario_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_mode.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_mode.cpp
)
target_link_libraries(torvane_ui PUBLIC torvane_exercise)
