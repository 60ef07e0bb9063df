# What an install must contain, relative to its prefix, for a desktop to list, draw and start the program
# (TORVANE_APP_ID names the desktop entry, the icon and the metainfo; TORVANE_MODULE_DIR the folder of the
# module that saves as SVG and prints).
set(TORVANE_EXPECTED_FILES
  bin/torvane
  share/applications/${TORVANE_APP_ID}.desktop
  share/metainfo/${TORVANE_APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${TORVANE_APP_ID}.svg
  share/man/man1/torvane.1.gz
  share/man/pl/man1/torvane.1.gz
  share/doc/torvane/changelog.gz
  share/doc/torvane/copyright
  ${TORVANE_MODULE_DIR}/libtorvane_output.so
)
# The desk's bitmap fonts, cut from fonts-wine's MS Sans Serif at build time.
foreach(pixels 13 16 20)
  list(APPEND TORVANE_EXPECTED_FILES share/torvane/fonts/ms_sans_serif_${pixels}.ttf
                                     share/torvane/fonts/ms_sans_serif_${pixels}_bold.ttf)
endforeach()
# The example scenarios that "Odtwórz scenariusz…" offers first.
foreach(example 1-przejazd 2-odwolanie-owbl 3-usterka-poz 4-usterka-ic)
  list(APPEND TORVANE_EXPECTED_FILES share/torvane/scenariusze/${example}.txt)
endforeach()
foreach(size 16 32 48 64 128 256)
  list(APPEND TORVANE_EXPECTED_FILES share/icons/hicolor/${size}x${size}/apps/${TORVANE_APP_ID}.png)
endforeach()
