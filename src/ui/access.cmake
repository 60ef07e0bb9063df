# A whole run by keyboard alone and by ear: shortcuts, spoken summaries, menus from the keyboard and a
# visible focus mark.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_access STATIC
  ${CMAKE_CURRENT_LIST_DIR}/access/desk_keyboard.h
  ${CMAKE_CURRENT_LIST_DIR}/access/desk_keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/access/speech_announcer.h
  ${CMAKE_CURRENT_LIST_DIR}/access/speech_announcer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/access/focus_mark_style.h
  ${CMAKE_CURRENT_LIST_DIR}/access/focus_mark_style.cpp
)
target_link_libraries(torvane_ui_access PUBLIC
  torvane_access torvane_ui_main_window torvane_ui_accessibility torvane_ui_widgets Qt6::Widgets)
