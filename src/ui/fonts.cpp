#include "ui/fonts.h"

#include <array>
#include <cstdlib>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

#include "ui/fonts_strike.h"

namespace {

const QString kBitmapFamily = QStringLiteral("MS Sans Serif");
const QString kFallbackFamily = QStringLiteral("DejaVu Sans");

struct Cell {
    int pixels;
    int sampleWidth;      // width of kSample in the bitmap font, plain
    int boldSampleWidth;  // and bold
};

// The bitmap font's own widths of kSample, measured once from fonts-wine's strikes: the stand-in
// must not be wider than these, or captions laid out for the bitmap font would be clipped.
const QString kSample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
constexpr std::array<Cell, 3> kCells{{{13, 389, 453}, {16, 481, 545}, {20, 581, 645}}};

const Cell& nearestCell(int pixels)
{
    const Cell* best = &kCells[0];
    for (const Cell& cell : kCells)
        if (std::abs(cell.pixels - pixels) < std::abs(best->pixels - pixels))
            best = &cell;
    return *best;
}

enum class State { Unregistered, Bitmap, Fallback };
State state = State::Unregistered;

bool registerStrikes(const QString& fontFile)
{
    QFile file(fontFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sfnt = file.readAll();
    for (const Cell& cell : kCells) {
        for (bool bold : {false, true}) {
            const auto strike = singleStrikeFont(sfnt, cell.pixels, bold);
            if (!strike || QFontDatabase::addApplicationFontFromData(*strike) < 0)
                return false;
        }
    }
    return true;
}

}  // namespace

bool registerDeskFonts(const QString& fontFile)
{
    if (state == State::Unregistered)
        state = registerStrikes(fontFile) ? State::Bitmap : State::Fallback;
    return state == State::Bitmap;
}

bool deskFontsAreBitmap() { return state == State::Bitmap; }

QFont deskFont(int cellPixels, bool bold)
{
    if (state != State::Bitmap)
        return fallbackDeskFont(cellPixels, bold);
    QFont font(kBitmapFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(nearestCell(cellPixels).pixels);
    font.setBold(bold);
    return font;
}

QFont fallbackDeskFont(int cellPixels, bool bold)
{
    const Cell& cell = nearestCell(cellPixels);
    const int limit = bold ? cell.boldSampleWidth : cell.sampleWidth;
    QFont font(kFallbackFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    for (int pixels = cell.pixels; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(kSample) <= limit)
            break;
    }
    return font;
}
