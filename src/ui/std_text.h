#pragma once

#include <string>

#include <QString>

// The logic below the view speaks UTF-8 std::string; the widgets take QString.
inline QString qs(const std::string& text) { return QString::fromStdString(text); }
