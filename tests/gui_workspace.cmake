# The workspace: the desk enlarged for a projector.
# On a screen that holds the desk at 200 %.
torvane_window_test(workspace_zoom_test)
set(large_screen ${CMAKE_CURRENT_BINARY_DIR}/screen-1920x1200.json)
file(WRITE ${large_screen} "{\"screens\": [{\"name\": \"ekran\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1200, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
set_tests_properties(workspace_zoom_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${large_screen}")

# The bars docked beside the desk, with long texts, on the smallest screens the program is for: each run on
# its own screen, at its own scale.
add_executable(workspace_geometry_test gui/workspace_geometry_test.cpp)
torvane_test_moc(workspace_geometry_test gui/workspace_geometry_test.cpp)
target_compile_definitions(workspace_geometry_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(workspace_geometry_test PRIVATE torvane_app Qt6::Test)
foreach(screen "1024x768;1" "1366x768;1.25" "1920x1080;2")
  list(GET screen 0 size)
  list(GET screen 1 scale)
  add_test(NAME workspace_geometry_test.${size}@${scale} COMMAND workspace_geometry_test)
  set_tests_properties(workspace_geometry_test.${size}@${scale} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-${size}.json;QT_SCALE_FACTOR=${scale}"
    LABELS "gui;scaling")
endforeach()
