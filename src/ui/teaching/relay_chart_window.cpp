/*
 * Shows the relay chart in a window with fixed row names beside a scrolling canvas, and saves it
 * to a file. follow() passes desk changes to follower_, whose callback rebuild() makes the chart
 * afresh from the history, resizes the canvas and scrolls to the newest action. The canvas turns
 * mouse positions into columns to highlight one and show its log entry as a tooltip. Showing and
 * saving both make the follower catch up first.
 */
#include "ui/teaching/relay_chart_window.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "teaching/history.h"
#include "ui/desk_follower.h"
#include "ui/escape_closes.h"
#include "ui/files/save_file.h"
#include "ui/non_modal_window.h"
#include "ui/teaching/action_log_model.h"
#include "ui/teaching/chart_export.h"
#include "ui/teaching/relay_chart_painter.h"
#include "ui/workspace/notice.h"
#include "ui/workspace/proposed_name.h"

namespace g = chart_geometry;

namespace {

constexpr QSize chartFootprint(640, 0);  // height: the chart's own
const QColor hoverShade(255, 190, 0, 70);
const QColor hoverEdge(200, 120, 0);

// The row names, beside the scrolling columns so that they stay in view.
class RowNames : public QWidget {
public:
    // The height equals the canvas's, so each name stays level with its row.
    explicit RowNames(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("WykresNazwy"));
        setFixedSize(g::labelWidth, g::height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintRowNames(painter);
    }
};

}  // namespace

RelayChartCanvas::RelayChartCanvas(const torvane::History& history, const torvane::RelayChart& chart, QWidget* parent)
    : QWidget(parent), history_(history), chart_(chart) {
    setObjectName(QStringLiteral("WykresKolumny"));
    // Qt does not clear the background for this widget, so paintEvent() must cover every exposed
    // pixel. paintChartColumns() does so by filling the area with paper first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive only while a mouse button is held.
    setMouseTracking(true);
}

QRect RelayChartCanvas::columnRect(int column) const { return {column * g::columnWidth, 0, g::columnWidth, height()}; }

// Only the column left and the column entered are repainted, and nothing is when the pointer stays
// within one column. -1 stands for no column.
void RelayChartCanvas::hover(int column) {
    if (column == hovered_) {
        return;
    }
    if (hovered_ >= 0) {
        update(columnRect(hovered_));
    }
    hovered_ = column;
    if (hovered_ >= 0) {
        update(columnRect(hovered_));
    }
}

void RelayChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    hover(columnAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void RelayChartCanvas::leaveEvent(QEvent* event) {
    hover(-1);
    QWidget::leaveEvent(event);
}

int RelayChartCanvas::columnAt(QPoint at) const {
    // Negative positions are refused before the division, because -5 / 22 is 0 in C++ and would
    // count as the first column.
    if (at.x() < 0 || at.y() < 0 || at.y() >= height()) {
        return -1;
    }
    // x = 50 falls in column 50 / 22 = 2; a position beyond the final column gives -1.
    const auto column = static_cast<std::size_t>(at.x() / g::columnWidth);
    return column < chart_.columnCount ? static_cast<int>(column) : -1;
}

QString RelayChartCanvas::columnEntry(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= chart_.columnCount) {
        return {};
    }
    // Columns count from the chart's first record, not from the start of the history: with
    // firstRecord 10, column 3 shows record 13.
    return logEntry(history_[chart_.firstRecord + static_cast<std::size_t>(column)], {.hideFault = faultHidden_});
}

bool RelayChartCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int column = columnAt(help->pos());
        if (column < 0) {
            QToolTip::hideText();
        } else {
            hover(column);
            // As a paragraph, so that a long entry wraps instead of running across the screen.
            const QString entry =
                QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(columnEntry(column).toHtmlEscaped());
            // Given the column's rectangle, Qt hides the tooltip once the pointer leaves that
            // column. The entry is escaped above so that characters such as "<" appear as text and
            // not as markup.
            QToolTip::showText(help->globalPos(), entry, this, columnRect(column));
        }
        return true;
    }
    return QWidget::event(event);
}

void RelayChartCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintChartColumns(painter, chart_, 0, event->rect());
    // hovered_ is not reset by a rebuild, so it may point past the end of a chart that now has
    // fewer columns.
    if (hovered_ >= 0 && static_cast<std::size_t>(hovered_) < chart_.columnCount) {
        // A translucent band over the column, its bars still readable, and its edges drawn.
        const QRect band = columnRect(hovered_);
        painter.fillRect(band, hoverShade);
        painter.setPen(hoverEdge);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height. Shrinking
        // it keeps the edge inside the area that hover() repaints.
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }
}

