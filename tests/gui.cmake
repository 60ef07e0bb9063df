# GUI tests (Qt Test, offscreen)
include(gui_widgets.cmake)  # lamp, hover label, fonts, help window, About box
