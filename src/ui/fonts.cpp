#include "ui/fonts.h"

#include <array>
#include <cstdlib>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include "ui/files/beside_program.h"

namespace {

const QString kBitmapFamily = QStringLiteral("MS Sans Serif");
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

const Cell& nearestCell(int pixels) {
    const Cell* best = &kCells[0];
    for (const Cell& cell : kCells)
        if (std::abs(cell.pixels - pixels) < std::abs(best->pixels - pixels))
            best = &cell;
    return *best;
}

enum class State { Unregistered, Bitmap, Fallback };
State state = State::Unregistered;

QString strikeDir;
// Only the plain face of Tahoma: the outlines of Wine's bold face are as thin as the plain ones (its
// boldness lives in its small bitmap strikes), so bold is drawn by emboldening the plain outlines
// instead, as the bitmap font's bold is made.
QString scalableFile;
enum class Strike { Unread, Registered, Refused };
std::array<std::array<Strike, 2>, kCells.size()> strikes{};

std::size_t cellIndex(const Cell& cell) { return static_cast<std::size_t>(&cell - kCells.data()); }

// A strike counts as registered only if it is the family asked for: a damaged file that Qt reads under
// another name, or not at all, leaves the stand-in in charge. Each file is read once, refused or not.
bool registerStrike(const Cell& cell, bool bold) {
    Strike& strike = strikes[cellIndex(cell)][bold ? 1 : 0];
    if (strike == Strike::Unread) {
        const int id = QFontDatabase::addApplicationFont(strikeDir + deskFontFileName(cell.pixels, bold));
        strike = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kBitmapFamily) ? Strike::Registered
                                                                                               : Strike::Refused;
    }
    return strike == Strike::Registered;
}

// Only the strikes the desk draws are registered at start-up: the window font, and bold at 8 and 10 points
// (each file costs fontconfig a reading of its whole character set). The others are registered the first
// time they are asked for: bold 12 point is the About box's alone.
bool registerStrikes() {
    return registerStrike(kCells[0], false) && registerStrike(kCells[0], true) && registerStrike(kCells[1], true);
}

// Only scaled screens and a missing bitmap font need the stand-in, so it is registered when first asked for.
void registerScalable() {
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

QString deskFontDir() {
    return folderBesideProgram(QStringLiteral("share/torvane/fonts"), QStringLiteral(TORVANE_BUILD_FONT_DIR));
}

QString deskFontFileName(int cellPixels, bool bold) {
    return QStringLiteral("ms_sans_serif_%1%2.ttf").arg(cellPixels).arg(bold ? QStringLiteral("_bold") : QString());
}

bool registerDeskFonts(const QString& fontDir, const QString& scalable) {
    if (state == State::Unregistered) {
        strikeDir = fontDir.isEmpty() ? QString() : fontDir + QLatin1Char('/');
        state = !fontDir.isEmpty() && registerStrikes() ? State::Bitmap : State::Fallback;
        scalableFile = scalable;
    }
    return state == State::Bitmap;
}

bool deskFontsAreBitmap() { return state == State::Bitmap; }

bool deskFontsUseBitmap() {
    // QGuiApplication's ratio is the highest of all screens.
    return state == State::Bitmap && (qGuiApp == nullptr || qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0));
}

QFont deskFont(int cellPixels, bool bold) {
    if (!deskFontsUseBitmap())
        return fallbackDeskFont(cellPixels, bold);
    const Cell& cell = nearestCell(cellPixels);
    // A strike registered late that cannot be read gets the stand-in, at its size only: Qt would
    // otherwise draw the nearest strike it has, in a size the layout was not made for.
    if (!registerStrike(cell, bold))
        return fallbackDeskFont(cellPixels, bold);
    QFont font(kBitmapFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(cell.pixels);
    font.setBold(bold);
    return font;
}

QFont fallbackDeskFont(int cellPixels, bool bold) { return zoomedDeskFont(cellPixels, bold, 1.0); }

QFont zoomedDeskFont(int cellPixels, bool bold, qreal zoom) {
    registerScalable();
    // Plain and bold share a size, as the bitmap font's do: the largest at which both fit.
    const Cell& cell = nearestCell(cellPixels);
    QFont plain(fallbackFamily);
    plain.setStyleHint(QFont::SansSerif);
    QFont font = plain;
    font.setBold(bold);
    const qreal plainRoom = cell.sampleWidth * zoom;
    const qreal boldRoom = (bold ? cell.boldSampleWidth : cell.sampleWidth) * zoom;
    for (int pixels = qRound(cell.pixels * zoom); pixels > 6; --pixels) {
        plain.setPixelSize(pixels);
        font.setPixelSize(pixels);
        // An emboldened outline grows by a 24th of its size; each character is moved on by as much,
        // so that bold letters do not run into each other.
        if (bold && !fallbackHasBold)
            font.setLetterSpacing(QFont::AbsoluteSpacing, pixels / 24.0);
        if (QFontMetrics(plain).horizontalAdvance(kSample) <= plainRoom &&
            QFontMetrics(font).horizontalAdvance(kSample) <= boldRoom)
            break;
    }
    return font;
}

int deskFontCell(const QFont& font) {
    for (const Cell& cell : kCells)
        if (deskFont(cell.pixels, font.bold()).pixelSize() == font.pixelSize())
            return cell.pixels;
    return nearestCell(font.pixelSize()).pixels;
}
