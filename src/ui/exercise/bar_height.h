#pragma once

#include <QLayout>
#include <QWidget>

// The bars under the desk keep the width they were given (the desk's, or the user's); only their height
// follows the texts they show. QWidget::adjustSize would pick a new width for the word-wrapped labels, up
// to two thirds of the screen, so the bar would jump wider and narrower from one text to the next.
inline void fitHeightToTexts(QWidget& bar) {
    if (QLayout* layout = bar.layout()) {
        layout->activate();
    }
    const int height = bar.hasHeightForWidth() ? bar.heightForWidth(bar.width()) : bar.sizeHint().height();
    bar.resize(bar.width(), qMax(height, bar.minimumSizeHint().height()));
}

// Puts the bar right under the desk's frame, as wide as it.
inline void placeUnder(QWidget& bar, const QWidget& desk) {
    const QRect frame = desk.frameGeometry();
    bar.resize(qMax(frame.width(), bar.minimumWidth()), bar.height());
    fitHeightToTexts(bar);
    bar.move(frame.left(), frame.bottom() + 4);
}
