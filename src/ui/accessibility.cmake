# What assistive tools see of the desk: the lamp's and the toggle keys' interfaces, the elements' names.
target_sources(torvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.h
  ${CMAKE_CURRENT_LIST_DIR}/accessibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessibility_names.cpp
)
