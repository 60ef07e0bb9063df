#pragma once

#include <QString>

namespace torvane {
struct RelayChart;
}

// Writes the whole relay chart, titled with the date and time `saved` and with its legend, to `path`
// (see saveFile): SVG when the name ends in ".svg", PNG otherwise. Returns an empty string, or what went
// wrong in Polish for the user.
[[nodiscard]] QString exportRelayChart(const torvane::RelayChart& chart, const QString& path, const QString& saved);
