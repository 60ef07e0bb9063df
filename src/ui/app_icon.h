#pragma once

#include <QIcon>

// The program's icon (a two-lamp block signal on the desk's green), with a rendering for each of the
// sizes 16, 32, 48 and 64 pixels. Set it on the application so every window shows it; the larger
// renderings are installed into the icon theme only.
QIcon torvaneIcon();
