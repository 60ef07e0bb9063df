# What assistive tools see of the desk (Qt Test, offscreen).
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

add_executable(a11y_desk_test gui/a11y_desk_test.cpp)
set_target_properties(a11y_desk_test PROPERTIES AUTOMOC ON)
# Clicks travel the window system's path, as a user's do.
target_compile_definitions(a11y_desk_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(a11y_desk_test PRIVATE torvane_ui Qt6::Test)
add_test(NAME a11y_desk_test COMMAND a11y_desk_test)
set_tests_properties(a11y_desk_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "gui;a11y")
