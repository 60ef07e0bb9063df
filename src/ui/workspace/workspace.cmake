# The workspace around the desk: the desk enlarged for a projector, the aids docked beside it and the
# scrolling text of their bars, the short notice that an action worked and the file names the save dialogs
# propose.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_workspace STATIC
  ${CMAKE_CURRENT_LIST_DIR}/desk_zoom.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_zoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aid_docks.h
  ${CMAKE_CURRENT_LIST_DIR}/aid_docks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrolling_text.h
  ${CMAKE_CURRENT_LIST_DIR}/scrolling_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notice.h
  ${CMAKE_CURRENT_LIST_DIR}/notice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/proposed_name.h
  ${CMAKE_CURRENT_LIST_DIR}/proposed_name.cpp
)
target_link_libraries(torvane_ui_workspace PUBLIC torvane_ui_widgets Qt6::Widgets)
