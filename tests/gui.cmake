# GUI tests (Qt Test, offscreen)
include(test_moc.cmake)     # moc for the tests and test headers that declare a QObject
include(gui_widgets.cmake)  # lamp, hover label, fonts, help window, About box
include(gui_window.cmake)   # main window, scenarios through replay
include(gui_a11y.cmake)     # accessibility and scaling
include(gui_x11.cmake)      # the secondary windows under a real window manager
include(gui_diagram.cmake)  # the circuit diagram window
include(gui_workspace.cmake)  # zoom, docked aids, windows on small and scaled screens
