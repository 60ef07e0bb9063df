/*
 * Runs a second simulator without the fault beside the desk and explains where the two first
 * parted. start copies the desk, follow must then be called after each desk action with the desk's
 * resulting block, and both blocks are kept side by side. explain searches these pairs for the
 * first with differing relays, and explanationText puts the finding into Polish.
 */
#include "exercise/shadow_run.h"

#include <array>

#include "actions/user_action.h"
#include "panel/relay_words.h"

namespace torvane {

namespace {

// A member pointer lets one loop compare the same relay in any two StationRelays.
struct ComparedRelay {
    std::string_view name;
    bool StationRelays::*field;
};

// The relays as the panels and the narration name them; the key flag oWblKey is no relay and the
// spare relay never moves, so neither is compared.
constexpr std::array<ComparedRelay, 16> relayFields{{
    {"dKo", &StationRelays::dKo},
    {"semafor wyjazdowy", &StationRelays::exitSignal},
    {"Pwy", &StationRelays::Pwy},
    {"powtarzacz semafora", &StationRelays::exitSignalRepeat},
    {"Op", &StationRelays::Op},
    {"Dp", &StationRelays::Dp},
    {"Poz", &StationRelays::Poz},
    {"Wbl", &StationRelays::Wbl},
    {"Zwbl", &StationRelays::Zwbl},
    {"Nc", &StationRelays::Nc},
    {"Ic", &StationRelays::Ic},
    {"Pwl", &StationRelays::Pwl},
    {"ZP", &StationRelays::Zp},
    {"Lzs", &StationRelays::Lzs},
    {"W", &StationRelays::W},
    {"Z", &StationRelays::Z},
}};

std::string_view stateWord(bool energised) { return words::relayState(energised); }

std::string stationLetter(Station station) { return station == Station::A ? "A" : "B"; }

}  // namespace

// rg0 is performed on the copy alone; the desk keeps its own row. Clearing the list makes the
// action numbers start again from 1.
void ShadowRun::start(const Simulator& desk) {
    shadow_ = desk;
    torvane::perform(shadow_, UserAction::rg0);
    actions_.clear();
}

void ShadowRun::follow(UserAction action, const BlockModel& deskAfter) {
    // Choosing a fault row on the desk must not bring a fault into the shadow, so it isn't
    // performed there. It is still recorded below, which keeps the action numbers in step with
    // what the trainee did.
    if (!faultRowOf(action)) {
        torvane::perform(shadow_, action);
    }
    actions_.push_back({action, deskAfter, shadow_.model()});
}

// The result lists station A before station B, and within a station follows the order of
// relayFields; the explanation names the relays in that order.
std::vector<RelayDifference> relayDifferences(const BlockModel& withFault, const BlockModel& withoutFault) {
    std::vector<RelayDifference> differences;
    for (const Station station : {Station::A, Station::B}) {
        const StationRelays& real = withFault.relays(station);
        const StationRelays& shadow = withoutFault.relays(station);
        for (const ComparedRelay& relay : relayFields) {
            if (real.*relay.field != shadow.*relay.field) {
                differences.push_back({station, relay.name, real.*relay.field, shadow.*relay.field});
            }
        }
    }
    return differences;
}

// Stops at the first pair that differs, since later differences may merely follow from it. With
// none, firstDifference stays empty and action and relays mean nothing, but actionCount is still
// set so that the text can tell an idle task from a fault that didn't show.
Explanation explain(FaultKind fault, const ShadowRun& run) {
    Explanation explanation;
    explanation.fault = fault;
    explanation.actionCount = run.actions().size();
    for (std::size_t i = 0; i < run.actions().size(); ++i) {
        const ComparedAction& compared = run.actions()[i];
        std::vector<RelayDifference> relays = relayDifferences(compared.withFault, compared.withoutFault);
        if (!relays.empty()) {
            explanation.firstDifference = i;
            explanation.action = compared.action;
            explanation.relays = std::move(relays);
            break;
        }
    }
    return explanation;
}

// The double fault needs the plural "przekaźników", and ZP is spelled as in relayFields. No fault
// gives an empty text, so callers handle that case themselves.
std::string circuitWords(FaultKind fault) {
    switch (fault) {
        case FaultKind::NoFault: return {};
        case FaultKind::PwlLzsFault: return "przekaźników Pwl i Lzs";
        case FaultKind::ZpFault: return "przekaźnika ZP";
        default: break;
    }
    return "przekaźnika " + std::string(faultName(fault));
}

std::string explanationText(const Explanation& explanation) {
    std::string text;
    if (explanation.fault == FaultKind::NoFault) {
        text = "W tym zadaniu nie było usterki.";
    } else {
        text = "Usterka: przerwa w obwodzie " + circuitWords(explanation.fault) + ".";
    }
    // Without a difference there are three endings: no fault was hidden, nothing was done, or the
    // fault stayed unseen through all the actions.
    if (!explanation.firstDifference) {
        if (explanation.fault == FaultKind::NoFault) {
            return text + " Przekaźniki pracowały tak jak w przebiegu bez usterki.";
        }
        if (explanation.actionCount == 0) {
            return text + " Nie wykonano żadnej czynności, więc usterka nie mogła się ujawnić.";
        }
        return text + " Usterka nie ujawniła się: po żadnej z " + std::to_string(explanation.actionCount) +
               " czynności przekaźniki nie różniły się od przebiegu bez usterki.";
    }
    // The stored index counts from 0 and the text from 1: index 2 reads "nr 3".
    text += " Przebieg z usterką różnił się od przebiegu bez usterki od czynności nr " +
            std::to_string(*explanation.firstDifference + 1) + " w tym zadaniu: " + actionLabel(explanation.action) +
            ". Wtedy:";
    bool first = true;
    // Each relay gets its state with the fault and the one it would have without it; semicolons
    // part the relays, as each entry has a comma of its own.
    for (const RelayDifference& relay : explanation.relays) {
        text += first ? " " : "; ";
        first = false;
        text += std::string(relay.relay) + " " + stationLetter(relay.station) + " " +
                std::string(stateWord(relay.withFault)) + ", a bez usterki byłby " +
                std::string(stateWord(relay.withoutFault));
    }
    return text + ".";
}

}  // namespace torvane
