#include "ui/upom/tform2.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/fonts.h"
#include "ui/non_modal_window.h"
#include "ui/upom/help_text.h"
#include "ui/window_system_focus.h"

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      richEdit_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Opis programu"));
    setFont(deskFont(kDeskFont8pt));
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kClientSize);

    richEdit_->setObjectName(QStringLiteral("RichEdit1"));
    richEdit_->setReadOnly(true);
    richEdit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    richEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    richEdit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette paper = richEdit_->palette();
    paper.setColor(QPalette::Base, QColor(255, 255, 215));
    paper.setColor(QPalette::Text, Qt::black);
    richEdit_->setPalette(paper);
    // Every line ends with its own line break, the last one too; the keyboard's section and the ones that
    // teach the program follow, each after an empty line.
    const QStringList lines =
        helpTextLines() + QStringList{QString()} + keyboardHelpLines() + QStringList{QString()} + teachingHelpLinesQt();
    richEdit_->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    richEdit_->moveCursor(QTextCursor::Start);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(richEdit_);

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm2::focusWindowChanged);
}

void TForm2::showNonModal() {
    // Within a click that has made another window active: the release that ends it ran this command.
    if (deactivationPending_)
        shownDuringClick_ = true;
    awaitingActivation_ = QGuiApplication::focusWindow() != windowHandle();
    showNonModalWindow(*this, kOuterSize, placed_);
}

void TForm2::FormDeactivate() { close(); }

bool TForm2::isAnotherProgramWindow(const QWindow* window) {
    // Pop-ups and tooltips (the window's own context menu among them) do not count as another window
    // becoming active.
    return window != nullptr && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

void TForm2::watchReleases() {
    // Every event of the program passes an application filter, so it is there only while needed.
    QCoreApplication::instance()->removeEventFilter(this);
    if (deactivationPending_)
        QCoreApplication::instance()->installEventFilter(this);
}

void TForm2::focusWindowChanged(QWindow* now) {
    if (now == windowHandle()) {
        awaitingActivation_ = false;
        return;
    }
    // Leaving for another program keeps the window.
    if (!isVisible() || !isAnotherProgramWindow(now) || awaitingActivation_)
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        deactivationPending_ = true;
        watchReleases();
        return;
    }
    // A late report: the window system has given the focus back to this window since ("POMOC"), and
    // will report that next.
    if (windowSystemFocusIsOn(*this))
        return;
    FormDeactivate();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    // Every release reaches the window it happens in first; the command it may trigger runs after this
    // filter, so the decision is queued behind it.
    if (deactivationPending_ && watched->isWindowType() && event->type() == QEvent::MouseButtonRelease &&
        QGuiApplication::mouseButtons() == Qt::NoButton)
        QMetaObject::invokeMethod(this, &TForm2::settleDeactivation, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void TForm2::settleDeactivation() {
    if (!deactivationPending_)
        return;
    deactivationPending_ = false;
    watchReleases();
    const bool shown = shownDuringClick_;
    shownDuringClick_ = false;
    const QWindow* active = QGuiApplication::focusWindow();
    if (shown || awaitingActivation_ || !isVisible() || active == windowHandle() || !isAnotherProgramWindow(active) ||
        windowSystemFocusIsOn(*this))
        return;
    FormDeactivate();
}
