#include "ui/exercise/desk_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>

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
    // The window connected its handlers when it was built, so these run after them.
    for (std::size_t i = 0; i < torvane::userActionCount; ++i) {
        const auto action = static_cast<UserAction>(i);
        if (torvane::faultRowOf(action) || action == UserAction::Stneutralny1) {
            continue;
        }
        if (auto* key = qobject_cast<QAbstractButton*>(elementFor(action))) {
            connect(key, &QAbstractButton::clicked, this, [this, action] { report(action); });
        }
    }
    // The group reports a row after its own idClicked, which the window's handler listens to.
    if (auto* rows = form_.findChild<QButtonGroup*>()) {
        connect(rows, &QButtonGroup::buttonClicked, this, [this, rows](QAbstractButton* row) {
            report(static_cast<UserAction>(static_cast<int>(UserAction::rg0) + rows->id(row)));
        });
    }
    for (const char* name : {"Stneutralny1", "Stneutralny2"}) {
        if (auto* command = form_.findChild<QAction*>(QString::fromLatin1(name))) {
            connect(command, &QAction::triggered, this, [this] { report(UserAction::Stneutralny1); });
        }
    }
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
    selector->setEnabled(true);
    button->click();
    selector->setEnabled(wasEnabled);
    unreported_ = false;
}

void DeskDriver::toBasicState() {
    unreported_ = true;
    neutralCommand()->trigger();
    for (const UserAction action : toggleKeys) {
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
