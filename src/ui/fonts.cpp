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

// The font file's bytes, kept so that a strike the windows do not use at start-up can be cut when asked for.
QByteArray bitmapSfnt;
QString scalableFile;
std::array<std::array<bool, 2>, kCells.size()> registered{};

std::size_t cellIndex(const Cell& cell) { return static_cast<std::size_t>(&cell - kCells.data()); }

bool registerStrike(const Cell& cell, bool bold)
{
    bool& done = registered[cellIndex(cell)][bold ? 1 : 0];
    if (!done) {
        const auto strike = singleStrikeFont(bitmapSfnt, cell.pixels, bold);
        done = strike && QFontDatabase::addApplicationFontFromData(*strike) >= 0;
    }
    return done;
}

// Cutting a strike is the bulk of start-up, so only the ones the windows use are cut then: the window
// font and bold at every size. The plain 10 and 12 point strikes are cut the first time they are asked for.
bool registerStrikes(const QString& fontFile)
{
    QFile file(fontFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bitmapSfnt = file.readAll();
    return registerStrike(kCells[0], false) && registerStrike(kCells[0], true) && registerStrike(kCells[1], true) &&
           registerStrike(kCells[2], true);
}

// Only scaled screens and a missing bitmap font need the stand-in, so it is registered when first asked for.
void registerScalable()
{
    if (scalableFile.isEmpty())
        return;
    const int id = QFontDatabase::addApplicationFont(scalableFile);
    scalableFile.clear();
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
        scalableFile = QFileInfo(fontFile).dir().filePath(kScalableFile);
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
    const Cell& cell = nearestCell(cellPixels);
    registerStrike(cell, bold);
    QFont font(kBitmapFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(cell.pixels);
    font.setBold(bold);
    return font;
}

QFont fallbackDeskFont(int cellPixels, bool bold)
{
    registerScalable();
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
