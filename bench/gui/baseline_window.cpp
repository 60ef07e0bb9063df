/*
 * Builds a plain window of fixed-position widgets and gives it two behaviours: a click that
 * changes a few of them, and lamps that blink. The constructor lays out the whole tree once, and
 * as it goes the lamps, keys and check boxes are appended to vectors in creation order. The click
 * and blink methods later pick widgets by index in those vectors, so reordering the construction
 * changes which widgets react. Each lamp keeps its own timer and repaints itself; Qt parents own
 * the widgets and the vectors only point at them.
 */
#include "baseline_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>
#include <QToolButton>

BareLamp::BareLamp(QWidget* parent) : QWidget(parent) { resize(16, 16); }

// An unchanged value returns early and causes no repaint. A real change restarts the phase at
// bright, so a lamp just lit shows at once instead of inheriting a dark half-cycle.
void BareLamp::setLit(bool lit) {
    if (lit == lit_)
        return;
    lit_ = lit;
    litPhase_ = true;
    update();
}

// The old timer is killed first, so repeated calls never leave two timers running on one lamp. Qt
// timer ids are nonzero, which lets 0 mean "not blinking". The interval is one half-cycle: 500
// gives 500 ms bright and 500 ms dark.
void BareLamp::setBlinking(bool blinking, int interval) {
    if (timerId_ != 0)
        killTimer(timerId_);
    timerId_ = blinking ? startTimer(interval) : 0;
}

void BareLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::darkGray);
    painter.setBrush(lit_ && litPhase_ ? QColor(255, 255, 255) : QColor(192, 192, 192));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

void BareLamp::timerEvent(QTimerEvent* event) {
    // Timers that are not this lamp's own go on to the base class.
    if (event->timerId() != timerId_) {
        QWidget::timerEvent(event);
        return;
    }
    litPhase_ = !litPhase_;
    update();
}

namespace {

QFrame* frame(QWidget* parent, QRect place) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setGeometry(place);
    return f;
}

QLabel* label(QWidget* parent, QPoint at, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->move(at);
    // No layout manages these labels, so each must be sized to its text here.
    l->adjustSize();
    return l;
}

QToolButton* speedKey(QWidget* parent, QRect place, const QString& text, bool toggle) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setGeometry(place);
    b->setCheckable(toggle);
    return b;
}

}  // namespace

BaselineWindow::BaselineWindow() {
    // The menu bar must be filled before its height hint is read for the resize.
    build();
    // The program's client area is 485x431 under its menu bar.
    resize(485, 431 + menuBar()->sizeHint().height());
}

