# The circuit diagrams' logic, without a display.
add_executable(diagram_tests
  diagram/diagram_model_test.cpp
  diagram/diagram_layout_test.cpp
  diagram/diagram_agreement_test.cpp
  diagram/diagram_truth_test.cpp
  diagram/diagram_steps_test.cpp
)
target_include_directories(diagram_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(diagram_tests PRIVATE torvane_diagram torvane_teaching torvane_desk_script GTest::gtest_main)
gtest_discover_tests(diagram_tests DISCOVERY_MODE PRE_TEST)
