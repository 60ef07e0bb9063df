# Widget sources: the lamp, the hover label, the desk fonts, the help window and the About box, and how
# the last two are shown.
target_sources(torvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/taled.h
  ${CMAKE_CURRENT_LIST_DIR}/taled.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tspotlabel.h
  ${CMAKE_CURRENT_LIST_DIR}/tspotlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escape_closes.h
  ${CMAKE_CURRENT_LIST_DIR}/non_modal_window.h
  ${CMAKE_CURRENT_LIST_DIR}/non_modal_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/upom/help_text.h
  ${CMAKE_CURRENT_LIST_DIR}/upom/help_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/upom/tform2.h
  ${CMAKE_CURRENT_LIST_DIR}/upom/tform2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about/taboutbox.h
  ${CMAKE_CURRENT_LIST_DIR}/about/taboutbox.cpp
)
