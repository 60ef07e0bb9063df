# The Qt headers that nearly every test of the windows includes, compiled once: each of those tests then
# compiles in half the time. A precompiled header is read only with the options it was made with, so it
# is shared by the tests that click through the window system (QTEST_QPA_MOUSE_HANDLING), which all
# compile with the same options; a test that one day differs is reported by -Winvalid-pch.
add_library(torvane_window_test_headers OBJECT gui/window_test_headers.cpp)
target_compile_definitions(torvane_window_test_headers PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(torvane_window_test_headers PRIVATE Qt6::Test Qt6::Widgets)
target_precompile_headers(torvane_window_test_headers PRIVATE
  <QAbstractButton> <QAction> <QApplication> <QDir> <QFile> <QLabel> <QMainWindow> <QMenu> <QMenuBar>
  <QPushButton> <QTemporaryDir> <QTest>)

get_property(test_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS test_targets)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(definitions AND "QTEST_QPA_MOUSE_HANDLING" IN_LIST definitions
     AND NOT target STREQUAL "torvane_window_test_headers")
    target_precompile_headers(${target} REUSE_FROM torvane_window_test_headers)
  endif()
endforeach()
