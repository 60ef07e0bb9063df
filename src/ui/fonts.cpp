#include "ui/fonts.h"

#include <array>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include "ui/fonts_strike.h"

namespace {

const QString kBitmapFamily = QStringLiteral("MS Sans Serif");
// Tahoma as Wine ships it, beside the bitmap font. Only the plain face: the outlines of Wine's bold
// face are as thin as the plain ones (its boldness lives in its small bitmap strikes), so bold is
// drawn by emboldening the plain outlines instead, as the bitmap font's bold is made.
const QString kScalableFile = QStringLiteral("tahoma.ttf");
QString fallbackFamily = QStringLiteral("DejaVu Sans");
bool fallbackHasBold = true;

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

void registerScalable(const QString& fontFile)
{
    const int id = QFontDatabase::addApplicationFont(QFileInfo(fontFile).dir().filePath(kScalableFile));
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty())
        return;
    fallbackFamily = family;
    fallbackHasBold = QFontDatabase::styles(family).contains(QStringLiteral("Bold"));
}

}  // namespace

bool registerDeskFonts(const QString& fontFile)
{
    if (state == State::Unregistered) {
        state = registerStrikes(fontFile) ? State::Bitmap : State::Fallback;
        registerScalable(fontFile);
    }
    return state == State::Bitmap;
}

bool deskFontsAreBitmap() { return state == State::Bitmap; }

bool deskFontsUseBitmap()
{
    // QGuiApplication's ratio is the highest of all screens.
    return state == State::Bitmap && (qGuiApp == nullptr || qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0));
}

QFont deskFont(int cellPixels, bool bold)
{
    if (!deskFontsUseBitmap())
        return fallbackDeskFont(cellPixels, bold);
    QFont font(kBitmapFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(nearestCell(cellPixels).pixels);
    font.setBold(bold);
    return font;
}

QFont fallbackDeskFont(int cellPixels, bool bold)
{
    // Plain and bold share a size, as the bitmap font's do: the largest at which both fit.
    const Cell& cell = nearestCell(cellPixels);
    QFont plain(fallbackFamily);
    plain.setStyleHint(QFont::SansSerif);
    QFont font = plain;
    font.setBold(bold);
    for (int pixels = cell.pixels; pixels > 6; --pixels) {
        plain.setPixelSize(pixels);
        font.setPixelSize(pixels);
        // An emboldened outline grows by a 24th of its size; each character is moved on by as much,
        // so that bold letters do not run into each other.
        if (bold && !fallbackHasBold)
            font.setLetterSpacing(QFont::AbsoluteSpacing, pixels / 24.0);
        if (QFontMetrics(plain).horizontalAdvance(kSample) <= cell.sampleWidth &&
            QFontMetrics(font).horizontalAdvance(kSample) <= (bold ? cell.boldSampleWidth : cell.sampleWidth))
            break;
    }
    return font;
}
