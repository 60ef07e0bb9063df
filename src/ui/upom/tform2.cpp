#include "ui/upom/tform2.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/fonts.h"
#include "ui/non_modal_window.h"
#include "ui/upom/help_text.h"

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      richEdit_(new QPlainTextEdit(this))
{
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
    // Every line ends with its own line break, the last one too.
    richEdit_->setPlainText(helpTextLines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    richEdit_->moveCursor(QTextCursor::Start);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(richEdit_);

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm2::focusWindowChanged);
}

void TForm2::showNonModal()
{
    awaitingActivation_ = true;
    watchInput();
    showNonModalWindow(*this, kOuterSize, placed_);
}

void TForm2::FormDeactivate() { close(); }

bool TForm2::isAnotherProgramWindow(const QWindow* window)
{
    // Pop-ups and tooltips (the window's own context menu among them) do not count as another window
    // becoming active.
    return window != nullptr && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

void TForm2::watchInput()
{
    // Every event of the program passes an application filter, so it is there only while needed.
    QCoreApplication::instance()->removeEventFilter(this);
    if (awaitingActivation_ || deactivationPending_)
        QCoreApplication::instance()->installEventFilter(this);
}

void TForm2::focusWindowChanged(QWindow* now)
{
    if (now != nullptr && now == windowHandle()) {
        awaitingActivation_ = false;
        watchInput();
        return;
    }
    // Leaving for another program keeps the window.
    if (!isVisible() || !isAnotherProgramWindow(now) || awaitingActivation_)
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        deactivationPending_ = true;
        watchInput();
        return;
    }
    FormDeactivate();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches the window it happens in before its widgets.
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            // A new gesture of the user: later reports are no longer the command's click.
            awaitingActivation_ = false;
            watchInput();
            break;
        case QEvent::MouseButtonRelease:
            // The command this release may trigger runs after this filter: the decision waits for it.
            if (deactivationPending_ && QGuiApplication::mouseButtons() == Qt::NoButton)
                QMetaObject::invokeMethod(this, &TForm2::settleDeactivation, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::settleDeactivation()
{
    if (!deactivationPending_)
        return;
    deactivationPending_ = false;
    watchInput();
    const QWindow* active = QGuiApplication::focusWindow();
    if (isVisible() && !awaitingActivation_ && active != windowHandle() && isAnotherProgramWindow(active))
        FormDeactivate();
}

void TForm2::hideEvent(QHideEvent* event)
{
    awaitingActivation_ = false;
    watchInput();
    QWidget::hideEvent(event);
}
