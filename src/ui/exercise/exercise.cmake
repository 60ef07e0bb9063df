# The exercise mode and the scenario player: the menu items in "NAUKA", their bars and dialogs.
target_sources(torvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/file_choice.h
  ${CMAKE_CURRENT_LIST_DIR}/file_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_file_save.h
  ${CMAKE_CURRENT_LIST_DIR}/text_file_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/example_scenarios.h
  ${CMAKE_CURRENT_LIST_DIR}/example_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bar_placement.h
  ${CMAKE_CURRENT_LIST_DIR}/bar_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/summary_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/summary_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/key_mark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenario_player.h
  ${CMAKE_CURRENT_LIST_DIR}/scenario_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_mode.h
  ${CMAKE_CURRENT_LIST_DIR}/exercise_mode.cpp
)
target_link_libraries(torvane_ui PUBLIC torvane_exercise)

# The example scenarios, where "Odtwórz scenariusz…" opens first: share/torvane/scenariusze under the top
# of the build tree, for the programs run there, and under the install prefix.
file(GLOB torvane_example_scenarios CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt)
set(torvane_examples_subdir share/torvane/scenariusze)
set(torvane_examples_copies)
foreach(example IN LISTS torvane_example_scenarios)
  get_filename_component(name ${example} NAME)
  set(copy ${CMAKE_BINARY_DIR}/${torvane_examples_subdir}/${name})
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${example} ${copy} DEPENDS ${example} VERBATIM)
  list(APPEND torvane_examples_copies ${copy})
endforeach()
add_custom_target(torvane_example_scenarios DEPENDS ${torvane_examples_copies})
add_dependencies(torvane_ui torvane_example_scenarios)
install(FILES ${torvane_example_scenarios} DESTINATION ${torvane_examples_subdir})
