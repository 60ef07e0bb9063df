# The desk's bitmap fonts. Qt finds only the first size of a font with several bitmap strikes and never
# emboldens one, so fonts-wine's MS Sans Serif is cut at build time into one font per strike, plain and
# bold (cut_strike.py, with fontTools). They are cut into this folder's build folder, where the programs
# and tests run in the build tree find them (fonts.cpp looks there by its path from the top of the
# project's build tree), and installed where the installed program looks, share/torvane/fonts beside bin/.
find_file(TORVANE_BITMAP_FONT ms_sans_serif.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH)
if(NOT TORVANE_BITMAP_FONT)
  message(FATAL_ERROR "The desk's font /usr/share/wine/fonts/ms_sans_serif.ttf is missing: install fonts-wine "
                      "(scripts/install-deps.sh installs every package the build needs)")
endif()
# Debian's interpreter first: fontTools is its package python3-fonttools.
find_program(TORVANE_PYTHON3 python3 HINTS /usr/bin REQUIRED)
execute_process(COMMAND ${TORVANE_PYTHON3} -c "import fontTools" RESULT_VARIABLE fonttools_missing
                OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
  message(FATAL_ERROR "${TORVANE_PYTHON3} cannot import fontTools: install python3-fonttools "
                      "(scripts/install-deps.sh installs every package the build needs)")
endif()

set(torvane_font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
set(torvane_cut_strike ${CMAKE_CURRENT_LIST_DIR}/cut_strike.py)
file(MAKE_DIRECTORY ${torvane_font_dir})

set(torvane_font_files)
foreach(pixels 13 16 20)
  foreach(style plain bold)
    if(style STREQUAL bold)
      set(font ${torvane_font_dir}/ms_sans_serif_${pixels}_bold.ttf)
      set(bold_option --bold)
    else()
      set(font ${torvane_font_dir}/ms_sans_serif_${pixels}.ttf)
      set(bold_option)
    endif()
    add_custom_command(OUTPUT ${font}
      COMMAND ${TORVANE_PYTHON3} ${torvane_cut_strike} ${TORVANE_BITMAP_FONT} ${pixels} ${font} ${bold_option}
      DEPENDS ${torvane_cut_strike} ${TORVANE_BITMAP_FONT}
      COMMENT "Cutting the ${pixels}-pixel strike of MS Sans Serif (${style})"
      VERBATIM)
    list(APPEND torvane_font_files ${font})
  endforeach()
endforeach()
add_custom_target(torvane_desk_fonts DEPENDS ${torvane_font_files})
# Whatever links the widgets runs with the fonts in place.
add_dependencies(torvane_ui_widgets torvane_desk_fonts)
file(RELATIVE_PATH torvane_build_font_dir ${PROJECT_BINARY_DIR} ${torvane_font_dir})
target_compile_definitions(torvane_ui_widgets PRIVATE TORVANE_BUILD_FONT_DIR="${torvane_build_font_dir}")

install(FILES ${torvane_font_files} DESTINATION share/torvane/fonts)
