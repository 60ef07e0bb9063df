/*
 * Builds the About box with fixed pixel geometry and keeps it for reuse. The constructor creates
 * the panel, labels and button as children that Qt deletes with their parents, then sets colours,
 * fonts and places. Showing goes through a shared helper that is given placed_, and both the OK
 * button and the window's own close button end in an ordinary close.
 */
#include "ui/about/taboutbox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/non_modal_window.h"

namespace {

// A panel with a lowered outer bevel and a raised inner one, each a pixel wide, as the old
// desktop drew them: shadow grey on the sunken edges, white on the lit ones.
class BevelledPanel : public QFrame {
public:
    // Takes the two pixels of the bevels, one for each ring, out of the contents rectangle.
    explicit BevelledPanel(QWidget* parent) : QFrame(parent) { setContentsMargins(2, 2, 2, 2); }

protected:
    // Draws the bevels alone: the background has already been filled from the palette, as fillWith
    // asks, and QFrame's own frame is left out.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor shadow(128, 128, 128);
        const QColor light(255, 255, 255);
        drawBevel(painter, rect(), shadow, light);
        drawBevel(painter, rect().adjusted(1, 1, -1, -1), light, shadow);
    }

private:
    // The second colour is drawn last, so it also takes the top right and bottom left corner
    // pixels that the two pairs of lines share.
    static void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};

void fillWith(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget such as a label would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    auto* panel1 = new BevelledPanel(this);
    auto* nazwa = new QLabel(QStringLiteral("TORVANE"), panel1);
    auto* label3 = new QLabel(QStringLiteral("WERSJA :  1.01"), panel1);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);

    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setModal(false);
    setSizeGripEnabled(false);
    setFont(deskFont(kDeskFont8pt));
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kClientSize);
    fillWith(this, Qt::black);

    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(24, 10, 323, 281);
    fillWith(panel1, QColor(128, 128, 255));

    nazwa->setObjectName(QStringLiteral("Nazwa"));
    nazwa->setFont(deskFont(kDeskFont12pt, true));
    nazwa->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nazwa->setWordWrap(true);
    QPalette ink = nazwa->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    nazwa->setPalette(ink);
    fillWith(nazwa, QColor(0, 255, 255));
    // The height depends on the font and the word wrap, so both must be set before this.
    nazwa->setGeometry(33, 5, 256, nazwa->heightForWidth(256));

    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(deskFont(kDeskFont10pt, true));
    ink = label3->palette();
    ink.setColor(QPalette::WindowText, QColor(128, 0, 128));
    label3->setPalette(ink);
    label3->setGeometry(106, 67, 108, 16);

    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setGeometry(145, 294, 75, 25);
    // Children inherit the dialog's palette with its black window colour, so the button is given
    // the application's palette.
    okButton_->setPalette(QGuiApplication::palette());
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    // The box is still hidden here, so the button gets the keyboard focus once the window is shown
    // and activated.
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::showNonModal() { showNonModalWindow(*this, kClientSize, placed_); }

// The box does not ask to be deleted on close, so this hides it and the same object can be shown
// again.
void TAboutBox::OKButtonClick() { close(); }

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel key: Escape leaves it open, as it did.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would reject, and so hide, the box on this key, so the event stops here. Other
        // keys go on to QDialog, where Enter clicks the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
