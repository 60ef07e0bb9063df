#pragma once

#include <utility>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

// The text a key, a group box or a label shows and the room, in pixels, its element leaves for it: a key
// loses its bevels, a group box its frame and the gap before its title. Other elements: no text.
inline std::pair<QString, int> textAndRoom(const QWidget* w) {
    if (const auto* key = qobject_cast<const QAbstractButton*>(w)) {
        return {key->text(), key->width() - 4};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        return {group->title(), group->width() - 16};
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return {label->text(), label->width()};
    }
    return {};
}
