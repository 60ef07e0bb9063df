# Qt Test cases of the lamp, the hover label, the desk fonts, the help window and the About box; the
# build step that cuts the desk fonts.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

function(torvane_widget_test name)
  add_executable(${name} gui/${name}.cpp)
  torvane_test_moc(${name} gui/${name}.cpp)
  target_link_libraries(${name} PRIVATE torvane_ui Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS gui)
endfunction()

torvane_widget_test(widgets_lamp_test)
torvane_widget_test(widgets_spotlabel_test)
torvane_widget_test(widgets_fonts_test)
torvane_widget_test(widgets_fonts_fallback_test)
torvane_widget_test(widgets_windows_test)
torvane_widget_test(widgets_save_file_test)
torvane_widget_test(output_module_test)

# The build step that cuts the desk's strikes, on the real font and on damaged copies.
add_test(NAME fonts_cut_strike_test
         COMMAND ${TORVANE_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/fonts/cut_strike_test.py
                 ${PROJECT_SOURCE_DIR}/src/ui/cut_strike.py ${TORVANE_BITMAP_FONT})
set_tests_properties(fonts_cut_strike_test PROPERTIES LABELS gui)

# The stand-in once more, for strikes that are there but cannot be read.
add_test(NAME widgets_fonts_fallback_test_damaged COMMAND widgets_fonts_fallback_test)
set_tests_properties(widgets_fonts_fallback_test_damaged PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTS_FALLBACK_CASE=damaged" LABELS gui)
add_test(NAME widgets_fonts_fallback_test_damaged_12pt COMMAND widgets_fonts_fallback_test)
set_tests_properties(widgets_fonts_fallback_test_damaged_12pt PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTS_FALLBACK_CASE=damaged-12pt" LABELS gui)

# The lamp once more on a screen of twice the pixel density: it must be drawn at that density.
add_test(NAME widgets_lamp_test_hidpi COMMAND widgets_lamp_test drawing)
set_tests_properties(widgets_lamp_test_hidpi PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" LABELS gui)
