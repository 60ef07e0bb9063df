# The circuit diagram window: on its own over a desk session, and from the main window.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets Svg PrintSupport)

foreach(name diagram_window_test diagram_desk_test diagram_step_window_test diagram_handout_test)
  add_executable(${name} gui/${name}.cpp)
  torvane_test_moc(${name} gui/${name}.cpp)
  target_compile_definitions(${name} PRIVATE QTEST_QPA_MOUSE_HANDLING)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE torvane_app Qt6::Test Qt6::Svg Qt6::PrintSupport GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  # A screen of a common size: the window sizes itself to the screen it opens on.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-1920x1080.json" LABELS gui)
endforeach()

# At a scale of 2 on a 1920x1080 screen the window still fits the screen.
add_test(NAME diagram_handout_test.scaled COMMAND diagram_handout_test theWindowShowsTheWidestCircuitWithinTheScreen)
set_tests_properties(diagram_handout_test.scaled PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-1920x1080.json;QT_SCALE_FACTOR=2"
  LABELS "gui;scaling")
