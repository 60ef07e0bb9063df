#pragma once

#include <QFont>
#include <QString>

// The desk's font, "MS Sans Serif" at 96 dpi, from the bitmap font that Debian's fonts-wine ships. The
// build cuts its strikes into one-strike fonts, plain and bold (src/ui/cut_strike.py), which the program
// carries as its own data and registers with the application.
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
// On a screen whose device pixel ratio is not 1 (QT_SCALE_FACTOR, a high-density display) the strikes
// cannot serve: Qt draws a bitmap glyph at its own pixel size whatever the ratio, so the letters come
// out small and far apart. There, and where the strikes are missing, a scalable stand-in is used, at
// the largest pixel size whose text is no wider than the bitmap font's, so that no caption is clipped:
// Tahoma from the same package, drawn to MS Sans Serif's metrics (it comes out at the very character
// heights, 11, 13 and 16 pixels), or, without it, DejaVu Sans (Debian's fonts-dejavu-core).

inline constexpr int kDeskFont8pt = 13;
inline constexpr int kDeskFont10pt = 16;
inline constexpr int kDeskFont12pt = 20;

// The scalable stand-in, Tahoma as fonts-wine ships it.
inline const QString kScalableDeskFontFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

// The folder that holds the one-strike fonts, in the executable's folder or the nearest of its parents
// that has one: share/torvane/fonts below the install prefix when installed (/usr/bin/torvane reads
// /usr/share/torvane/fonts), the fonts' own build folder below the top of the build tree for every
// program built there.
QString deskFontDir();

// The file of one strike in that folder, e.g. "ms_sans_serif_13_bold.ttf".
QString deskFontFileName(int cellPixels, bool bold);

// Registers the strikes the windows use (the others follow when first asked for) and notes the scalable
// stand-in, registered when first needed. Safe to call more than once: only the first call reads the
// fonts. Returns whether the bitmap font was found (false: the stand-in is used everywhere).
bool registerDeskFonts(const QString& fontDir = deskFontDir(), const QString& scalableFile = kScalableDeskFontFile);

// Whether registerDeskFonts() found and registered the bitmap font.
bool deskFontsAreBitmap();

// Whether deskFont() gives the bitmap strikes: they are registered and every screen has a device pixel
// ratio of 1. The choice is made for all screens alike, so that a window looks the same on each.
bool deskFontsUseBitmap();

// The desk font with the given cell height (13, 16 or 20; other heights get the nearest cell).
QFont deskFont(int cellPixels, bool bold = false);

// The stand-in for the given cell, used when the bitmap font is absent or the screen is scaled.
QFont fallbackDeskFont(int cellPixels, bool bold = false);

// The stand-in for the given cell drawn `zoom` times as large, for the desk enlarged on a projector: the
// largest size whose text is no wider than the bitmap font's enlarged as much.
QFont zoomedDeskFont(int cellPixels, bool bold, qreal zoom);

// The cell (13, 16 or 20) that a font given by deskFont() was asked for with.
int deskFontCell(const QFont& font);
