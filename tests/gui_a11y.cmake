# What assistive tools see of the desk, and the window on screens of any density (Qt Test).
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

add_executable(a11y_desk_test gui/a11y_desk_test.cpp)
torvane_test_moc(a11y_desk_test gui/a11y_desk_test.cpp)
# Clicks travel the window system's path, as a user's do.
target_compile_definitions(a11y_desk_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(a11y_desk_test PRIVATE torvane_app Qt6::Test)
add_test(NAME a11y_desk_test COMMAND a11y_desk_test)
set_tests_properties(a11y_desk_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "gui;a11y")

# The same desk read by an assistive tool over the accessibility bus, from the program running on an X
# server: the test is the tool, the program a process of its own.
find_package(Qt6 REQUIRED COMPONENTS DBus)
add_executable(a11y_atspi_test gui/a11y_atspi_test.cpp)
torvane_test_moc(a11y_atspi_test gui/a11y_atspi_test.cpp)
target_compile_definitions(a11y_atspi_test PRIVATE TORVANE_PROGRAM="$<TARGET_FILE:torvane>")
target_link_libraries(a11y_atspi_test PRIVATE Qt6::DBus Qt6::Test)
add_dependencies(a11y_atspi_test torvane)
add_test(NAME a11y_atspi_test
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gui/a11y_atspi_run.sh $<TARGET_FILE:a11y_atspi_test>)
set_tests_properties(a11y_atspi_test PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS "gui;a11y")

# The main window at device pixel ratios 1, 1.5 and 2, rendered offscreen and checked by its structure.
add_executable(scaling_window_test gui/scaling_window_test.cpp)
torvane_test_moc(scaling_window_test gui/scaling_window_test.cpp)
target_link_libraries(scaling_window_test PRIVATE torvane_app Qt6::Test)
foreach(ratio 1 1.5 2)
  add_test(NAME scaling_window_test.${ratio} COMMAND scaling_window_test)
  set_tests_properties(scaling_window_test.${ratio} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${ratio}" LABELS "gui;scaling")
endforeach()

# A whole run by keyboard alone, heard through the real screen reader (Orca) on an X server and session
# bus of its own: X key events in, what Orca says after each checked from its debug log.
add_test(NAME orca_speech_test
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gui/a11y_atspi_run.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/orca_speech_run.sh $<TARGET_FILE:torvane>)
set_tests_properties(orca_speech_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS "gui;a11y")

# A task's hidden fault against the ten rows: every text and every accessibility event the program sends
# while its accessibility is on, on an X server and session bus of its own.
add_executable(exercise_hidden_test gui/exercise_hidden_test.cpp)
torvane_test_moc(exercise_hidden_test gui/exercise_hidden_test.cpp)
target_compile_definitions(exercise_hidden_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(exercise_hidden_test PRIVATE torvane_app Qt6::Test Qt6::DBus)
add_test(NAME exercise_hidden_test
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gui/a11y_atspi_run.sh $<TARGET_FILE:exercise_hidden_test>)
set_tests_properties(exercise_hidden_test PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/qt_glyph_cache.lsan.supp"
  SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS "gui;a11y")


# A whole exercise by keyboard alone: X key events in (xdotool), what the windows show read back over the
# accessibility bus (start from the menu bar, settings, a task answered, the next one, abort, summary).
add_test(NAME exercise_keyboard_test
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gui/a11y_atspi_run.sh
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/gui/exercise_keyboard_run.py $<TARGET_FILE:torvane>)
set_tests_properties(exercise_keyboard_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS "gui;a11y")
