# The teaching aids' logic, without a display: the relay chart and the change marks.
add_executable(teaching_chart_tests teaching_chart_test.cpp)
target_link_libraries(teaching_chart_tests PRIVATE torvane_teaching GTest::gtest_main)
gtest_discover_tests(teaching_chart_tests DISCOVERY_MODE PRE_TEST)
