#include "ui/workspace/scrolling_text.h"

#include <algorithm>

#include <QLabel>
#include <QScrollBar>

ScrollingText::ScrollingText(const QString& name, int lines, QWidget* parent)
    : QScrollArea(parent), label_(new QLabel), lines_(lines) {
    setObjectName(name + QStringLiteral("Przewijanie"));
    label_->setObjectName(name);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(label_);
    // The bar lays it out at the height its text needs, never more than the bound.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ScrollingText::setText(const QString& text) {
    label_->setText(text);
    verticalScrollBar()->setValue(0);
    // The label's font is the caller's to choose: the bound follows it.
    setMaximumHeight(boundHeight());
    // The label sits in the viewport, which has no layout to tell the bar that the text's height changed.
    updateGeometry();
}

int ScrollingText::boundHeight() const { return label_->fontMetrics().lineSpacing() * lines_ + 2; }

QSize ScrollingText::sizeHint() const { return {label_->sizeHint().width(), boundHeight()}; }

QSize ScrollingText::minimumSizeHint() const {
    // Two lines and the scroll bar: the rest scrolls when the room is short.
    const int twoLines = label_->fontMetrics().lineSpacing() * 2 + 2;
    return {verticalScrollBar()->sizeHint().width() * 2, std::min(twoLines, heightForWidth(width()))};
}

int ScrollingText::heightForWidth(int width) const {
    if (label_->text().isEmpty()) {
        return 0;
    }
    // No frame and no margins: the label has the whole width.
    return std::min(label_->heightForWidth(width), boundHeight());
}
