// The main window's elements, each at its place in its parent's client area, in tab order.

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QToolButton>

#include "model/fault_kind.h"
#include "ui/accessibility.h"
#include "ui/desk_colour.h"
#include "ui/fault_row.h"
#include "ui/fonts.h"
#include "ui/taled.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"
#include "ui/tspotlabel.h"

using namespace torvane;

namespace {

const QColor diagramGreen(128, 255, 128);
const QColor deskGreen(179, 255, 179);
const QColor relayPanelColour(0x00, 0xB3, 0xB3);

enum class Bevel { SingleRaised, DoubleLowered };

QFrame* panel(QWidget* parent, const char* name, QRect place, const QColor& colour, Bevel bevel) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    // Bevels in the classic desk shades, whatever the panel's own colour.
    frame->setFrameStyle(QFrame::Panel | (bevel == Bevel::SingleRaised ? QFrame::Raised : QFrame::Sunken));
    frame->setLineWidth(bevel == Bevel::SingleRaised ? 1 : 2);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    return frame;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

// A label sized to its text, which starts at the given point.
QLabel* label(QWidget* parent, const char* name, QPoint at, const char* text, const QFont& font,
              const QColor& colour = Qt::black) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(l, colour);
    l->move(at);
    l->adjustSize();
    return l;
}

// The signal masts are drawn with hyphens, three pixels apiece in the bitmap font. The scalable
// stand-in's are a pixel wider and would push a mast under the key or lamp beside it, so there its
// characters are set a pixel closer, which still reads as a mast.
QFont mastFont(QFont font) {
    if (!deskFontsUseBitmap()) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    }
    return font;
}

