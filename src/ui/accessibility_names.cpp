// The names under which a screen reader announces the main window's keys, lamps, indicators and panels.

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

#include "ui/accessibility.h"

namespace {

struct Named {
    const char* element;
    const char* words;
};

// A lamp is named after the label or key beside it; a signal's lamps after the signal and their light;
// the lamps at the ends of the track strip after the station each end faces.
constexpr Named lampNames[] = {
    {"ALed1", "Wyjazd – stacja A"},
    {"ALed3", "Przyjazd – stacja A"},
    {"ALed5", "Pwl – stacja A"},
    {"ALed14", "dKoB – stacja A"},
    {"ALed4", "Wyjazd – stacja B"},
    {"ALed2", "Przyjazd – stacja B"},
    {"ALed6", "Pwl – stacja B"},
    {"ALed12", "dKoC – stacja B"},
    {"ALed7", "Semafor A – światło czerwone"},
    {"ALed8", "Semafor A – światło zielone"},
    {"ALed15", "Semafor B – światło czerwone"},
    {"ALed16", "Semafor B – światło zielone"},
    {"ALed9", "Semafor C – światło czerwone"},
    {"ALed10", "Semafor C – światło zielone"},
    {"ALed17", "Semafor D – światło czerwone"},
    {"ALed18", "Semafor D – światło zielone"},
    {"ALed11", "Szlak – koniec przy stacji A"},
    {"ALed13", "Szlak – koniec przy stacji B"},
};

// The signal keys show a bare letter; the description says which signal it works.
constexpr Named signalKeyDescriptions[] = {
    {"sema", "przycisk semafora A"},
    {"SpeedButton3", "przycisk semafora B"},
    {"semc", "przycisk semafora C"},
    {"SpeedButton4", "przycisk semafora D"},
};

// The drawn masts and the train arrow, named for what they mean rather than read out as dashes.
constexpr Named drawingNames[] = {
    {"Label1", "sygnał A"},
    {"Label3", "sygnał B"},
    {"Label2", "sygnał C"},
    {"Label4", "sygnał D"},
    {"stp", "pociąg w drodze z A do B"},
};

constexpr Named panelNames[] = {
    {"Panel1", "Schemat torowy"},       {"Panel4", "Szlak"},
    {"Panel5", "Pulpit stacji A"},      {"Panel6", "Pulpit stacji B"},
    {"Panel2", "Przekaźniki stacji A"}, {"Panel3", "Przekaźniki stacji B"},
};

// The station whose desk or relay panel holds the element, or nothing for the track diagram.
QString stationOf(const QWidget* element, const StationPanels& stations) {
    auto holds = [element](const QWidget* panel) { return panel != nullptr && panel->isAncestorOf(element); };
    if (holds(stations.deskA) || holds(stations.relaysA))
        return QStringLiteral("A");
    if (holds(stations.deskB) || holds(stations.relaysB))
        return QStringLiteral("B");
    return {};
}

QString withStation(const QString& words, const QString& station) {
    return station.isEmpty() ? words : words + QString::fromUtf8(" – stacja ") + station;
}

template <std::size_t N, typename Apply>
void forEachNamed(QWidget& window, const Named (&table)[N], Apply apply) {
    for (const Named& entry : table) {
        if (auto* element = window.findChild<QWidget*>(QString::fromLatin1(entry.element)))
            apply(element, QString::fromUtf8(entry.words));
    }
}

// The toolkit reads a key's hint as its description but does not announce a new hint: this does.
class HintAnnouncer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTipChange && QAccessible::isActive()) {
            QAccessibleEvent changed(watched, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
        return false;
    }
};

// The desk's keys, not the indicators, the fault selector's rows or the menu bar's own button.
bool isKey(const QAbstractButton* button) {
    return qobject_cast<const QCheckBox*>(button) == nullptr && qobject_cast<const QRadioButton*>(button) == nullptr &&
           !button->text().trimmed().isEmpty();
}

}  // namespace

void nameDeskElements(QWidget& window, const StationPanels& stations) {
    // A key is called by its caption; where both desks have a key of that caption, the station follows.
    QList<QAbstractButton*> keys = window.findChildren<QAbstractButton*>();
    keys.removeIf([](const QAbstractButton* b) { return !isKey(b); });
    auto* announcer = new HintAnnouncer(&window);
    for (QAbstractButton* key : keys) {
        const QString caption = key->text().trimmed();
        const auto sameCaption = std::count_if(keys.cbegin(), keys.cend(), [&caption](const QAbstractButton* other) {
            return other->text().trimmed() == caption;
        });
        key->setAccessibleName(sameCaption > 1 ? withStation(caption, stationOf(key, stations)) : caption);
        key->installEventFilter(announcer);
    }
    forEachNamed(window, signalKeyDescriptions,
                 [](QWidget* key, const QString& words) { key->setAccessibleDescription(words); });

    forEachNamed(window, lampNames, [](QWidget* lamp, const QString& words) { lamp->setAccessibleName(words); });

    // An indicator is called by its relay, as the label that names it reads, and its station.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (auto* box = qobject_cast<QCheckBox*>(label->buddy()))
            box->setAccessibleName(withStation(label->text(), stationOf(box, stations)));
    }

    forEachNamed(window, panelNames, [](QWidget* panel, const QString& words) { panel->setAccessibleName(words); });
    forEachNamed(window, drawingNames,
                 [](QWidget* drawing, const QString& words) { drawing->setAccessibleName(words); });
}
