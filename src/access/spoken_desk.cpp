/*
 * Puts the desk into Polish sentences for speech. changeSummary() compares two snapshots part by
 * part and tells only what differs, while wholeState() walks a single one. Both append to one
 * string through addSentence() and addList(), which skip empty parts, so the order of the blocks
 * is the order heard. Indicators are handled by index, which relayLabel() and stationOf() turn
 * into names. Only the panel of a snapshot is read here, not its model.
 */
#include "access/spoken_desk.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/fault_kind.h"
#include "panel/indicator_relays.h"

namespace torvane {

namespace {

// The relay an indicator shows, as its label reads.
std::string relayLabel(std::size_t indicator) {
    return std::string(relayFieldName(relayOfIndicator(static_cast<Indicator>(indicator)).relay));
}

std::string stationOf(std::size_t indicator) {
    return relayOfIndicator(static_cast<Indicator>(indicator)).station == Station::A ? "A" : "B";
}

// The short form for lists, "Wbl A"; sentences about a break say "Wbl stacji A" instead.
std::string relayOf(std::size_t indicator) { return relayLabel(indicator) + ' ' + stationOf(indicator); }

struct SpokenLamp {
    Lamp lamp;
    std::string_view name;
};

// The lamps in the order a trainee scans the window: desk A, desk B, the signals, the track's ends.
constexpr std::array<SpokenLamp, lampCount> spokenLamps{{
    {Lamp::ALed1, "Wyjazd A"},
    {Lamp::ALed3, "Przyjazd A"},
    {Lamp::ALed5, "Pwl A"},
    {Lamp::ALed14, "dKoB A"},
    {Lamp::ALed4, "Wyjazd B"},
    {Lamp::ALed2, "Przyjazd B"},
    {Lamp::ALed6, "Pwl B"},
    {Lamp::ALed12, "dKoC B"},
    {Lamp::ALed7, "lampa czerwona semafora A"},
    {Lamp::ALed8, "lampa zielona semafora A"},
    {Lamp::ALed9, "lampa czerwona semafora C"},
    {Lamp::ALed10, "lampa zielona semafora C"},
    {Lamp::ALed15, "lampa czerwona semafora B"},
    {Lamp::ALed16, "lampa zielona semafora B"},
    {Lamp::ALed17, "lampa czerwona semafora D"},
    {Lamp::ALed18, "lampa zielona semafora D"},
    {Lamp::ALed11, "lampa szlaku przy stacji A"},
    {Lamp::ALed13, "lampa szlaku przy stacji B"},
}};

// Indexed like PanelState::toggleDown, so the order must follow that array's.
constexpr std::array<std::string_view, toggleKeyCount> toggleKeyWords{"Przycisk A", "Przycisk C", "ZPG C"};

// A colour without words gives an empty view, and lampWords() then says only that the lamp is lit
// or blinking.
std::string_view colourWords(Rgb colour) {
    switch (colour) {
        case white: return "na biało";
        case red: return "na czerwono";
        case green: return "na zielono";
        case 0xFFFF00: return "na żółto";
        default: return {};
    }
}

bool marked(const IndicatorState& indicator) { return indicator.marked; }

std::string rowText(int row) {
    if (row < 0 || row >= faultKindCount) {
        return {};
    }
    std::string text(faultRowTexts[static_cast<std::size_t>(row)]);
    // Trailing spaces would otherwise stand between the text and the full stop that addSentence()
    // adds.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) {
            text += ", ";
        }
        text += item;
    }
    return text;
}

// Sentences end with a full stop. One that starts with a lamp of a signal or of the track gets its
// capital here; the names of keys and relays ("dKoC B") keep their case.
void addSentence(std::string& text, std::string sentence) {
    if (sentence.empty()) {
        return;
    }
    if (sentence.starts_with("lampa ")) {
        // The first letter is one byte in UTF-8, so overwriting it is enough; a Polish letter such
        // as "ż" would take two.
        sentence.front() = 'L';
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += sentence;
    text += '.';
}

// The lead brings its own colon or space. With no items nothing is added, so a lead is never
// spoken alone.
void addList(std::string& text, std::string_view lead, const std::vector<std::string>& items) {
    if (!items.empty()) {
        addSentence(text, std::string(lead) + joined(items));
    }
}

// Takes the half-open range first to last of indicator indexes. The names carry no station,
// because wholeState() asks for one station at a time and names it in the sentence.
std::vector<std::string> energised(const PanelState& panel, std::size_t first, std::size_t last) {
    std::vector<std::string> relays;
    for (std::size_t i = first; i < last; ++i) {
        if (panel.indicators[i].checked) {
            relays.push_back(relayLabel(i));
        }
    }
    return relays;
}

// A negative row means that none is chosen. Row 0 is spoken without the lead, as its text already
// says that there is no fault.
std::string faultChosen(int row) {
    if (row < 0) {
        return "Nie wybrano usterki";
    }
    if (row == 0) {
        return rowText(0);
    }
    return "Wybrana usterka: " + rowText(row);
}

}  // namespace

