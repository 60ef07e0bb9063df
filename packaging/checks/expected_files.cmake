# What an install must contain, relative to its prefix, for a desktop to list, draw and start the program.
set(TORVANE_EXPECTED_FILES
  bin/torvane
  share/applications/org.example.Torvane.desktop
  share/metainfo/org.example.Torvane.metainfo.xml
  share/icons/hicolor/scalable/apps/org.example.Torvane.svg
  share/doc/torvane/copyright
)
foreach(size 16 32 48 64 128 256)
  list(APPEND TORVANE_EXPECTED_FILES share/icons/hicolor/${size}x${size}/apps/org.example.Torvane.png)
endforeach()
