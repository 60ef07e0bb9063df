# The exercise mode and the scenario player: the menu items in "NAUKA", their bars and dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(torvane_ui_exercise STATIC
  ${CMAKE_CURRENT_LIST_DIR}/example_scenarios.h
  ${CMAKE_CURRENT_LIST_DIR}/example_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/summary_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/summary_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenario_player.h
  ${CMAKE_CURRENT_LIST_DIR}/scenario_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_mode.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_mode.cpp
)
target_link_libraries(torvane_ui_exercise PUBLIC torvane_exercise torvane_ui_main_window torvane_ui_results Qt6::Widgets)

# The example scenarios, where "Odtwórz scenariusz…" opens first: copied into this folder's build folder,
# where the programs run in the build tree find them by its path from the top of the project's build tree,
# and installed where the installed program looks, share/torvane/scenariusze beside bin/.
file(GLOB torvane_example_scenarios CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt)
set(torvane_examples_dir ${CMAKE_CURRENT_BINARY_DIR}/scenariusze)
set(torvane_examples_copies)
foreach(example IN LISTS torvane_example_scenarios)
  get_filename_component(name ${example} NAME)
  set(copy ${torvane_examples_dir}/${name})
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${example} ${copy} DEPENDS ${example} VERBATIM)
  list(APPEND torvane_examples_copies ${copy})
endforeach()
add_custom_target(torvane_example_scenarios DEPENDS ${torvane_examples_copies})
add_dependencies(torvane_ui_exercise torvane_example_scenarios)
file(RELATIVE_PATH torvane_build_examples_dir ${PROJECT_BINARY_DIR} ${torvane_examples_dir})
target_compile_definitions(torvane_ui_exercise PRIVATE TORVANE_BUILD_EXAMPLES_DIR="${torvane_build_examples_dir}")
install(FILES ${torvane_example_scenarios} DESTINATION share/torvane/scenariusze)
