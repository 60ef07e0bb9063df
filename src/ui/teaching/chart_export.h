#pragma once

#include <QString>

namespace torvane {
struct RelayChart;
}

// Writes the whole relay chart, titled with the date and time `saved` and with its legend, to `path`:
// SVG when the name ends in ".svg", PNG otherwise. The file is written beside its final name and
// renamed into place only when complete, so a failure leaves nothing behind. Returns an empty string,
// or what went wrong in Polish for the user.
[[nodiscard]] QString exportRelayChart(const torvane::RelayChart& chart, const QString& path, const QString& saved);
