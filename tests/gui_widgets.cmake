# Qt Test cases of the lamp, the hover label, the desk fonts, the help window and the About box.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

function(torvane_widget_test name)
  add_executable(${name} gui/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE torvane_ui Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS gui)
endfunction()

torvane_widget_test(widgets_lamp_test)
torvane_widget_test(widgets_spotlabel_test)
torvane_widget_test(widgets_fonts_test)
torvane_widget_test(widgets_fonts_fallback_test)
torvane_widget_test(widgets_windows_test)

# The lamp once more on a screen of twice the pixel density: it must be drawn at that density.
add_test(NAME widgets_lamp_test_hidpi COMMAND widgets_lamp_test drawing)
set_tests_properties(widgets_lamp_test_hidpi PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" LABELS gui)
