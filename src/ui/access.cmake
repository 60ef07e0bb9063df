# A whole run by keyboard alone and by ear: shortcuts, spoken summaries, menus from the keyboard and a
# visible focus mark.
target_sources(torvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/access/desk_keyboard.h
  ${CMAKE_CURRENT_LIST_DIR}/access/desk_keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/access/speech_announcer.h
  ${CMAKE_CURRENT_LIST_DIR}/access/speech_announcer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/access/focus_mark_style.h
  ${CMAKE_CURRENT_LIST_DIR}/access/focus_mark_style.cpp
)
