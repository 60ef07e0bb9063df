add_executable(core_tests
  model_test.cpp
)
target_link_libraries(core_tests PRIVATE torvane_core GTest::gtest_main)
gtest_discover_tests(core_tests DISCOVERY_MODE PRE_TEST)
