# The workspace: the desk enlarged for a projector.
# On a screen that holds the desk at 200 %.
torvane_window_test(workspace_zoom_test)
set(large_screen ${CMAKE_CURRENT_BINARY_DIR}/screen-1920x1200.json)
file(WRITE ${large_screen} "{\"screens\": [{\"name\": \"ekran\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1200, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
set_tests_properties(workspace_zoom_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${large_screen}")