void BaselineWindow::build() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // Creation order fixes the indices: 0 to 7 on the diagram, 8 and 9 on the strip, 10 to 13 on
    // the left desk, 14 to 17 on the right.
    auto addLamp = [this](QWidget* parent, QPoint at) {
        auto* lamp = new BareLamp(parent);
        lamp->move(at);
        lamps_.push_back(lamp);
    };
    auto addKey = [this](QWidget* parent, QRect place, const QString& text) {
        auto* key = new QPushButton(text, parent);
        key->setGeometry(place);
        keys_.push_back(key);
    };

    // A track diagram: 6 labels, 8 lamps, 4 speed keys, and a strip with a label, 2 lamps and a key.
    QFrame* diagram = frame(client, {9, 2, 439, 84});
    label(diagram, {9, 5}, QStringLiteral("Station 1"));
    label(diagram, {283, 4}, QStringLiteral("Station 2"));
    label(diagram, {109, 11}, QStringLiteral("----I"));
    label(diagram, {376, 11}, QStringLiteral("----I"));
    label(diagram, {43, 59}, QStringLiteral("I--"));
    label(diagram, {314, 59}, QStringLiteral("I--"));
    for (int x : {75, 92, 346, 360})
        addLamp(diagram, {x, 9});
    for (int x : {54, 71, 326, 342})
        addLamp(diagram, {x, 57});
    speedKey(diagram, {125, 9, 16, 17}, QStringLiteral("B"), true);
    speedKey(diagram, {392, 7, 16, 17}, QStringLiteral("D"), true);
    speedKey(diagram, {12, 58, 16, 17}, QStringLiteral("A"), true);
    speedKey(diagram, {295, 57, 16, 17}, QStringLiteral("C"), true);
    QFrame* strip = frame(diagram, {12, 29, 410, 22});
    addLamp(strip, {-1, 3});
    addLamp(strip, {376, 3});
    label(strip, {263, 4}, QStringLiteral("-------->"));
    speedKey(strip, {337, 3, 37, 15}, QStringLiteral("Key"), true);

    // Two desks, each with 6 keys, 3 labels and 4 lamps.
    for (int desk = 0; desk < 2; ++desk) {
        QFrame* panel = frame(client, desk == 0 ? QRect(10, 92, 185, 130) : QRect(259, 90, 192, 128));
        const int keysLeft = desk == 0 ? 15 : 94;
        const int lampsLeft = desk == 0 ? 149 : 9;
        const int labelsLeft = desk == 0 ? 95 : 29;
        for (int row = 0; row < 3; ++row) {
            addKey(panel, {keysLeft, 11 + 25 * row, 36, 25}, QStringLiteral("Key %1").arg(2 * row));
            addKey(panel, {keysLeft + 36, 11 + 25 * row, 36, 25}, QStringLiteral("Key %1").arg(2 * row + 1));
            label(panel, {labelsLeft, 17 + 27 * row}, QStringLiteral("Lamp %1").arg(row));
            addLamp(panel, {lampsLeft, 16 + 27 * row});
        }
        addLamp(panel, {lampsLeft, 101});
    }

    // Two panels of 14 check boxes, each with its label.
    for (int side = 0; side < 2; ++side) {
        QFrame* panel = frame(client, side == 0 ? QRect(13, 230, 182, 102) : QRect(257, 225, 184, 107));
        for (int i = 0; i < 14; ++i) {
            // Fills columns of five from the top: i = 7 is column 1, row 2, so x = 12 + 58 = 70
            // and y = 5 + 36 = 41.
            const QPoint at(12 + 58 * (i / 5), 5 + 18 * (i % 5));
            auto* box = new QCheckBox(panel);
            box->setGeometry(QRect(at, QSize(16, 17)));
            boxes_.push_back(box);
            label(panel, at + QPoint(20, 2), QStringLiteral("R%1").arg(i));
        }
    }

    speedKey(client, {160, 336, 145, 25}, QStringLiteral("Reset"), false);

    auto* group = new QGroupBox(QStringLiteral("Choice"), client);
    group->setGeometry(16, 360, 433, 57);
    auto* rows = new QButtonGroup(group);
    for (int row = 0; row < 10; ++row) {
        auto* button = new QRadioButton(QStringLiteral("Row %1").arg(row), group);
        // Two rows to a column: row 7 lands in column 3, lower line, at x = 260, y = 34.
        button->setGeometry(8 + (row / 2) * 84, 15 + (row % 2) * 19, 84, 19);
        rows->addButton(button, row);
    }
    // Finds the button by the id given to addButton, not by position.
    rows->button(0)->setChecked(true);

    QMenuBar* bar = menuBar();
    bar->addAction(QStringLiteral("Help"));
    bar->addMenu(QStringLiteral("Set"))->addAction(QStringLiteral("Reset"));
    bar->addAction(QStringLiteral("About"));
    auto* popup = new QMenu(this);
    popup->addAction(QStringLiteral("Reset"));

    // The first two keys made are the top pair of the left desk.
    connect(keys_.at(0), &QPushButton::clicked, this, [this] { flip(true); });
    connect(keys_.at(1), &QPushButton::clicked, this, [this] { flip(false); });
}

void BaselineWindow::flip(bool on) {
    // As many widgets as Wbl at A changes and oWbl at A puts back, spread as widely over the window:
    // two relay boxes on the left panel and one on the right ticked or cleared, a lamp on each desk
    // lit and blinking or dark.
    for (const std::size_t box : {0U, 1U, 14U})
        boxes_[box]->setChecked(on);
    // These are the top lamps of the left and right desks.
    for (const std::size_t lamp : {10U, 14U}) {
        lamps_[lamp]->setLit(on);
        lamps_[lamp]->setBlinking(on, 500);
    }
}

void BaselineWindow::startBlinking() {
    // Where the program's six are: three on the left desk, two on the right one, one on the strip.
    for (const std::size_t lamp : {10U, 11U, 13U, 14U, 15U, 8U}) {
        // A lamp already lit by a click is left as it is here, but its timer is restarted below.
        lamps_[lamp]->setLit(true);
        lamps_[lamp]->setBlinking(true, 500);
    }
}
