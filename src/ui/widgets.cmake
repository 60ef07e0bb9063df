# Widget sources: the lamp, the hover label, the desk fonts, the help window and the About box, how the
# last two are shown, and how files are chosen and saved.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
# What the X server says about the focus, beside Qt's reports of it (libxcb, under Qt's own X11 support).
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_library(torvane_ui_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/taled.h
  ${CMAKE_CURRENT_LIST_DIR}/taled.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tspotlabel.h
  ${CMAKE_CURRENT_LIST_DIR}/tspotlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/key_mark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escape_closes.h
  ${CMAKE_CURRENT_LIST_DIR}/accent_room.h
  ${CMAKE_CURRENT_LIST_DIR}/non_modal_window.h
  ${CMAKE_CURRENT_LIST_DIR}/non_modal_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_system_focus.h
  ${CMAKE_CURRENT_LIST_DIR}/window_system_focus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desk_follower.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_follower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files/file_choice.h
  ${CMAKE_CURRENT_LIST_DIR}/files/file_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files/save_file.h
  ${CMAKE_CURRENT_LIST_DIR}/files/save_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files/beside_program.h
  ${CMAKE_CURRENT_LIST_DIR}/files/beside_program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/upom/help_text.h
  ${CMAKE_CURRENT_LIST_DIR}/upom/help_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/upom/tform2.h
  ${CMAKE_CURRENT_LIST_DIR}/upom/tform2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about/taboutbox.h
  ${CMAKE_CURRENT_LIST_DIR}/about/taboutbox.cpp
)
target_include_directories(torvane_ui_widgets PUBLIC ${PROJECT_SOURCE_DIR}/src)
# The help window lists the desk's shortcuts and adds the teaching sections.
target_link_libraries(torvane_ui_widgets PUBLIC torvane_access torvane_help Qt6::Widgets PRIVATE PkgConfig::XCB)
