#pragma once

#include <QPushButton>
#include <QString>

// A button of the exercise's or the player's bar, named for the tests that press it.
inline QPushButton* barButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
