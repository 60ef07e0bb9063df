#pragma once

// What a user or an assistive tool can read of the program's widgets, and what in it would name a
// task's hidden fault.

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include "model/fault_kind.h"

// The relays each row breaks, as the desk names them.
inline const QStringList brokenRelays[torvane::faultKindCount] = {
    {}, {"Wbl"}, {"Nc"}, {"Ic"}, {"Poz"}, {"Dp"}, {"Pwl", "Lzs"}, {"Op"}, {"Zwbl"}, {"ZP", "Zp"},
};

// Words that would tie a relay to a fault.
inline const QStringList faultWords{"przerw", "usterk", "uszkodz", "awari", "zepsut"};

// Every text a user or a screen reader can get from a widget: its own joined into one line (a name
// and a description together can tie a relay to a fault), then those of its accessible children and
// actions, one each.
inline QStringList textsOf(QWidget* w) {
    QStringList own{w->toolTip(),     w->accessibleName(), w->accessibleDescription(),
                    w->windowTitle(), w->statusTip(),      w->whatsThis()};
    if (auto* label = qobject_cast<QLabel*>(w)) {
        own << label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        own << button->text();
    }
    QStringList texts;
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
        for (const QAccessible::Text t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
            own << a->text(t);
        }
        for (int i = 0; i < a->childCount(); ++i) {
            if (QAccessibleInterface* child = a->child(i)) {
                texts << child->text(QAccessible::Name) + " " + child->text(QAccessible::Description);
            }
        }
    }
    for (QAction* action : w->actions()) {
        texts << action->text() + " " + action->toolTip();
    }
    texts << own.join(' ');
    return texts;
}

// The texts that name one of the fault's relays together with a word of faults.
inline QStringList namingTheFault(torvane::FaultKind fault, const QStringList& texts) {
    // A key is named as the desk names it ("Wbl (stacja A)"): that is the key pressed, not a relay.
    static const QRegularExpression keyNames(QStringLiteral("\\b(o?Wbl|Poz) \\(stacja [AB]\\)"));
    QStringList found;
    for (QString text : texts) {
        text.remove(keyNames);
        const bool faulty = std::any_of(faultWords.begin(), faultWords.end(),
                                        [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
        for (const QString& relay : brokenRelays[static_cast<int>(fault)]) {
            if (faulty && text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(relay)))) {
                found << text;
            }
        }
    }
    return found;
}
