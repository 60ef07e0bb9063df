# The window's benchmarks: the program and a bare Qt window of the same make-up, each measured by the
# same probe (start-up to the first frame, peak memory, idle CPU with lamps blinking, a click with its
# repaint); gui_bench_runner runs the two in turn and prints each figure with its ratio.
# scripts/bench-gui.sh builds and runs them.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_library(torvane_gui_probe STATIC gui/probe.h gui/probe.cpp)
target_link_libraries(torvane_gui_probe PUBLIC Qt6::Widgets Qt6::Test)

add_executable(gui_bench_program gui/program_main.cpp)
target_link_libraries(gui_bench_program PRIVATE torvane_gui_probe torvane_app)

add_executable(gui_bench_baseline gui/baseline_main.cpp gui/baseline_window.h gui/baseline_window.cpp)
target_link_libraries(gui_bench_baseline PRIVATE torvane_gui_probe)

add_executable(gui_bench_runner gui/runner.cpp)
