/*
 * Turns a UserAction into a click on the desk's widget of the same name, and passes the desk's
 * actionPerformed on as performed. The neutral command is a QAction, not a widget, so it takes its
 * own route. While unreported_ is set, actions still run on the desk but report() stays silent.
 */
#include "ui/exercise/desk_driver.h"

#include <QAbstractButton>
#include <QAction>

#include "ui/tform1.h"

using torvane::UserAction;

namespace {

QString elementName(UserAction action) {
    const std::string_view name = torvane::stepName(action);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

constexpr UserAction toggleKeys[] = {UserAction::sema, UserAction::semc, UserAction::eonc};

}  // namespace

DeskDriver::DeskDriver(TForm1& form) : QObject(&form), form_(form) {
    connect(&form_, &TForm1::actionPerformed, this, [this] { report(form_.session().history().back().action); });
}

QWidget* DeskDriver::elementFor(UserAction action) const {
    if (action == UserAction::Stneutralny1) {
        return nullptr;
    }
    return form_.findChild<QWidget*>(elementName(action));
}

QAction* DeskDriver::neutralCommand() const { return form_.findChild<QAction*>(QStringLiteral("Stneutralny1")); }

bool DeskDriver::press(UserAction action) {
    if (action == UserAction::Stneutralny1) {
        neutralCommand()->trigger();
        return true;
    }
    auto* key = qobject_cast<QAbstractButton*>(elementFor(action));
    // isVisibleTo asks about the key within the form, so it holds even while the form itself is
    // not shown.
    if (key == nullptr || !key->isEnabled() || !key->isVisibleTo(&form_)) {
        return false;
    }
    key->click();
    return true;
}

void DeskDriver::chooseRowUnreported(int row) {
    auto* selector = form_.findChild<QWidget*>(QStringLiteral("rg"));
    auto* button = form_.findChild<QAbstractButton*>(QStringLiteral("rg%1").arg(row));
    const bool wasEnabled = selector->isEnabled();
    unreported_ = true;
    // click() does nothing on a disabled button, and a locked selector disables its rows, so it is
    // unlocked for this one click.
    selector->setEnabled(true);
    button->click();
    selector->setEnabled(wasEnabled);
    unreported_ = false;
}

void DeskDriver::toBasicState() {
    unreported_ = true;
    neutralCommand()->trigger();
    for (const UserAction action : toggleKeys) {
        // A click toggles, so only keys that are down may be clicked.
        auto* key = qobject_cast<QAbstractButton*>(elementFor(action));
        if (key->isChecked()) {
            key->click();  // from the basic state, lifting a key moves no relay
        }
    }
    unreported_ = false;
}

void DeskDriver::report(UserAction action) {
    if (!unreported_) {
        emit performed(action);
    }
}
