# Robustness: a seeded monkey test through the real windows, and a whole session under strace that
# must neither write files nor open internet sockets.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

add_executable(monkey_test
  robust/monkey_test.cpp
  robust/monkey_driver.h
  robust/monkey_driver.cpp
  robust/monkey_invariants.h
  robust/monkey_invariants.cpp
  robust/monkey_exercise.cpp
)
torvane_test_moc(monkey_test robust/monkey_test.cpp robust/monkey_driver.h)
# Clicks travel the window system's path, as a user's do: a disabled key hands them to its parent,
# a right click makes the window ask for its pop-up menu.
target_compile_definitions(monkey_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(monkey_test PRIVATE torvane_app Qt6::Test)
add_test(NAME monkey_test COMMAND monkey_test)
# On the smallest screen the program is made for, where every aid docked beside the desk is shown whole.
set_tests_properties(monkey_test PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-1024x768.json"
  LABELS "gui;robust" TIMEOUT 1500)

# The program keeps no files and opens no network: a whole session (built and started as the program
# is, then played by clicks) and the program itself (started, then ended by SIGTERM) run under strace.
find_program(STRACE strace)
if(STRACE)
  add_executable(robust_session robust/session_main.cpp)
  target_compile_definitions(robust_session PRIVATE QTEST_QPA_MOUSE_HANDLING)
  target_link_libraries(robust_session PRIVATE torvane_app Qt6::Test)

  set(no_files_check ${CMAKE_CURRENT_SOURCE_DIR}/robust/no_files_check.sh)
  # LeakSanitizer cannot run under a tracer; the monkey test runs it on the same code.
  set(no_files_env
      "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-1024x768.json;ASAN_OPTIONS=detect_leaks=0")
  add_test(NAME no_files.session COMMAND ${no_files_check} 0 $<TARGET_FILE:robust_session>)
  add_test(NAME no_files.program COMMAND ${no_files_check} 3 $<TARGET_FILE:torvane>)
  set_tests_properties(no_files.session no_files.program PROPERTIES
    ENVIRONMENT "${no_files_env}" LABELS "gui;robust" TIMEOUT 120)
  # A session that saves the relay chart: the chosen file is written, and nothing else.
  foreach(format png svg)
    add_test(NAME no_files.session_export_${format}
             COMMAND ${no_files_check} 0 $<TARGET_FILE:robust_session> @CHOSEN@)
    set_tests_properties(no_files.session_export_${format} PROPERTIES
      ENVIRONMENT "${no_files_env};NO_FILES_CHOSEN=wykres.${format}" LABELS "gui;robust" TIMEOUT 120)
  endforeach()

  # The check itself: a file written and an internet socket opened are caught.
  add_test(NAME no_files.catches_a_file
           COMMAND ${no_files_check} 0 sh -c "echo x > ${CMAKE_CURRENT_BINARY_DIR}/no_files_written")
  add_test(NAME no_files.catches_a_socket
           COMMAND ${no_files_check} 0 bash -c "{ : 3<>/dev/tcp/127.0.0.1/1; } 2>/dev/null; true")
  set_tests_properties(no_files.catches_a_file PROPERTIES PASS_REGULAR_EXPRESSION "opens a file for writing")
  set_tests_properties(no_files.catches_a_socket PROPERTIES PASS_REGULAR_EXPRESSION "opens an internet socket")
  set_tests_properties(no_files.catches_a_file no_files.catches_a_socket PROPERTIES LABELS robust)

  # The same session on an X server, where the display connection and the accessibility bus come in.
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME no_files.session_x11
             COMMAND ${XVFB_RUN} -a ${no_files_check} 0 $<TARGET_FILE:robust_session>)
    set_tests_properties(no_files.session_x11 PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0" LABELS "gui;robust" TIMEOUT 120)
  endif()
else()
  message(WARNING "strace not found: the no-files test is left out")
endif()