// Colour and blinking of a dark lamp are ignored, so changing them while it is off gives the same
// words and changeSummary() stays silent about it.
std::string lampWords(const LampState& lamp) {
    if (!lamp.Value) {
        return "zgaszona";
    }
    // Blinking with an interval of 0 counts as steady light.
    std::string words = lamp.Blink && lamp.Interval > 0 ? "miga" : "świeci";
    const std::string_view colour = colourWords(lamp.TrueColor);
    if (!colour.empty()) {
        words += ' ';
        words += colour;
    }
    return words;
}

std::string changeSummary(const DeskSnapshot& before, const DeskSnapshot& after) {
    const PanelState& was = before.panel;
    const PanelState& now = after.panel;
    std::string text;

    // Two passes, so that every new break is heard before any that has ended.
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        if (marked(now.indicators[i]) && !marked(was.indicators[i])) {
            addSentence(text, "Przerwa w obwodzie " + relayLabel(i) + " stacji " + stationOf(i));
        }
    }
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        if (!marked(now.indicators[i]) && marked(was.indicators[i])) {
            addSentence(text, "Koniec przerwy w obwodzie " + relayLabel(i) + " stacji " + stationOf(i));
        }
    }

    for (std::size_t k = 0; k < toggleKeyCount; ++k) {
        if (now.toggleDown[k] != was.toggleDown[k]) {
            addSentence(text, std::string(toggleKeyWords[k]) + (now.toggleDown[k] ? " wciśnięty" : " zwolniony"));
        }
    }

    if (now.trainArrowVisible != was.trainArrowVisible) {
        addSentence(text, now.trainArrowVisible ? "Pociąg w drodze z A do B" : "Pociąg zniknął ze szlaku");
    }

    std::vector<std::string> lamps;
    for (const SpokenLamp& entry : spokenLamps) {
        // Comparing the words rather than the fields reports only what can be heard: a blink
        // interval going from 500 to 250 changes nothing, a lamp going from steady to blinking
        // does.
        const std::string words = lampWords(now.lamp(entry.lamp));
        if (words != lampWords(was.lamp(entry.lamp))) {
            lamps.push_back(std::string(entry.name) + ' ' + words);
        }
    }
    addList(text, "", lamps);

    // Collected in one pass but spoken as two lists, with all relays picked up before those
    // released.
    std::vector<std::string> up;
    std::vector<std::string> down;
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        if (now.indicators[i].checked != was.indicators[i].checked) {
            (now.indicators[i].checked ? up : down).push_back(relayOf(i));
        }
    }
    addList(text, "Wzbudzone: ", up);
    addList(text, "Odwzbudzone: ", down);

    if (now.rgRow != was.rgRow) {
        addSentence(text, faultChosen(now.rgRow));
    }

    // Nothing added means that no part differed, so the result is never empty.
    if (text.empty()) {
        addSentence(text, "Bez zmian");
    }
    return text;
}

std::string wholeState(const DeskSnapshot& desk) {
    const PanelState& panel = desk.panel;
    std::string text;
    // Relies on the indicators being numbered with all of station A's first and then station B's,
    // each station having panelRelayOrder.size() of them; half is therefore B's first index.
    const std::size_t half = panelRelayOrder.size();
    for (const auto& [station, first] : {std::pair{"A", std::size_t{0}}, std::pair{"B", half}}) {
        const std::vector<std::string> relays = energised(panel, first, first + half);
        addSentence(text,
                    std::string("Stacja ") + station +
                        (relays.empty() ? ": żaden przekaźnik nie jest wzbudzony" : ", wzbudzone: " + joined(relays)));
    }

    std::vector<std::string> lit;
    for (const SpokenLamp& entry : spokenLamps) {
        // Dark lamps are left out, so lampWords() cannot answer "zgaszona" in this list.
        if (panel.lamp(entry.lamp).Value) {
            lit.push_back(std::string(entry.name) + ' ' + lampWords(panel.lamp(entry.lamp)));
        }
    }
    addSentence(text, lit.empty() ? std::string("Wszystkie lampy zgaszone") : "Lampy: " + joined(lit));

    std::vector<std::string> held;
    for (std::size_t k = 0; k < toggleKeyCount; ++k) {
        if (panel.toggleDown[k]) {
            held.push_back(std::string(toggleKeyWords[k]));
        }
    }
    addList(text, "Wciśnięte: ", held);
    if (panel.trainArrowVisible) {
        addSentence(text, "Pociąg w drodze z A do B");
    }

    addSentence(text, faultChosen(panel.rgRow));
    // Unlike changeSummary(), which gives each break its own sentence, this puts all of them into
    // one.
    std::vector<std::string> broken;
    for (std::size_t i = 0; i < indicatorCount; ++i) {
        if (marked(panel.indicators[i])) {
            broken.push_back(relayLabel(i) + " stacji " + stationOf(i));
        }
    }
    addList(text, "Przerwa w obwodzie ", broken);
    return text;
}

}  // namespace torvane