RelayChartWindow::RelayChartWindow(const torvane::History& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), chart_(torvane::buildRelayChart(history)),
      canvas_(new RelayChartCanvas(history, chart_, this)), scroller_(new QScrollArea(this)),
      follower_(new DeskFollower(*this, [this] { rebuild(); })) {
    setObjectName(QStringLiteral("WykresPrzekaznikow"));
    setWindowTitle(QStringLiteral("Wykres przekaźników"));
    closeWithEscape(*this);

    scroller_->setObjectName(QStringLiteral("WykresPrzewijanie"));
    scroller_->setWidget(canvas_);
    // The canvas keeps the width given to it by its columns, which is what makes the area scroll.
    scroller_->setWidgetResizable(false);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setBackgroundRole(QPalette::Base);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The horizontal bar is always on, so its height can be counted in and the rows fit without
    // vertical scrolling.
    scroller_->setFixedHeight(g::height() + scroller_->horizontalScrollBar()->sizeHint().height());

    auto* save = new QPushButton(QStringLiteral("Zapisz jako…"), this);
    save->setObjectName(QStringLiteral("WykresZapisz"));
    connect(save, &QPushButton::clicked, this, &RelayChartWindow::saveAs);

    auto* chartRow = new QHBoxLayout;
    chartRow->setSpacing(0);
    chartRow->addWidget(new RowNames(this), 0, Qt::AlignTop);
    chartRow->addWidget(scroller_, 1, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    notice_ = addNotice(*buttons, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chartRow);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // Ten columns give a width of 220; an empty chart still gets a canvas one pixel wide.
    canvas_->resize(std::max(g::columnsWidth(chart_.columnCount), 1), g::height());
    resize(chartFootprint.width(), sizeHint().height());
}

void RelayChartWindow::showNonModal() {
    // Catching up first means the window opens on the present history, and its height is then read
    // for the footprint.
    follower_->catchUp();
    showNonModalWindow(*this, QSize(chartFootprint.width(), height()), placed_);
}

void RelayChartWindow::follow() { follower_->deskChanged(); }

void RelayChartWindow::rebuild() {
    chart_ = torvane::buildRelayChart(history_, faultHidden_);
    // The resize comes before the scrolling below, since the scroll bar's maximum depends on the
    // canvas width.
    canvas_->resize(std::max(g::columnsWidth(chart_.columnCount), 1), g::height());
    // Needed when the size stays the same, as when only the hiding of the fault changed.
    canvas_->update();
    // The newest action in view.
    scroller_->horizontalScrollBar()->setValue(scroller_->horizontalScrollBar()->maximum());
}

void RelayChartWindow::saveAs() {
    askWhereToSave(
        this, QStringLiteral("Zapisz wykres jako"), QStringLiteral("WykresZapiszDialog"),
        proposedFileName(QStringLiteral("wykres-przekaznikow"), QDateTime::currentDateTime(), QStringLiteral("png")),
        {{QStringLiteral("Obraz PNG"), QStringLiteral("png")}, {QStringLiteral("Rysunek SVG"), QStringLiteral("svg")}},
        [this](const QString& path) { saveTo(path); });
}

bool RelayChartWindow::saveTo(const QString& path) {
    // Actions recorded while the dialog was open or the window was closed are taken in before the
    // export.
    follower_->catchUp();
    // The time is read at the moment of saving, so it can be later than the one in the proposed
    // file name.
    const QString saved =
        QLocale(QLocale::Polish).toString(QDateTime::currentDateTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString problem = exportRelayChart(chart_, path, saved);
    if (problem.isEmpty()) {
        notice_->say(QStringLiteral("Zapisano wykres w pliku „%1”.").arg(QFileInfo(path).fileName()));
        return true;
    }
    showFileMessage(this, QStringLiteral("Wykres przekaźników"), problem, QStringLiteral("WykresBladZapisu"));
    return false;
}

void RelayChartWindow::setFaultHidden(bool hidden) {
    if (faultHidden_ != hidden) {
        faultHidden_ = hidden;
        // The canvas writes its tooltips from the history and not from the chart, so it needs the
        // flag too; otherwise a tooltip could name a fault that the chart leaves out.
        canvas_->setFaultHidden(hidden);
        // Rebuilds at once without going through the follower, because what changed is the display
        // and not the history. An unchanged flag skips this and leaves the scroll position alone.
        rebuild();
    }
}
