#include "ui/teaching/relay_chart_window.h"

#include <QHBoxLayout>
#include <QHelpEvent>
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

namespace g = chart_geometry;

namespace {

constexpr QSize footprint(640, 0);  // height: the chart's own

// The row names, beside the scrolling columns so that they stay in view.
class RowNames : public QWidget {
public:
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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int RelayChartCanvas::columnAt(QPoint at) const {
    if (at.x() < 0 || at.y() < 0 || at.y() >= height()) {
        return -1;
    }
    const auto column = static_cast<std::size_t>(at.x() / g::columnWidth);
    return column < chart_.columnCount ? static_cast<int>(column) : -1;
}

QString RelayChartCanvas::columnEntry(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= chart_.columnCount) {
        return {};
    }
    return logEntry(history_[chart_.firstRecord + static_cast<std::size_t>(column)], {.hideFault = faultHidden_});
}

bool RelayChartCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int column = columnAt(help->pos());
        if (column < 0) {
            QToolTip::hideText();
        } else {
            const QRect area(column * g::columnWidth, 0, g::columnWidth, height());
            QToolTip::showText(help->globalPos(), columnEntry(column), this, area);
        }
        return true;
    }
    return QWidget::event(event);
}

void RelayChartCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintChartColumns(painter, chart_, 0, event->rect());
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
    scroller_->setWidgetResizable(false);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setBackgroundRole(QPalette::Base);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chartRow);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    canvas_->resize(std::max(g::columnsWidth(chart_.columnCount), 1), g::height());
    resize(footprint.width(), sizeHint().height());
}

void RelayChartWindow::showNonModal() {
    follower_->catchUp();
    showNonModalWindow(*this, QSize(footprint.width(), height()), placed_);
}

void RelayChartWindow::follow() { follower_->deskChanged(); }

void RelayChartWindow::rebuild() {
    chart_ = torvane::buildRelayChart(history_, faultHidden_);
    canvas_->resize(std::max(g::columnsWidth(chart_.columnCount), 1), g::height());
    canvas_->update();
    // The newest action in view.
    scroller_->horizontalScrollBar()->setValue(scroller_->horizontalScrollBar()->maximum());
}

void RelayChartWindow::saveAs() {
    askWhereToSave(
        this, QStringLiteral("Zapisz wykres jako"), QStringLiteral("WykresZapiszDialog"),
        QStringLiteral("wykres-przekaznikow.png"),
        {{QStringLiteral("Obraz PNG"), QStringLiteral("png")}, {QStringLiteral("Rysunek SVG"), QStringLiteral("svg")}},
        [this](const QString& path) { saveTo(path); });
}

bool RelayChartWindow::saveTo(const QString& path) {
    follower_->catchUp();
    const QString problem = exportRelayChart(chart_, path);
    if (problem.isEmpty()) {
        return true;
    }
    showFileMessage(this, QStringLiteral("Wykres przekaźników"), problem, QStringLiteral("WykresBladZapisu"));
    return false;
}

void RelayChartWindow::setFaultHidden(bool hidden) {
    if (faultHidden_ != hidden) {
        faultHidden_ = hidden;
        canvas_->setFaultHidden(hidden);
        rebuild();
    }
}
