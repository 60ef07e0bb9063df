# Main window sources: the window, its relay indicator boxes and the program's start-up.
target_sources(torvane_ui PRIVATE
  tform1.h
  tform1.cpp
  tform1_layout.cpp
  tform1_teaching.cpp
  tform1_diagrams.cpp
  tform1_indicator.h
  tform1_indicator.cpp
  desk_colour.h
  tform1_program.h
  tform1_program.cpp
  qt_texts.h
  qt_texts.cpp
  tform1_exercise.cpp
  desk_events.h
  desk_events.cpp
)
