#pragma once

// The words for relays, their contacts and their paths, one term for one thing: the circuit diagrams,
// "Przebieg", the change marks and the spoken desk all take them from here.

#include <string_view>

#include "model/circuit.h"

namespace torvane::words {

inline constexpr std::string_view energised = "wzbudzony";
inline constexpr std::string_view released = "odwzbudzony";
inline constexpr std::string_view pickedUp = "wzbudził się";
inline constexpr std::string_view dropped = "odwzbudził się";
// A latching relay with no path deciding.
inline constexpr std::string_view keepsState = "zachowuje swój stan";

inline constexpr std::string_view frontContact = "styk czołowy";
inline constexpr std::string_view backContact = "styk tylny";

[[nodiscard]] constexpr std::string_view relayState(bool isEnergised) { return isEnergised ? energised : released; }
[[nodiscard]] constexpr std::string_view relayChange(bool nowEnergised) { return nowEnergised ? pickedUp : dropped; }

// "wzbudzenie", "podtrzymanie", "odwzbudzenie".
[[nodiscard]] constexpr std::string_view pathKind(PathKind kind) {
    switch (kind) {
        case PathKind::PickUp: return "wzbudzenie";
        case PathKind::Holding: return "podtrzymanie";
        case PathKind::Drop: return "odwzbudzenie";
    }
    return "";
}

// In the genitive: "obwodem wzbudzenia", "ścieżka odwzbudzenia".
[[nodiscard]] constexpr std::string_view pathKindGenitive(PathKind kind) {
    switch (kind) {
        case PathKind::PickUp: return "wzbudzenia";
        case PathKind::Holding: return "podtrzymania";
        case PathKind::Drop: return "odwzbudzenia";
    }
    return "";
}

}  // namespace torvane::words
