# What an install must contain, relative to its prefix, for a desktop to list, draw and start the program.
set(TORVANE_EXPECTED_FILES
  bin/torvane
  share/applications/org.example.Torvane.desktop
  share/metainfo/org.example.Torvane.metainfo.xml
  share/icons/hicolor/scalable/apps/org.example.Torvane.svg
  share/doc/torvane/copyright
)
# The desk's bitmap fonts, cut from fonts-wine's MS Sans Serif at build time.
foreach(pixels 13 16 20)
  list(APPEND TORVANE_EXPECTED_FILES share/torvane/fonts/ms_sans_serif_${pixels}.ttf
                                     share/torvane/fonts/ms_sans_serif_${pixels}_bold.ttf)
endforeach()
foreach(size 16 32 48 64 128 256)
  list(APPEND TORVANE_EXPECTED_FILES share/icons/hicolor/${size}x${size}/apps/org.example.Torvane.png)
endforeach()
