#include "ui/upom/tform2.h"

#include <QGuiApplication>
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
    // Every line ends with its own line break, the last one too; the keyboard's section follows after
    // an empty line.
    const QStringList lines = helpTextLines() + QStringList{QString()} + keyboardHelpLines();
    richEdit_->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    richEdit_->moveCursor(QTextCursor::Start);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(richEdit_);

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm2::focusWindowChanged);
}

void TForm2::showNonModal() { showNonModalWindow(*this, kOuterSize, placed_); }

void TForm2::FormDeactivate() { close(); }

void TForm2::focusWindowChanged(QWindow* now)
{
    // Leaving for another program keeps the window; pop-ups and tooltips (its own context menu
    // among them) do not count as another window becoming active.
    if (now == nullptr || !isVisible() || now == windowHandle())
        return;
    if (now->type() == Qt::Popup || now->type() == Qt::ToolTip)
        return;
    FormDeactivate();
}
