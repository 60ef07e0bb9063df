/*
 * Turns the recorded steps of an action into Polish text. Each step passes through stepText(),
 * which chooses the wording by the step's kind; stepLine() and stepTexts() ask for the long form,
 * while entryText() asks for the short one and joins the parts behind the action's title. An empty
 * string means that a step is not told, and the joining code skips it. With hideFault set,
 * wordings that would give the fault away are dropped or made neutral, so a new wording has to be
 * checked against both options.
 */
#include "teaching/narration.h"

#include <optional>

#include "model/circuit_data.h"
#include "model/circuits.h"
#include "panel/relay_words.h"
#include "teaching/change_marks.h"

namespace torvane {
namespace {

char stationLetter(Station s) { return s == Station::A ? 'A' : 'B'; }

std::string relayName(RelayField field, Station s) {
    return std::string(relayFieldName(field)) + " " + stationLetter(s);
}

std::string_view stateWord(bool energised) { return words::relayState(energised); }

// The fault's name in a sentence.
std::string faultText(FaultKind fault) { return std::string(faultName(fault)); }

// The contact that names a path: a key's contact if it has one, else its first front contact.
std::string pathContact(const TraceStep& step, bool& throughKey) {
    const Circuit& circuit = circuit_data::all[step.item];
    // The caller must have checked that step.path is not negative: the cast would turn -1 into
    // index 255.
    const SeriesRun& run = circuit.paths[static_cast<std::size_t>(static_cast<unsigned char>(step.path))].run;
    std::optional<Contact> firstFront;
    // A key wins over a front contact wherever it stands in the run, so the search goes on after
    // the first front contact is found. A front contact followed by a Wbl key contact gives "przez
    // przycisk Wbl".
    for (std::size_t e = 0; e < run.count; ++e) {
        for (std::size_t c = 0; c < run.elements[e].count; ++c) {
            const Contact& contact = run.elements[e].contacts[c];
            if (contact.subject == ContactSubject::WblKey) {
                throughKey = true;
                return "przez przycisk Wbl";
            }
            if (contact.subject == ContactSubject::PozKey) {
                throughKey = true;
                return "przez przycisk Poz";
            }
            // This key is kept as a relay field, so it is known by its front contact, the one that
            // closes when the key is pressed. Its back contact does not count as going through the
            // key.
            if (contact.relay == RelayField::oWblKey && contact.front) {
                throughKey = true;
                return "przez przycisk oWbl";
            }
            if (contact.front && !firstFront) {
                firstFront = contact;
            }
        }
    }
    // The flag is written on each way out, so the caller may rely on it whatever it held before.
    throughKey = false;
    if (!firstFront) {
        return "przez styki tylne";
    }
    const Station s = stationOf(firstFront->owner, step.station);
    // Field and station must both match the first coil. A contact of the relay with the same name
    // at the other station is not the relay's own, and is named with its station's letter, as in
    // "przez styk Nc B".
    if (firstFront->relay == circuit.coilRelays[0] && s == stationOf(circuit.coilOwners[0], step.station)) {
        return "przez własny styk";
    }
    return "przez styk " + relayName(firstFront->relay, s);
}

std::string_view pathKindText(PathKind kind) {
    switch (kind) {
        case PathKind::PickUp: return "obwodem wzbudzenia";
        case PathKind::Holding: return "obwodem podtrzymania";
        case PathKind::Drop: return "obwodem odwzbudzenia";
    }
    return "";
}

// What an evaluation did to its relay: "Nc A wzbudzony", "Wbl A pozostaje odwzbudzony".
std::string relayOutcome(const TraceStep& step) {
    // Named by storedAt, the station whose relay takes the result. That can differ from
    // step.station, whose circuit was evaluated; foreignCircuit() tells of the difference.
    const std::string name = relayName(step.relay(), step.storedAt);
    if (step.changed()) {
        return name + " " + std::string(stateWord(step.after));
    }
    return name + " pozostaje " + std::string(stateWord(step.after));
}

// An evaluation under its own circuit's fault, the fault named.
std::string brokenEvaluation(const TraceStep& step) {
    std::string name = relayName(step.relay(), step.storedAt);
    const std::string fault = "usterka " + faultText(step.fault());
    // The wording follows the effect listed for the circuit, so this must be called only when
    // step.fault() is a real fault.
    switch (circuit_data::all[step.item].faultEffect) {
        case FaultEffect::OpenCircuit:
            return name + (step.changed() ? " " : " pozostaje ") + std::string(stateWord(step.after)) +
                   ": przerwa w obwodzie (" + fault + ")";
        case FaultEffect::Held:
            return name + " " + std::string(words::keepsState) + ", " + std::string(stateWord(step.after)) + " (" +
                   fault + ")";
        case FaultEffect::HeldFollowingStationBDp:
            // A change under this effect is worded as a pick-up through station B's Dp. Without
            // one the text is the same as for Held.
            if (step.changed()) {
                return name + " wzbudzony za Dp stacji B (" + fault + ")";
            }
            return name + " " + std::string(words::keepsState) + ", " + std::string(stateWord(step.after)) + " (" +
                   fault + ")";
    }
    return name;
}

// The circuit of another station than the relay's (Ko C stores B's Zp circuit into A's Zp).
std::string foreignCircuit(const TraceStep& step) {
    // Coils other than the first, the Ic circuit and a result stored at its own station need no
    // remark. A Zp circuit of station B stored at A gives " (obwód Zp stacji B)", with the leading
    // blank because it is appended to a finished phrase.
    if (step.coil != 0 || step.circuit() == CircuitId::Ic || step.station == step.storedAt) {
        return "";
    }
    return std::string(" (obwód ") + std::string(relayFieldName(step.relay())) + " stacji " +
           stationLetter(step.station) + ")";
}

std::string evaluationStep(const TraceStep& step, NarrationOptions options) {
    // With the fault hidden every evaluation is told alike, by what its relay did: which path conducted
    // would tell a broken circuit from the others.
    if (options.hideFault) {
        return relayOutcome(step) + foreignCircuit(step);
    }
    // This has to follow the hideFault branch, since brokenEvaluation() names the fault.
    if (step.fault() != FaultKind::NoFault) {
        return brokenEvaluation(step);
    }
    std::string out = relayOutcome(step);
    // A path of 0 or more is the index of the one that conducted; a negative one means that none
    // did.
    if (step.path >= 0) {
        bool throughKey = false;
        const std::string contact = pathContact(step, throughKey);
        const PathKind kind =
            circuit_data::all[step.item].paths[static_cast<std::size_t>(static_cast<unsigned char>(step.path))].kind;
        // Appended piece by piece: GCC 12 at -O3 mistakes a chain of temporaries here for overlapping copies.
        out += ' ';
        out += pathKindText(kind);
        out += ' ';
        out += contact;
    } else if (circuit_data::all[step.item].latching) {
        // With no path conducting, a latching relay still holds its state, so calling the circuit
        // open would not explain what the reader sees.
        out += ": żadna ścieżka nie przewodzi, przekaźnik ";
        out += words::keepsState;
    } else {
        out += ": obwód otwarty";
    }
    return out + foreignCircuit(step);
}

std::string evaluationEntry(const TraceStep& step, NarrationOptions options) {
    if (options.hideFault) {
        // An evaluation that moved nothing is left out, so a relay held still by the hidden fault
        // looks like any other that did not move.
        return step.changed() ? relayOutcome(step) : "";
    }
    // Tested before changed(), because a broken circuit is worth telling even when its relay
    // stayed as it was.
    if (step.fault() != FaultKind::NoFault) {
        return brokenEvaluation(step);
    }
    if (!step.changed()) {
        return "";
    }
    std::string out = relayOutcome(step);
    if (step.path >= 0) {
        bool throughKey = false;
        const std::string contact = pathContact(step, throughKey);
        // The short form names the path only when it runs through a key; other contacts are left
        // to the long form.
        if (throughKey) {
            out += " " + contact;
        }
    }
    return out;
}

std::string relaySet(const TraceStep& step, bool entry) {
    const Station s = step.station;
    // The fields with their own case are worded as a key, a signal and its repeater. The rest
    // share the relay wording after the switch.
    switch (step.relay()) {
        case RelayField::oWblKey:
            if (entry) {
                return "";
            }
            return std::string("przycisk oWbl stacji ") + stationLetter(s) + (step.after ? " wciśnięty" : " zwolniony");
        case RelayField::exitSignal:
            return std::string("semafor ") + stationLetter(s) +
                   (step.after ? ": sygnał zezwalający" : ": sygnał „stój”");
        case RelayField::exitSignalRepeat:
            if (entry) {
                return "";
            }
            return std::string("powtarzacz semafora ") + stationLetter(s) + " " + std::string(stateWord(step.after));
        default: break;
    }
    const std::string name = relayName(step.relay(), s);
    // The long form marks a state set by the handler itself, to tell it from one that a circuit
    // evaluation produced.
    const std::string direct = entry ? "" : " (ustawiony bezpośrednio)";
    if (step.changed()) {
        return name + " " + std::string(stateWord(step.after)) + direct;
    }
    // Reached in the long form only: stepText() drops an unchanged relay from the short one before
    // calling.
    return name + " pozostaje " + std::string(stateWord(step.after)) + direct;
}

std::string_view lampText(Lamp lamp) {
    switch (lamp) {
        case Lamp::ALed7: return "czerwona semafora A";
        case Lamp::ALed8: return "zielona semafora A";
        case Lamp::ALed9: return "czerwona semafora C";
        case Lamp::ALed10: return "zielona semafora C";
        case Lamp::ALed12: return "przy dKoC";
        case Lamp::ALed13: return "przy ZPG C";
        // The table is indexed by the enum's value, so its order must follow that of Lamp.
        default: return lampNames[static_cast<std::size_t>(lamp)];
    }
}

std::string lampStep(const TraceStep& step) {
    // An unchanged lamp that is off reads "lampka przy dKoC pozostaje zgaszona"; one just switched
    // off reads the same without "pozostaje".
    return "lampka " + std::string(lampText(step.lamp())) + (step.changed() ? "" : " pozostaje") +
           (step.after ? " zapalona" : " zgaszona");
}

// Signal C shows on its green lamp; the other lamps the handlers switch follow from relays already told.
std::string lampEntry(const TraceStep& step) {
    if (!step.changed() || step.lamp() != Lamp::ALed10) {
        return "";
    }
    return step.after ? "semafor C: sygnał zezwalający" : "semafor C: sygnał „stój”";
}

std::string_view toggleText(ToggleKey key) {
    switch (key) {
        case ToggleKey::sema: return "A";
        case ToggleKey::semc: return "C";
        case ToggleKey::eonc: return "ZPG C";
    }
    return "";
}

std::string_view hintKeyText(HintKey key) {
    switch (key) {
        case HintKey::bwbl1: return "Wbl stacji A";
        case HintKey::Button2: return "oWbl stacji A";
        case HintKey::Button5: return "oWbl stacji B";
        case HintKey::bpoz2: return "Poz stacji B";
        case HintKey::Button6: return "Ko C";
    }
    return "";
}

std::string hintStep(const TraceStep& step) {
    const std::string_view text = hintTextValues[static_cast<std::size_t>(step.text)];
    // An emptied hint is told in words, as quotation marks around nothing would be unclear.
    if (text.empty()) {
        return "podpowiedź klawisza " + std::string(hintKeyText(step.hintKey())) + " pusta";
    }
    return "podpowiedź klawisza " + std::string(hintKeyText(step.hintKey())) + ": „" + std::string(text) + "”";
}

// Words the state that the guard found, not the one it needed. The long form puts "warunek
// niespełniony" in front, so a relay that had to be energised is shown there as dropped.
std::string guardCondition(const TraceStep& step) {
    if (step.kind == StepKind::GuardLamp) {
        if (step.lamp() == Lamp::ALed10) {
            return step.after ? "semafor C wskazuje sygnał zezwalający"
                              : "semafor C nie wskazuje sygnału zezwalającego";
        }
        return "lampka " + std::string(lampText(step.lamp())) + (step.after ? " zapalona" : " zgaszona");
    }
    return std::string(relayFieldName(step.relay())) + " stacji " + stationLetter(step.station) + " " +
           std::string(stateWord(step.after));
}

std::string guardEntry(const TraceStep& step) {
    if (step.kind == StepKind::GuardLamp) {
        return "bez skutku, bo " + guardCondition(step);
    }
    // Spelled out rather than taken from guardCondition(), because the sentence after "bo" needs
    // "przekaźnik" and "jest".
    return "bez skutku, bo przekaźnik " + std::string(relayFieldName(step.relay())) + " stacji " +
           stationLetter(step.station) + " jest " + std::string(stateWord(step.after));
}

std::string faultArmed(const TraceStep& step, bool entry) {
    // An ending fault is named from faultBefore(), as fault() is then already NoFault. When one
    // fault replaces another, just the new one is named.
    if (step.fault() != step.faultBefore()) {
        if (step.fault() == FaultKind::NoFault) {
            return "usterka " + faultText(step.faultBefore()) + " przestaje działać";
        }
        return "działa usterka " + faultText(step.fault());
    }
    if (entry) {
        return "";
    }
    // Nothing changed, but the long form still says which fault is in force. stepText() keeps this
    // function from being called while the fault is hidden.
    return step.fault() == FaultKind::NoFault ? "żadna usterka nie działa"
                                              : "nadal działa usterka " + faultText(step.fault());
}

std::string faultChosen(const TraceStep& step, NarrationOptions options, bool entry) {
    if (options.hideFault) {
        return "";  // whether the choice changed would tell the hidden row from "Bez usterki"
    }
    // Choosing the row already chosen is told in the long form alone.
    if (entry && step.fault() == step.faultBefore()) {
        return "";
    }
    return "wybrano „" + faultText(step.fault()) + "”";
}

std::string faultsCleared(const TraceStep& step, NarrationOptions options) {
    // One neutral sentence for both cases, since either wording below would tell whether a fault
    // was there.
    if (options.hideFault) {
        return "usterki skasowane";
    }
    if (step.faultBefore() == FaultKind::NoFault) {
        return "usterki skasowane (żadna nie działała)";
    }
    return "usterka " + faultText(step.faultBefore()) + " usunięta";
}

std::string outlineStep(const TraceStep& step) {
    // The step carries an indicator, so its relay and station are looked up from it.
    const IndicatorRelay source = relayOfIndicator(step.indicator());
    const std::string name = relayName(source.relay, source.station);
    return step.after ? "wskaźnik " + name + " obwiedziony na czerwono (usterka " + faultText(step.fault()) + ")"
                      : "czerwona obwódka wskaźnika " + name + " zdjęta";
}

// One step as a line; an empty line is left out. `entry` asks for the short form of the one-line entry.
std::string stepText(const TraceStep& step, NarrationOptions options, bool entry) {
    const bool hide = options.hideFault;
    // Kinds that would betray the fault by being told at all are silenced here; the others get the
    // options and adapt their wording. A new kind has to settle both hideFault and the short form.
    switch (step.kind) {
        case StepKind::FaultArmed: return hide ? "" : faultArmed(step, entry);
        case StepKind::FaultTakenOut:
            // Taking out NoFault ends nothing, so even the long form is silent.
            if (hide || step.faultBefore() == FaultKind::NoFault) {
                return "";
            }
            return "usterka " + faultText(step.faultBefore()) + " przestaje działać do końca tej sekwencji";
        case StepKind::FaultChosen: return faultChosen(step, options, entry);
        case StepKind::FaultsCleared: return faultsCleared(step, options);
        case StepKind::BasicState:
            if (entry) {
                return "obie stacje w stanie zasadniczym";
            }
            // The clause about faults is withheld when one is hidden: DeskController::finish()
            // chooses the hidden fault again after "St. neutralny", and the trainee is not to
            // learn of it.
            return hide ? "wszystkie przekaźniki obu stacji w stanie zasadniczym"
                        : "wszystkie przekaźniki obu stacji w stanie zasadniczym, żadna usterka nie działa";
        case StepKind::Outline:
            if (hide || entry) {
                return "";
            }
            return outlineStep(step);
        case StepKind::Evaluation: return entry ? evaluationEntry(step, options) : evaluationStep(step, options);
        case StepKind::RelaySet:
            if (entry && !step.changed()) {
                return "";
            }
            return relaySet(step, entry);
        case StepKind::LampSet: return entry ? lampEntry(step) : lampStep(step);
        case StepKind::ToggleSet:
            if (entry && !step.changed()) {
                return "";
            }
            return "klawisz " + std::string(toggleText(step.toggle())) + (step.after ? " wciśnięty" : " zwolniony");
        case StepKind::HintSet: return entry ? "" : hintStep(step);
        case StepKind::TrainArrowSet:
            if (entry && !step.changed()) {
                return "";
            }
            return step.after ? "pociąg wyjechał na szlak" : "strzałka pociągu ukryta";
        case StepKind::Guard:
        case StepKind::GuardLamp: return entry ? guardEntry(step) : "warunek niespełniony: " + guardCondition(step);
        case StepKind::ReturnStarted:
            // Told in both forms and with the fault hidden too, as it names just the station whose
            // sequence starts.
            return std::string("zwrot blokady: sekwencja stacji ") + stationLetter(step.station);
    }
    return "";
}

}  // namespace

std::string actionTitle(const ActionRecord& record) {
    const auto toggle = [&](ToggleKey key) {
        // Read from the panel after the action, so the title gives the position the key was left
        // in: "C (wciśnięty)" once semc is down.
        return std::string(toggleText(key)) + (record.panelAfter.down(key) ? " (wciśnięty)" : " (zwolniony)");
    };
    if (faultRowOf(record.action)) {
        return "Przerwa w obwodzie przekaźnika";  // a row goes by the selector it belongs to
    }
    switch (record.action) {
        case UserAction::sema: return toggle(ToggleKey::sema);
        case UserAction::semc: return toggle(ToggleKey::semc);
        case UserAction::eonc: return toggle(ToggleKey::eonc);
        default: return actionLabel(record.action);
    }
}

std::string entryText(const ActionRecord& record, NarrationOptions options) {
    std::string parts;
    for (const TraceStep& step : record.trace) {
        std::string part = stepText(step, options, true);
        if (part.empty()) {
            continue;
        }
        // The separator goes in front of each part but the first, so steps that are skipped leave
        // no stray "; ".
        parts += parts.empty() ? "" : "; ";
        parts += part;
    }
    // Also reached when the trace has steps but none of them is told, for example relays that all
    // kept their state.
    if (parts.empty()) {
        // Depends on the declared order of UserAction: with nothing to tell, actions from Button1
        // on are called inactive keys and earlier ones "bez zmian". Reordering the enum changes
        // this text.
        const bool disabled = record.action >= UserAction::Button1;
        parts = disabled ? "klawisz nieczynny" : "bez zmian";
    }
    return actionTitle(record) + ": " + parts;
}

// The result may be empty for a step that is not told; the caller has to check for that.
std::string stepLine(const TraceStep& step, NarrationOptions options) { return stepText(step, options, false); }

std::vector<std::string> stepTexts(const ActionRecord& record, NarrationOptions options) {
    std::vector<std::string> lines;
    for (const TraceStep& step : record.trace) {
        std::string line = stepText(step, options, false);
        // Lines do not match trace positions one to one: if the second of three steps is not told,
        // the third becomes lines[1].
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace torvane
