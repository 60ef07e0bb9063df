#pragma once

#include <QIcon>

// The program's icon (a two-lamp block signal on the desk's green), with a rendering for each of the
// sizes 16, 32, 48, 64, 128 and 256 pixels. Set it on the application so every window shows it.
QIcon torvaneIcon();
