#pragma once

#include <QFont>
#include <QString>

// The desk's font, "MS Sans Serif" at 96 dpi, taken from the bitmap font that Debian's fonts-wine
// ships (fontconfig does not list it, so it is registered with the application).
//
// Usage: once, after the QApplication exists and before any window is built:
//
//     QApplication app(argc, argv);
//     registerDeskFonts();
//     window.setFont(deskFont(kDeskFont8pt));             // the window font, 8 point
//     spotLabel->setFont(deskFont(kDeskFont10pt, true));  // bold 10 point
//
// Sizes are asked for by the pixel height of the font's cell, which is what the bitmap strikes
// are made of: 13 (8 point: 11-pixel characters), 16 (10 point: 13-pixel characters), 20
// (12 point: 16-pixel characters). Bold comes from an emboldened copy of each strike, one pixel
// wider per character, so it looks bold on screen and measures as wide as it draws.
//
// Where the font file is missing, DejaVu Sans (Debian's fonts-dejavu-core) stands in, at the
// largest pixel size whose text is no wider than the bitmap font's, so that no caption is clipped.

inline constexpr int kDeskFont8pt = 13;
inline constexpr int kDeskFont10pt = 16;
inline constexpr int kDeskFont12pt = 20;

inline const QString kDeskFontFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

// Registers the three strikes, plain and bold. Safe to call more than once: only the first call
// reads the font. Returns whether the bitmap font is in use (false: the fallback is).
bool registerDeskFonts(const QString& fontFile = kDeskFontFile);

// Whether registerDeskFonts() found and registered the bitmap font.
bool deskFontsAreBitmap();

// The desk font with the given cell height (13, 16 or 20; other heights get the nearest cell).
QFont deskFont(int cellPixels, bool bold = false);

// The stand-in for the given cell, used when the bitmap font is absent.
QFont fallbackDeskFont(int cellPixels, bool bold = false);
