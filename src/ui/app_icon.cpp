#include "ui/app_icon.h"

#include <QString>

#include <array>

// The icon's images live in a resource of the static view library; registering it here keeps the linker
// from dropping it from a program that refers to nothing else in that object. Q_INIT_RESOURCE cannot be
// used inside a namespace.
static void registerIconResource()
{
    Q_INIT_RESOURCE(app_icon);
}

QIcon torvaneIcon()
{
    static const bool registered = [] {
        registerIconResource();
        return true;
    }();
    Q_UNUSED(registered);
    QIcon icon;
    for (const int size : std::array{16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/torvane-%1.png").arg(size), QSize(size, size));
    return icon;
}
