#pragma once

#include <QColor>

#include "panel/colours.h"

// A colour of the panel data (0xRRGGBB) as the toolkit's, opaque: the one conversion the view uses.
[[nodiscard]] inline QColor toQColor(torvane::Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000U | rgb)); }
