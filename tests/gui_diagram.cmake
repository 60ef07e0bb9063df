# The circuit diagram window: on its own over a desk session, and from the main window.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets Svg PrintSupport)

foreach(name diagram_window_test diagram_desk_test)
  add_executable(${name} gui/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE QTEST_QPA_MOUSE_HANDLING)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE torvane_ui Qt6::Test Qt6::Svg GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS gui)
endforeach()