TSpotLabel* hoverLabel(QWidget* parent, const char* name, QRect place, const char* text) {
    auto* l = new TSpotLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(deskFont(kDeskFont10pt, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(place);
    return l;
}

QString elementName(UserAction action) {
    const std::string_view name = stepName(action);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QPushButton* key(QWidget* parent, UserAction action, QRect place, const char* text, bool enabled = true,
                 bool dragPointer = false) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(elementName(action));
    b->setFont(deskFont(kDeskFont8pt, true));
    b->setGeometry(place);
    b->setEnabled(enabled);
    if (dragPointer) {
        b->setCursor(Qt::DragMoveCursor);
    }
    return b;
}

// Station A's oWbl and Wbl overlap by one column, which Wbl, created later, covers. Leaving that
// column out of oWbl changes no pixel and no click, and a repaint of one key no longer reaches into
// the other's area. That matters on X11 with shared memory: Qt waits for the display server (a round
// trip) before it paints over anything it has sent since its last wait, so pressing one of the two
// keys right after the other would wait every time.
void leaveOutCoveredPart(QWidget& lower, const QWidget& upper) {
    lower.setMask(QRegion(lower.rect()).subtracted(QRegion(upper.geometry().translated(-lower.pos()))));
}

// A key drawn on its panel that never takes the keyboard focus; a toggle key stays down until the
// next click.
QToolButton* speedKey(QWidget* parent, UserAction action, QRect place, const char* text, const QFont& font, bool toggle,
                      bool enabled = true) {
    auto* b = new QToolButton(parent);
    b->setObjectName(elementName(action));
    b->setText(QString::fromUtf8(text));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFont(font);
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(toggle);
    b->setEnabled(enabled);
    return b;
}

TALed* lamp(QWidget* parent, Lamp which, QPoint at, const LampState& settings) {
    auto* led = new TALed(parent);
    led->setObjectName(QString::fromLatin1(lampNames[static_cast<std::size_t>(which)]));
    led->setGeometry(QRect(at, QSize(16, 16)));
    led->setFalseColor(toQColor(settings.FalseColor));
    led->setInterval(settings.Interval);
    return led;
}

struct IndicatorPlace {
    Indicator which = Indicator::cwbl1;
    QRect box;
    const char* labelName = nullptr;
    const char* labelText = nullptr;
    QPoint labelAt;
};

// Station A's panel, then station B's.
const IndicatorPlace indicatorPlaces[] = {
    {Indicator::cwbl1, {12, 5, 16, 17}, "Label5", "Wbl", {32, 8}},
    {Indicator::cop1, {12, 22, 14, 17}, "Label6", "Op", {32, 24}},
    {Indicator::cdp1, {12, 40, 17, 17}, "Label7", "Dp", {32, 42}},
    {Indicator::cpoz1, {12, 57, 16, 17}, "Label8", "Poz", {32, 58}},
    {Indicator::czwbl1, {12, 75, 17, 17}, "Label9", "Zwbl", {32, 75}},
    {Indicator::cnc1, {71, 4, 16, 17}, "Label10", "Nc", {88, 6}},
    {Indicator::cic1, {71, 22, 16, 17}, "Label11", "Ic", {88, 24}},
    {Indicator::clzs1, {71, 40, 16, 17}, "Label12", "Lzs", {88, 42}},
    {Indicator::cpwl1, {71, 56, 16, 17}, "Label13", "Pwl", {88, 59}},
    {Indicator::czp1, {71, 76, 16, 17}, "Label14", "Zp", {88, 77}},
    {Indicator::cw1, {127, 6, 16, 17}, "Label15", "W", {146, 5}},
    {Indicator::cz1, {127, 23, 16, 17}, "Label16", "Z", {146, 24}},
    {Indicator::cdkob, {128, 40, 16, 17}, "Label17", "dKo", {146, 41}},
    {Indicator::cpwy1, {127, 59, 16, 17}, "Label18", "Pwy", {146, 60}},
    {Indicator::cwbl2, {14, 4, 16, 17}, "Label19", "Wbl", {32, 8}},
    {Indicator::cop2, {14, 24, 16, 17}, "Label20", "Op", {32, 24}},
    {Indicator::cdp2, {14, 40, 16, 17}, "Label21", "Dp", {32, 42}},
    {Indicator::cpoz2, {14, 61, 16, 17}, "Label22", "Poz", {32, 58}},
    {Indicator::czwbl2, {14, 77, 16, 17}, "Label23", "Zwbl", {32, 75}},
    {Indicator::cnc2, {78, 4, 16, 17}, "Label24", "Nc", {95, 7}},
    {Indicator::cic2, {78, 21, 16, 17}, "Label25", "Ic", {95, 22}},
    {Indicator::clzs2, {78, 38, 16, 17}, "Label26", "Lzs", {95, 41}},
    {Indicator::cpwl2, {78, 57, 16, 17}, "Label27", "Pwl", {95, 60}},
    {Indicator::czp2, {78, 79, 16, 17}, "Label28", "Zp", {95, 76}},
    {Indicator::cw2, {127, 6, 16, 17}, "Label29", "W", {146, 5}},
    {Indicator::cz2, {128, 23, 16, 17}, "Label30", "Z", {146, 24}},
    {Indicator::cdko2, {128, 40, 16, 17}, "Label31", "dKo", {146, 41}},
    {Indicator::cpwy2, {127, 59, 16, 17}, "Label32", "Pwy", {146, 60}},
};

}  // namespace

StationPanels TForm1::buildDesk() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    const QFont bold8 = deskFont(kDeskFont8pt, true);
    const QFont regular8 = deskFont(kDeskFont8pt);
    const auto& startLamps = controller_.simulator().panel().lamps;
    // Each key kept by the action it performs, so that nothing has to look for a key by its name.
    auto keep = [this](UserAction action, QAbstractButton* key) {
        actionKeys_[static_cast<std::size_t>(action)] = key;
        return key;
    };
    auto addLamp = [&](QWidget* parent, Lamp which, QPoint at) {
        lamps_[static_cast<std::size_t>(which)] = lamp(parent, which, at, startLamps[static_cast<std::size_t>(which)]);
    };

    // Track diagram: signal B, the track strip, signal A, signal C, signal D.
    QFrame* diagram = panel(client, "Panel1", {9, 2, 439, 84}, diagramGreen, Bevel::SingleRaised);
    label(diagram, "Label33", {9, 5}, "Stacja A", bold8);
    label(diagram, "Label34", {283, 4}, "Stacja B", bold8);
    addLamp(diagram, Lamp::ALed16, {75, 9});
    addLamp(diagram, Lamp::ALed15, {92, 9});
    label(diagram, "Label3", {109, 11}, "----I", mastFont(regular8));
    keep(UserAction::SpeedButton3,
         speedKey(diagram, UserAction::SpeedButton3, {125, 9, 16, 17}, "B", bold8, true, false));
    addLamp(diagram, Lamp::ALed18, {346, 9});
    addLamp(diagram, Lamp::ALed17, {360, 9});
    label(diagram, "Label4", {376, 11}, "----I", mastFont(regular8));
    keep(UserAction::SpeedButton4,
         speedKey(diagram, UserAction::SpeedButton4, {392, 7, 16, 17}, "D", bold8, true, false));

    QFrame* strip = panel(diagram, "Panel4", {12, 29, 410, 22}, QApplication::palette().color(QPalette::Window),
                          Bevel::DoubleLowered);
    addLamp(strip, Lamp::ALed11, {-1, 3});
    trainArrow_ = label(strip, "stp", {263, 4}, "-------->", bold8, Qt::red);
    trainArrow_->hide();
    toggleKeys_[static_cast<std::size_t>(ToggleKey::eonc)] =
        keep(UserAction::eonc, speedKey(strip, UserAction::eonc, {337, 3, 37, 15}, "ZPG C", regular8, true));
    addLamp(strip, Lamp::ALed13, {376, 3});

    toggleKeys_[static_cast<std::size_t>(ToggleKey::sema)] =
        keep(UserAction::sema, speedKey(diagram, UserAction::sema, {12, 58, 16, 17}, "A", bold8, true));
    label(diagram, "Label1", {43, 59}, "I--", mastFont(regular8));
    addLamp(diagram, Lamp::ALed7, {54, 57});
    addLamp(diagram, Lamp::ALed8, {71, 57});
    toggleKeys_[static_cast<std::size_t>(ToggleKey::semc)] =
        keep(UserAction::semc, speedKey(diagram, UserAction::semc, {295, 57, 16, 17}, "C", bold8, true));
    label(diagram, "Label2", {314, 59}, "I--", mastFont(regular8));
    addLamp(diagram, Lamp::ALed9, {326, 57});
    addLamp(diagram, Lamp::ALed10, {342, 57});

    // Relay indicator panels.
    QFrame* relaysA = panel(client, "Panel2", {13, 230, 182, 102}, relayPanelColour, Bevel::SingleRaised);
    QFrame* relaysB = panel(client, "Panel3", {257, 225, 184, 107}, relayPanelColour, Bevel::SingleRaised);
    relayPanels_ = {relaysA, relaysB};
    for (const IndicatorPlace& place : indicatorPlaces) {
        QFrame* owner = static_cast<std::size_t>(place.which) < 14 ? relaysA : relaysB;
        auto* box = new IndicatorBox(owner);
        box->setObjectName(QString::fromLatin1(indicatorNames[static_cast<std::size_t>(place.which)]));
        box->setGeometry(place.box);
        indicators_[static_cast<std::size_t>(place.which)] = box;
        // The label names the box for assistive tools too.
        label(owner, place.labelName, place.labelAt, place.labelText, bold8)->setBuddy(box);
    }

    // Desk of station A, created in its tab order.
    QFrame* deskA = panel(client, "Panel5", {10, 92, 185, 130}, deskGreen, Bevel::SingleRaised);
    hintKeys_[static_cast<std::size_t>(HintKey::Button2)] =
        keep(UserAction::Button2, key(deskA, UserAction::Button2, {15, 11, 36, 25}, "oWbl"));
    hintKeys_[static_cast<std::size_t>(HintKey::bwbl1)] =
        keep(UserAction::bwbl1, key(deskA, UserAction::bwbl1, {50, 11, 33, 25}, "Wbl "));
    leaveOutCoveredPart(*hintKeys_[static_cast<std::size_t>(HintKey::Button2)],
                        *hintKeys_[static_cast<std::size_t>(HintKey::bwbl1)]);
    keep(UserAction::bpoz1, key(deskA, UserAction::bpoz1, {15, 36, 69, 25}, "Poz "));
    keep(UserAction::Button3, key(deskA, UserAction::Button3, {38, 97, 35, 25}, "dKoB", false, true));
    keep(UserAction::Button4, key(deskA, UserAction::Button4, {74, 97, 35, 25}, "dPoA", true, true));
    keep(UserAction::Button1, key(deskA, UserAction::Button1, {15, 61, 69, 25}, "Ko B", false));
    addLamp(deskA, Lamp::ALed14, {19, 101});
    hoverLabel(deskA, "SpotLabel1", {95, 17, 52, 16}, "Wyjazd");
    addLamp(deskA, Lamp::ALed1, {149, 16});
    hoverLabel(deskA, "SpotLabel3", {88, 44, 60, 16}, "Przyjazd");
    addLamp(deskA, Lamp::ALed3, {149, 43});
    hoverLabel(deskA, "SpotLabel5", {117, 69, 25, 16}, "Pwl");
    addLamp(deskA, Lamp::ALed5, {149, 69});

    // Desk of station B, created in its tab order.
    QFrame* deskB = panel(client, "Panel6", {259, 90, 192, 128}, deskGreen, Bevel::SingleRaised);
    hintKeys_[static_cast<std::size_t>(HintKey::Button5)] =
        keep(UserAction::Button5, key(deskB, UserAction::Button5, {127, 13, 39, 25}, "oWbl"));
    keep(UserAction::bwbl2, key(deskB, UserAction::bwbl2, {94, 13, 33, 25}, "Wbl "));
    hintKeys_[static_cast<std::size_t>(HintKey::bpoz2)] =
        keep(UserAction::bpoz2, key(deskB, UserAction::bpoz2, {94, 38, 72, 25}, "Poz "));
    keep(UserAction::Button7, key(deskB, UserAction::Button7, {94, 97, 35, 25}, "dKoC", true, true));
    keep(UserAction::Button8, key(deskB, UserAction::Button8, {132, 97, 35, 25}, "dPoD", false, true));
    hintKeys_[static_cast<std::size_t>(HintKey::Button6)] =
        keep(UserAction::Button6, key(deskB, UserAction::Button6, {94, 64, 72, 25}, "Ko C"));
    addLamp(deskB, Lamp::ALed4, {9, 16});
    hoverLabel(deskB, "SpotLabel4", {29, 15, 52, 16}, "Wyjazd");
    addLamp(deskB, Lamp::ALed2, {9, 43});
    hoverLabel(deskB, "SpotLabel2", {28, 43, 60, 16}, "Przyjazd");
    addLamp(deskB, Lamp::ALed6, {9, 69});
    hoverLabel(deskB, "SpotLabel6", {30, 69, 25, 16}, "Pwl");
    addLamp(deskB, Lamp::ALed12, {75, 103});

    keep(UserAction::SpeedButton2, speedKey(client, UserAction::SpeedButton2, {160, 336, 145, 25}, "Kasuj usterki",
                                            deskFont(kDeskFont10pt, true), false));

    // Fault selector: five columns of two rows, filled column by column.
    auto* selector = new QGroupBox(QString::fromUtf8("Przerwa w obwodzie przekaźnika :"), client);
    selector->setObjectName(QStringLiteral("rg"));
    selector->setGeometry(16, 360, 433, 57);
    faultRows_ = new QButtonGroup(selector);
    constexpr int columns = 5;
    constexpr int rowsPerColumn = 2;
    constexpr int left = 8;  // inside the group's frame
    constexpr int top = 15;  // under the caption
    constexpr int rowHeight = 19;
    const int columnWidth = (selector->width() - left - 2) / columns;
    for (int row = 0; row < faultKindCount; ++row) {
        auto* button = new FaultRow(QString::fromUtf8(faultRowTexts[static_cast<std::size_t>(row)]), selector);
        const auto action = static_cast<UserAction>(static_cast<int>(UserAction::rg0) + row);
        button->setObjectName(elementName(action));
        button->setGeometry(left + (row / rowsPerColumn) * columnWidth, top + (row % rowsPerColumn) * rowHeight,
                            columnWidth, rowHeight);
        faultRows_->addButton(button, row);
        actionKeys_[static_cast<std::size_t>(action)] = button;
    }

    // The keyboard visits the desks' keys in their tab order: desk A, desk B, then the fault selector.
    static constexpr UserAction tabOrder[] = {
        UserAction::Button2, UserAction::bwbl1,   UserAction::bpoz1, UserAction::Button3, UserAction::Button4,
        UserAction::Button1, UserAction::Button5, UserAction::bwbl2, UserAction::bpoz2,   UserAction::Button7,
        UserAction::Button8, UserAction::Button6, UserAction::rg0,
    };
    QWidget* previous = nullptr;
    for (const UserAction action : tabOrder) {
        QWidget* next = keyOf(action);
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
    return {deskA, relaysA, deskB, relaysB};
}

void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    helpCommand_ = bar->addAction(QStringLiteral("POMOC"));
    helpCommand_->setObjectName(QStringLiteral("Pulpity1"));
    QMenu* set = bar->addMenu(QStringLiteral("USTAW"));
    set->setObjectName(QStringLiteral("USTAW1"));
    set->menuAction()->setObjectName(QStringLiteral("USTAW1Action"));
    neutralCommands_[0] = set->addAction(QStringLiteral("St. neutralny"));
    neutralCommands_[0]->setObjectName(elementName(UserAction::Stneutralny1));
    aboutCommand_ = bar->addAction(QStringLiteral("O PROGRAMIE"));
    aboutCommand_->setObjectName(QStringLiteral("Oprogramie1"));
    buildTeachingMenu();

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    neutralCommands_[1] = popupMenu_->addAction(QStringLiteral("St. neutralny"));
    neutralCommands_[1]->setObjectName(
        QString::fromLatin1(popupNeutralStep.data(), static_cast<qsizetype>(popupNeutralStep.size())));

    // Menus are windows of their own and would not inherit the desk's font.
    set->setFont(font());
    popupMenu_->setFont(font());
}
