/*
 * Lets code pick a relay of a station's record by value instead of by member name. The
 * enumerator's number is the link: it indexes both the name table and the table of member
 * pointers, and the accessors go through these. All three lists must therefore keep the order of
 * StationRelays; the assertions catch a wrong count, but not two swapped entries.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/block_model.h"

namespace torvane {

// The fields of a station's relay record, in storage order (StationRelays declares them in this order).
enum class RelayField : std::uint8_t {
    oWblKey,
    spareRelay,
    dKo,
    exitSignal,
    Pwy,
    exitSignalRepeat,
    Op,
    Dp,
    Poz,
    Wbl,
    Zwbl,
    Nc,
    Ic,
    Pwl,
    Zp,
    Lzs,
    W,
    Z,
};
inline constexpr std::size_t relayFieldCount = 18;
static_assert(static_cast<std::size_t>(RelayField::Z) + 1 == relayFieldCount);

// Indexed by the enumerator's number: Op is 6, so its name here and its member below stand
// seventh.
inline constexpr std::array<std::string_view, relayFieldCount> relayFieldNames{
    "oWblKey", "spareRelay", "dKo", "exitSignal", "Pwy",  "exitSignalRepeat",
    "Op",      "Dp",         "Poz", "Wbl",        "Zwbl", "Nc",
    "Ic",      "Pwl",        "Zp",  "Lzs",        "W",    "Z",
};
static_assert(!relayFieldNames.back().empty(), "a name is missing: the array fills the rest with empty names");

// The record's member for each field, in the same order.
inline constexpr std::array<bool StationRelays::*, relayFieldCount> relayFieldMembers{
    &StationRelays::oWblKey,    &StationRelays::spareRelay, &StationRelays::dKo,
    &StationRelays::exitSignal, &StationRelays::Pwy,        &StationRelays::exitSignalRepeat,
    &StationRelays::Op,         &StationRelays::Dp,         &StationRelays::Poz,
    &StationRelays::Wbl,        &StationRelays::Zwbl,       &StationRelays::Nc,
    &StationRelays::Ic,         &StationRelays::Pwl,        &StationRelays::Zp,
    &StationRelays::Lzs,        &StationRelays::W,          &StationRelays::Z,
};
// Works because the record holds one bool per field and no padding, so its size gives its field
// count; a bool added there without an entry here stops the build.
static_assert(sizeof(StationRelays) == relayFieldCount * sizeof(bool), "a field of StationRelays is missing here");

[[nodiscard]] constexpr std::string_view relayFieldName(RelayField field) {
    return relayFieldNames[static_cast<std::size_t>(field)];
}

[[nodiscard]] constexpr bool relayState(const StationRelays& relays, RelayField field) {
    return relays.*relayFieldMembers[static_cast<std::size_t>(field)];
}

// The reference points into the caller's record, so a write through it changes that record.
[[nodiscard]] constexpr bool& relayRef(StationRelays& relays, RelayField field) {
    return relays.*relayFieldMembers[static_cast<std::size_t>(field)];
}

}  // namespace torvane
