# Qt Test cases of the main window, and the scenarios played through replay.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets Svg)

function(torvane_window_test name)
  add_executable(${name} gui/${name}.cpp)
  torvane_test_moc(${name} gui/${name}.cpp)
  # Clicks travel the window system's path, as a user's do.
  target_compile_definitions(${name} PRIVATE QTEST_QPA_MOUSE_HANDLING)
  target_link_libraries(${name} PRIVATE torvane_app Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS gui)
endfunction()

torvane_window_test(window_layout_test)
torvane_window_test(window_run_test)
torvane_window_test(window_menus_test)

# Each scenario file is played through replay and checked against the expectations written in it.
file(GLOB scenario_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*.txt)
foreach(scenario IN LISTS scenario_files)
  get_filename_component(name ${scenario} NAME_WE)
  set(golden ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${name}.jsonl)
  set(golden_arg "")
  if(EXISTS ${golden})
    set(golden_arg -DGOLDEN=${golden})
  endif()
  add_test(NAME scenario.${name}
           COMMAND ${CMAKE_COMMAND} -DREPLAY=$<TARGET_FILE:replay> -DSCENARIO=${scenario} ${golden_arg}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/check_scenario.cmake)
  set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "gui;scenario")
endforeach()

# The teaching aids: "Przebieg", the relay chart and its export; the change marks at each screen density.
torvane_window_test(teaching_windows_test)
target_link_libraries(teaching_windows_test PRIVATE Qt6::Svg)
# Docked beside the desk, the chart is shown whole from a screen of 1024x768 up.
set_tests_properties(teaching_windows_test PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-1024x768.json")
add_executable(teaching_marks_test gui/teaching_marks_test.cpp)
torvane_test_moc(teaching_marks_test gui/teaching_marks_test.cpp)
target_compile_definitions(teaching_marks_test PRIVATE QTEST_QPA_MOUSE_HANDLING)
target_link_libraries(teaching_marks_test PRIVATE torvane_app Qt6::Test)
foreach(ratio 1 1.5 2)
  add_test(NAME teaching_marks_test.${ratio} COMMAND teaching_marks_test)
  set_tests_properties(teaching_marks_test.${ratio} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${ratio}" LABELS "gui;scaling")
endforeach()
# How replay finds the window's elements, and the error when one is missing.
torvane_window_test(replay_element_test)
target_include_directories(replay_element_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/replay)
# The whole run by key events alone, with what is spoken after each step.
torvane_window_test(keyboard_run_test)
target_link_libraries(keyboard_run_test PRIVATE torvane_desk_script)
# The exercise mode and the scenario player, on the smallest screen that has room for a bar under the desk.
torvane_window_test(exercise_window_test)
set_tests_properties(exercise_window_test PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/gui/screen-1024x768.json")
# Recorded lessons through the player and replay, the class results window, the example scenarios.
torvane_window_test(lesson_files_test)
target_sources(lesson_files_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/replay/window_state.cpp)
target_include_directories(lesson_files_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/replay)
target_compile_definitions(lesson_files_test PRIVATE TORVANE_REPLAY="$<TARGET_FILE:replay>")
add_dependencies(lesson_files_test replay)

# Every example scenario installed with the program plays through replay without error.
file(GLOB example_scenarios CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt)
foreach(example IN LISTS example_scenarios)
  get_filename_component(name ${example} NAME_WE)
  add_test(NAME example.${name}
           COMMAND ${CMAKE_COMMAND} -DREPLAY=$<TARGET_FILE:replay> -DSCENARIO=${example}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/check_scenario.cmake)
  set_tests_properties(example.${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS "gui;scenario")
endforeach()
