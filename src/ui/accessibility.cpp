#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QToolButton>

#include "ui/taled.h"

namespace {

QString colourWords(const QColor& colour)
{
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

// A lamp reads as an indicator whose description is what it shows. The phase of a blink is not part of
// it: "miga" holds for as long as the lamp blinks, and the state's "animated" flag says the same.
class LampAccessible : public QAccessibleWidget {
public:
    explicit LampAccessible(TALed* lamp) : QAccessibleWidget(lamp, QAccessible::Indicator) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return lampStateText(*lamp());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.animated = lamp()->isBlinking();
        return s;
    }

private:
    const TALed* lamp() const { return static_cast<const TALed*>(widget()); }
};

// A key drawn on its panel, latching or not, as a screen reader should see it: a push button, checkable
// and checked while down where it latches. Pressing or toggling it is a click, so a latching key flips
// first and its action then runs, the same road a mouse click takes; the toolkit's own interface offers
// a bare toggle for a latching key, which would flip it behind the desk's back.
class SpeedKeyAccessible : public QAccessibleWidget {
public:
    explicit SpeedKeyAccessible(QToolButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return key()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = key()->isCheckable();
        s.checked = key()->isChecked();
        s.pressed = key()->isDown();
        s.hasPopup = key()->menu() != nullptr;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        if (key()->isCheckable())
            names << toggleAction();
        if (key()->menu() != nullptr)
            names << showMenuAction();
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (!key()->isEnabled())
            return;
        if (actionName == pressAction() || (actionName == toggleAction() && key()->isCheckable()))
            key()->click();
        else if (actionName == showMenuAction())
            key()->showMenu();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QToolButton* key() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* deskInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TALed"))
        return new LampAccessible(static_cast<TALed*>(object));
    // The toolkit's own tool buttons (a menu bar's extension, a tool bar's) are classes of their own and
    // keep their interfaces. The class decides, not whether the key latches: the interface is made at the
    // key's first change, before the layout has made it a toggle key.
    if (className == QLatin1String("QToolButton") && object->metaObject() == &QToolButton::staticMetaObject)
        return new SpeedKeyAccessible(static_cast<QToolButton*>(object));
    return nullptr;
}

}  // namespace

void installDeskAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(deskInterface);
        return true;
    }();
    (void)installed;
}

QString lampStateText(const TALed& lamp)
{
    if (!lamp.Value())
        return QStringLiteral("zgaszona");
    QString text = lamp.isBlinking() ? QStringLiteral("miga") : QString::fromUtf8("świeci");
    const QString colour = colourWords(lamp.TrueColor());
    if (!colour.isEmpty())
        text += u' ' + colour;
    return text;
}
