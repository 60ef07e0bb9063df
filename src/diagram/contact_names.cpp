/*
 * Turns a contact's subject and station into the Polish words drawn beside it, shown in its tip
 * and used in sentences about relays. One table supplies a short name and a genitive for each
 * relay, and it is consulted when the subject is a relay; the two keys are answered before that,
 * so their relay argument is never read. The label and the description both get the station from
 * stationOf, out of the contact's owner and the evaluated station.
 */
#include "diagram/contact_names.h"

#include "panel/relay_words.h"

namespace torvane::diagram {
namespace {

// What a relay-record flag is on the desk, in the genitive for "styk ... stacji A".
struct FlagName {
    const char* shortName;  // drawn by the contact
    const char* genitive;   // "styk czołowy <genitive> stacji A"
};

// Both forms point to string literals, so they stay valid after the return. A value that matches
// no case falls through the switch and reads "?".
FlagName flagName(RelayField relay) {
    switch (relay) {
        case RelayField::oWblKey: return {"przycisk oWbl", "przycisku oWbl"};
        case RelayField::spareRelay: return {"rezerwowy", "przekaźnika rezerwowego"};
        case RelayField::dKo: return {"dKo", "przekaźnika dKo"};
        case RelayField::exitSignal: return {"semafor", "semafora wyjazdowego"};
        case RelayField::Pwy: return {"Pwy", "przekaźnika Pwy"};
        case RelayField::exitSignalRepeat: return {"powt. semafora", "powtarzacza semafora wyjazdowego"};
        case RelayField::Op: return {"Op", "przekaźnika Op"};
        case RelayField::Dp: return {"Dp", "przekaźnika Dp"};
        case RelayField::Poz: return {"Poz", "przekaźnika Poz"};
        case RelayField::Wbl: return {"Wbl", "przekaźnika Wbl"};
        case RelayField::Zwbl: return {"Zwbl", "przekaźnika Zwbl"};
        case RelayField::Nc: return {"Nc", "przekaźnika Nc"};
        case RelayField::Ic: return {"Ic", "przekaźnika Ic"};
        case RelayField::Pwl: return {"Pwl", "przekaźnika Pwl"};
        case RelayField::Zp: return {"Zp", "przekaźnika Zp"};
        case RelayField::Lzs: return {"Lzs", "przekaźnika Lzs"};
        case RelayField::W: return {"W", "przekaźnika W"};
        case RelayField::Z: return {"Z", "przekaźnika Z"};
    }
    return {"?", "?"};
}

}  // namespace

std::string subjectName(ContactSubject subject, RelayField relay) {
    switch (subject) {
        case ContactSubject::WblKey: return "przycisk Wbl";
        case ContactSubject::PozKey: return "przycisk Poz";
        case ContactSubject::Relay: break;
    }
    return flagName(relay).shortName;
}

// `evaluated` settles whose relay this is, while `home` decides just whether the letter is shown,
// so the two arguments must not be swapped.
std::string contactLabel(const Contact& contact, Station evaluated, Station home) {
    std::string label = subjectName(contact.subject, contact.relay);
    const Station station = stationOf(contact.owner, evaluated);
    if (station != home) {
        label += ' ';
        label += stationLetter(station);
    }
    return label;
}

std::string contactDescription(const Contact& contact, Station evaluated, bool closed) {
    // A key's contacts are named as a relay's: closed while pressed is a front contact.
    std::string text(contact.front ? words::frontContact : words::backContact);
    text += ' ';
    // `front` names the kind of contact and `closed` its state, so a closed back contact keeps the
    // back contact's name and ends in "zamknięty".
    text += subjectGenitive(contact.subject, contact.relay);
    text += " stacji ";
    text += stationLetter(stationOf(contact.owner, evaluated));
    text += closed ? ": zamknięty" : ": otwarty";
    return text;
}

std::string subjectGenitive(ContactSubject subject, RelayField relay) {
    switch (subject) {
        case ContactSubject::WblKey: return "przycisku Wbl";
        case ContactSubject::PozKey: return "przycisku Poz";
        case ContactSubject::Relay: break;
    }
    return flagName(relay).genitive;
}

// Adds the letter for either station, unlike contactLabel, and uses the short name because the
// sentences put "Przekaźnik" before it.
std::string relayWithStation(RelayField relay, Station station) {
    std::string text = flagName(relay).shortName;
    text += " stacji ";
    text += stationLetter(station);
    return text;
}

}  // namespace torvane::diagram
