# The window icon. The SVG is rendered to PNGs at build time, so the program needs no SVG image plugin
# at run time and each size is drawn for its own pixel grid. The same PNGs go to the hicolor theme.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(torvane_icon_svg ${PROJECT_SOURCE_DIR}/packaging/${TORVANE_APP_ID}.svg)
set(torvane_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(torvane_icon_sizes 16 32 48 64 128 256)
# The window carries the small ones only. On X11 every size it carries is decoded and sent to the
# display server as the window is created (the 128 and 256 pixel images took a tenth of start-up's
# instructions and most of its extra memory); task switchers and launchers that show the icon large
# take it from the icon theme, through the desktop entry.
set(torvane_window_icon_sizes 16 32 48 64)
file(MAKE_DIRECTORY ${torvane_icon_dir})

set(torvane_icon_pngs)
foreach(size IN LISTS torvane_icon_sizes)
  set(png ${torvane_icon_dir}/torvane-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${torvane_icon_svg}
    DEPENDS ${torvane_icon_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND torvane_icon_pngs ${png})
endforeach()

# A plain resource source compiled into the library (rather than Qt's object library for static
# targets, which every consumer would have to find Qt for); app_icon.cpp registers it.
set(qrc_entries)
foreach(size IN LISTS torvane_window_icon_sizes)
  string(APPEND qrc_entries "    <file>torvane-${size}.png</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${torvane_icon_dir}/app_icon.qrc
     CONTENT "<RCC>\n  <qresource prefix=\"/icons\">\n${qrc_entries}  </qresource>\n</RCC>\n")
find_package(Qt6 REQUIRED COMPONENTS Gui)
qt_add_resources(torvane_icon_rcc ${torvane_icon_dir}/app_icon.qrc)
add_library(torvane_ui_icon STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_icon.h ${CMAKE_CURRENT_LIST_DIR}/app_icon.cpp ${torvane_icon_rcc})
target_include_directories(torvane_ui_icon PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(torvane_ui_icon PUBLIC Qt6::Gui)
# The sizes the icon engine offers are the ones in the resource.
string(JOIN "," torvane_window_icon_size_list ${torvane_window_icon_sizes})
target_compile_definitions(torvane_ui_icon PRIVATE TORVANE_WINDOW_ICON_SIZES=${torvane_window_icon_size_list})

# The install rules in packaging/ put all these renderings into the icon theme; the larger ones are
# built for it alone.
add_custom_target(torvane_icon_renderings ALL DEPENDS ${torvane_icon_pngs})
# Built first, so that a Makefile build does not render the window's sizes twice at the same time.
add_dependencies(torvane_ui_icon torvane_icon_renderings)
set_property(GLOBAL PROPERTY TORVANE_ICON_DIR ${torvane_icon_dir})
set_property(GLOBAL PROPERTY TORVANE_ICON_SIZES ${torvane_icon_sizes})
