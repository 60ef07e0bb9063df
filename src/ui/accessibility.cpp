#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QRadioButton>
#include <QToolButton>

#include "ui/taled.h"

namespace {

QString colourWords(const QColor& colour) {
    struct Named {
        QRgb rgb;
        const char* words;
    };
    static constexpr Named named[] = {
        {0xFFFFFF, "na biało"},
        {0xFF0000, "na czerwono"},
        {0x00FF00, "na zielono"},
        {0xFFFF00, "na żółto"},
    };
    const QRgb rgb = colour.rgb() & 0xFFFFFFu;
    for (const Named& entry : named) {
        if (entry.rgb == rgb)
            return QString::fromUtf8(entry.words);
    }
    return {};
}

// A lamp reads as a label: its name is the label or key beside it, its description what it shows, and
// its text both ("Wyjazd – stacja A, miga na biało"), which is what a screen reader's flat review reads
// of an element without focus. The phase of a blink is not part of it: "miga" holds for as long as the
// lamp blinks, and the state's "animated" flag says the same.
class LampAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LampAccessible(TALed* lamp) : QAccessibleWidget(lamp, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return lampStateText(*lamp());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.animated = lamp()->isBlinking();
        s.readOnly = true;
        return s;
    }

    // The text interface: one read-only line, nothing selectable.
    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const TALed* lamp() const { return static_cast<const TALed*>(widget()); }
    QString shown() const { return text(QAccessible::Name) + QStringLiteral(", ") + text(QAccessible::Description); }
};

// A key drawn on its panel, latching or not, as a screen reader should see it: a push button, checkable
// and checked and pressed while down where it latches (a toggle button), with its shortcut. Pressing or toggling it is
// a click, so a latching key flips first and its action then runs, the same road a mouse click takes; the toolkit's own
// interface offers a bare toggle for a latching key, which would flip it behind the desk's back.
class SpeedKeyAccessible : public QAccessibleWidget {
public:
    explicit SpeedKeyAccessible(QToolButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return key()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = key()->isCheckable();
        s.checked = key()->isChecked();
        s.pressed = key()->isDown() || key()->isChecked();
        s.hasPopup = key()->menu() != nullptr;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (key()->isCheckable())
            names << toggleAction();
        if (key()->menu() != nullptr)
            names << showMenuAction();
        return names;
    }

    void doAction(const QString& actionName) override {
        if (!key()->isEnabled())
            return;
        if (actionName == pressAction() || (actionName == toggleAction() && key()->isCheckable()))
            key()->click();
        else if (actionName == showMenuAction())
            key()->showMenu();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName != pressAction() || key()->shortcut().isEmpty())
            return {};
        return {key()->shortcut().toString()};
    }

private:
    QToolButton* key() const { return static_cast<QToolButton*>(widget()); }
};

// A radio button's accessible action is a click, as the mouse's and the arrow keys' are: the row is
// chosen and the program told, where the toolkit's own action would only tick it.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* row) : QAccessibleWidget(row, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return row()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = row()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        if (!row()->isEnabled())
            return {};
        return {toggleAction(), pressAction()};
    }

    void doAction(const QString& actionName) override {
        if (row()->isEnabled() && (actionName == toggleAction() || actionName == pressAction()))
            row()->click();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        const auto keys = row()->property(deskShortcutProperty).value<QKeySequence>();
        if (actionName != toggleAction() || keys.isEmpty())
            return {};
        return {keys.toString()};
    }

private:
    QRadioButton* row() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* deskInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TALed"))
        return new LampAccessible(static_cast<TALed*>(object));
    // The toolkit's own tool buttons (a menu bar's extension, a tool bar's) are classes of their own and
    // keep their interfaces. The class decides, not whether the key latches: the interface is made at the
    // key's first change, before the layout has made it a toggle key.
    if (className == QLatin1String("QToolButton") && object->metaObject() == &QToolButton::staticMetaObject)
        return new SpeedKeyAccessible(static_cast<QToolButton*>(object));
    if (className == QLatin1String("QRadioButton"))
        return new RadioAccessible(static_cast<QRadioButton*>(object));
    // A plain panel groups the elements on it; the toolkit would call it a frame, which a screen reader
    // takes for a window of its own.
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String("Announcement") || className == QLatin1String("Notice"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

void installDeskAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(deskInterface);
        return true;
    }();
    (void)installed;
}

QString lampStateText(const TALed& lamp) {
    if (!lamp.Value())
        return QStringLiteral("zgaszona");
    QString text = lamp.isBlinking() ? QStringLiteral("miga") : QString::fromUtf8("świeci");
    const QString colour = colourWords(lamp.TrueColor());
    if (!colour.isEmpty())
        text += u' ' + colour;
    return text;
}
