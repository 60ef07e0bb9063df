# The teaching aids' Qt-free logic: the session's records, their narration, the change marks and the
# relay chart.
add_executable(teaching_tests
  teaching_narration_test.cpp
  teaching_chart_test.cpp
  desk_controller_test.cpp
)
target_link_libraries(teaching_tests PRIVATE torvane_teaching GTest::gtest_main)
gtest_discover_tests(teaching_tests DISCOVERY_MODE PRE_TEST)
