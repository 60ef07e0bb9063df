// The desk enlarged for a projector: "NAUKA" > "Widok".
#include <utility>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include "ui/tform1.h"
#include "ui/workspace/aid_docks.h"
#include "ui/workspace/desk_zoom.h"

namespace {

QString levelText(int percent) { return QStringLiteral("Pulpit %1 %").arg(percent); }

}  // namespace

void TForm1::addWorkspace(QSize deskSize) {
    zoom_ = std::make_unique<DeskZoom>(*centralWidget(), deskSize);
    docks_ = new AidDocks(
        *this, [this] { return zoom_->deskSize(zoom_->percent()); }, deskSize);

    QMenu* view = teachingMenu_->addMenu(QStringLiteral("Widok"));
    view->setObjectName(QStringLiteral("Widok1"));
    view->menuAction()->setObjectName(QStringLiteral("Widok1Action"));
    view->setFont(font());
    auto* levels = new QActionGroup(view);
    std::vector<std::pair<int, QAction*>> levelActions;
    QAction* actualSize = nullptr;
    for (const int percent : DeskZoom::levels) {
        QAction* level = view->addAction(levelText(percent));
        level->setObjectName(QStringLiteral("Pulpit%1").arg(percent));
        level->setCheckable(true);
        level->setChecked(percent == 100);
        levels->addAction(level);
        levelActions.emplace_back(percent, level);
        if (percent == 100) {
            actualSize = level;
        }
        connect(level, &QAction::triggered, this, [this, percent] { setDeskZoom(percent); });
    }
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    view->addSeparator();

    // One level up or down, to the next that fits the screen.
    const auto step = [this](int direction) {
        const auto& all = DeskZoom::levels;
        const auto at = std::find(all.begin(), all.end(), deskZoom()) - all.begin();
        for (auto i = at + direction; i >= 0 && i < static_cast<std::ptrdiff_t>(all.size()); i += direction) {
            if (setDeskZoom(all[static_cast<std::size_t>(i)])) {
                return;
            }
        }
    };
    QAction* larger = view->addAction(QStringLiteral("Powiększ pulpit"));
    larger->setObjectName(QStringLiteral("Powieksz1"));
    // Ctrl+= too: on most keyboards "+" is "=" with Shift.
    larger->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [step] { step(1); });
    QAction* smaller = view->addAction(QStringLiteral("Pomniejsz pulpit"));
    smaller->setObjectName(QStringLiteral("Pomniejsz1"));
    smaller->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    connect(smaller, &QAction::triggered, this, [step] { step(-1); });

    // A level the screen cannot hold is offered greyed out.
    connect(view, &QMenu::aboutToShow, this, [this, levelActions] {
        for (const auto& [percent, level] : levelActions) {
            level->setEnabled(deskZoomFits(percent));
            level->setChecked(percent == deskZoom());
        }
    });
    // The view comes last in "NAUKA", after the items that the exercise adds once the window is built.
    QMetaObject::invokeMethod(
        this,
        [this, view] {
            teachingMenu_->removeAction(view->menuAction());
            teachingMenu_->addSeparator();
            teachingMenu_->addAction(view->menuAction());
        },
        Qt::QueuedConnection);
    // The shortcuts work whether or not the menu has been opened.
    addActions({actualSize, larger, smaller});
}

int TForm1::deskZoom() const { return zoom_->percent(); }

bool TForm1::deskZoomFits(int percent) const {
    const QScreen* where = screen();
    if (where == nullptr || percent == 100) {
        return true;
    }
    const QSize grown = zoom_->deskSize(percent) - zoom_->deskSize(zoom_->percent());
    const QSize frame = frameGeometry().size() + grown;
    const QSize room = where->availableGeometry().size();
    return frame.width() <= room.width() && frame.height() <= room.height();
}

bool TForm1::setDeskZoom(int percent) {
    if (std::find(DeskZoom::levels.begin(), DeskZoom::levels.end(), percent) == DeskZoom::levels.end() ||
        !deskZoomFits(percent)) {
        return false;
    }
    if (percent == zoom_->percent()) {
        return true;
    }
    const QSize before = zoom_->deskSize(zoom_->percent());
    zoom_->setPercent(percent);
    // The desk keeps its room beside the docks and the window stays on the screen; at 100 % with every aid
    // closed it is as it always was.
    centralWidget()->setMinimumSize(QSize(0, 0));
    layout()->activate();
    resize(size() + zoom_->deskSize(percent) - before);
    docks_->fit();
    if (changeMarksOn_) {
        drawChangeMarks();
    }
    return true;
}
