add_executable(core_tests
  core_support.cpp
  model_test.cpp
  core_wbl_poz_test.cpp
  core_owbl_test.cpp
  core_exit_signal_test.cpp
  core_arrival_test.cpp
  core_panel_test.cpp
  core_resets_test.cpp
  core_property_test.cpp
  circuits_test.cpp
  trace_support.cpp
  trace_test.cpp
  core_fault_arming_test.cpp
)
target_link_libraries(core_tests PRIVATE torvane_core torvane_desk_script GTest::gtest_main)
gtest_discover_tests(core_tests DISCOVERY_MODE PRE_TEST)

# The spoken summaries and the keyboard's help lines (plain C++).
add_executable(access_speech_test access_speech_test.cpp)
target_link_libraries(access_speech_test PRIVATE torvane_access torvane_desk_script GTest::gtest_main)
gtest_discover_tests(access_speech_test DISCOVERY_MODE PRE_TEST)
# The exercise mode's logic: drawn tasks, the explanation, scores and scenario files.
add_executable(exercise_tests exercise_test.cpp)
target_link_libraries(exercise_tests PRIVATE torvane_exercise GTest::gtest_main)
target_compile_definitions(exercise_tests PRIVATE
  TORVANE_EXAMPLE_SCENARIO="${PROJECT_SOURCE_DIR}/examples/1-przejazd.txt")
gtest_discover_tests(exercise_tests DISCOVERY_MODE PRE_TEST)

# Recorded lessons, the nearest step names and the installed example scenarios.
add_executable(lessons_tests lessons_test.cpp core_support.cpp)
target_link_libraries(lessons_tests PRIVATE torvane_exercise torvane_desk_script GTest::gtest_main)
target_compile_definitions(lessons_tests PRIVATE TORVANE_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
gtest_discover_tests(lessons_tests DISCOVERY_MODE PRE_TEST)

# A class's results files: writing, reading untrusted ones, the class table.
add_executable(results_tests results_test.cpp)
target_link_libraries(results_tests PRIVATE torvane_results GTest::gtest_main)
gtest_discover_tests(results_tests DISCOVERY_MODE PRE_TEST)
