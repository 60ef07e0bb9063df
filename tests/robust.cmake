# Robustness: a seeded monkey test through the real windows, and a whole session under strace that
# must neither write files nor open internet sockets.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

add_executable(monkey_test
  robust/monkey_test.cpp
  robust/monkey_driver.h
  robust/monkey_driver.cpp
  robust/monkey_invariants.h
  robust/monkey_invariants.cpp
)
set_target_properties(monkey_test PROPERTIES AUTOMOC ON)
# Clicks travel the window system's path, as a user's do: a disabled key hands them to its parent,
# a right click makes the window ask for its pop-up menu.
target_compile_definitions(monkey_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(monkey_test PRIVATE torvane_ui Qt6::Test)
add_test(NAME monkey_test COMMAND monkey_test)
set_tests_properties(monkey_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "gui;robust" TIMEOUT 1500)
