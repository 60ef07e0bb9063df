#include "ui/access/desk_keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include "access/desk_shortcuts.h"
#include "ui/access/speech_announcer.h"
#include "ui/accessibility.h"
#include "ui/escape_closes.h"
#include "ui/tform1.h"
#include "ui/upom/tform2.h"

namespace {

QKeySequence keysOf(std::string_view keys) {
    return QKeySequence::fromString(QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size())),
                                    QKeySequence::PortableText);
}

// The menu bar enters its keyboard mode (first menu highlighted, arrows move, Enter opens, Escape
// leaves) when Alt is pressed and released alone at the focused element; F10 plays that tap to it.
void openMenuBar(TForm1& window) {
    QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    for (auto [type, modifiers] :
         {std::pair{QEvent::ShortcutOverride, Qt::AltModifier}, std::pair{QEvent::KeyPress, Qt::AltModifier},
          std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
        QKeyEvent tap(type, Qt::Key_Alt, modifiers);
        QCoreApplication::sendEvent(focused, &tap);
    }
}

// The pop-up menu opens over the middle of the focused element, as the window opens it for a context menu
// asked for from the keyboard (X11 sends one for the menu key before the key itself).
void openPopupMenu(TForm1& window) {
    QWidget* focused = window.focusWidget();
    QWidget* at = focused != nullptr && focused->isVisible() ? focused : window.centralWidget();
    const QPoint middle = at->rect().center();
    QContextMenuEvent ask(QContextMenuEvent::Keyboard, middle, at->mapToGlobal(middle));
    QCoreApplication::sendEvent(at, &ask);
}

void addShortcut(QWidget& owner, std::string_view keys, const std::function<void()>& run) {
    auto* shortcut = new QShortcut(keysOf(keys), &owner);
    QObject::connect(shortcut, &QShortcut::activated, &owner, run);
}

}  // namespace

void installDeskKeyboard(TForm1& window) {
    for (const torvane::DeskShortcut& entry : torvane::deskShortcuts) {
        QAbstractButton* key = window.keyOf(entry.action);
        if (auto* row = qobject_cast<QRadioButton*>(key)) {
            // A row's own shortcut would take the focus to the row; this one only clicks it.
            row->setProperty(deskShortcutProperty, keysOf(entry.keys));
            addShortcut(window, entry.keys, [row] { row->click(); });
        } else if (key != nullptr) {
            // A key's own shortcut clicks it (shown pressed for a moment) and leaves the focus where it is.
            key->setShortcut(keysOf(entry.keys));
        }
    }

    auto* announcer = new SpeechAnnouncer(window);
    addShortcut(window, torvane::repeatSummaryKeys, [announcer] { announcer->repeatLastSummary(); });
    addShortcut(window, torvane::wholeStateKeys, [announcer] { announcer->sayWholeState(); });

    // The tap is played once F10 itself has been handled: inside the shortcut's own dispatch the menu bar
    // would not hear it.
    addShortcut(window, "F10", [&window] { QTimer::singleShot(0, &window, [&window] { openMenuBar(window); }); });
    addShortcut(window, "Shift+F10", [&window] { openPopupMenu(window); });
    addShortcut(window, "Menu", [&window] { openPopupMenu(window); });
    addShortcut(window, "F1", [&window] { window.Pulpity1Click(); });
}

void installHelpWindowKeyboard(TForm2& helpWindow) {
    closeWithEscape(helpWindow);
    helpWindow.richEdit()->setAccessibleName(helpWindow.windowTitle());
}
