# The secondary windows brought to the front by real clicks on an X server, under twm and under no
# window manager (tests/gui/x11_session_run.sh starts both).
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

add_executable(window_front_x11_test gui/window_front_x11_test.cpp)
torvane_test_moc(window_front_x11_test gui/window_front_x11_test.cpp)
target_compile_definitions(window_front_x11_test PRIVATE
  TORVANE_DESKTOP_ENTRY="${TORVANE_APP_ID}.desktop"
  TORVANE_DESKTOP_ENTRY_SOURCE="${PROJECT_SOURCE_DIR}/packaging/${TORVANE_APP_ID}.desktop")
target_link_libraries(window_front_x11_test PRIVATE torvane_app Qt6::Test)
foreach(wm twm none)
  add_test(NAME window_front_x11.${wm}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gui/x11_session_run.sh ${wm} $<TARGET_FILE:window_front_x11_test>)
  # Qt's X11 platform keeps a D-Bus connection whose buffer libdbus never frees: no leak of ours.
  set_tests_properties(window_front_x11.${wm} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
    SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS "gui;x11")
endforeach()
