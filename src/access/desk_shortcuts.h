#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "actions/user_action.h"

namespace torvane {

// A key of the keyboard that works an element of the desk, whatever has the focus. Station A's keys
// are plain letters, station B's the same letters with Shift; the track keys are their own captions.
// No shortcut uses Alt or Ctrl, so none collides with the menus' own keyboard handling.
struct DeskShortcut {
    UserAction action;      // what the element does
    std::string_view keys;  // in the toolkit's portable notation ("W", "Shift+W")
    std::string_view what;  // what the help window says it does
};

inline constexpr std::array<DeskShortcut, 23> deskShortcuts{{
    {UserAction::bwbl1, "W", "Wbl stacji A"},
    {UserAction::Button2, "O", "oWbl stacji A"},
    {UserAction::bpoz1, "P", "Poz stacji A"},
    {UserAction::Button4, "D", "dPoA stacji A"},
    {UserAction::bwbl2, "Shift+W", "Wbl stacji B"},
    {UserAction::Button5, "Shift+O", "oWbl stacji B"},
    {UserAction::bpoz2, "Shift+P", "Poz stacji B"},
    {UserAction::Button7, "Shift+D", "dKoC stacji B"},
    {UserAction::Button6, "Shift+K", "Ko C stacji B"},
    {UserAction::sema, "A", "przycisk semafora A (ponownie: zwalnia go)"},
    {UserAction::semc, "C", "przycisk semafora C (ponownie: zwalnia go)"},
    {UserAction::eonc, "Z", "ZPG C (ponownie: zwalnia go)"},
    {UserAction::SpeedButton2, "U", "Kasuj usterki"},
    {UserAction::rg0, "0", "usterka: Bez usterki"},
    {UserAction::rg1, "1", "usterka: Wbl"},
    {UserAction::rg2, "2", "usterka: Nc"},
    {UserAction::rg3, "3", "usterka: Ic"},
    {UserAction::rg4, "4", "usterka: Poz"},
    {UserAction::rg5, "5", "usterka: Dp"},
    {UserAction::rg6, "6", "usterka: Pwl i Lzs"},
    {UserAction::rg7, "7", "usterka: Op"},
    {UserAction::rg8, "8", "usterka: Zwbl"},
    {UserAction::rg9, "9", "usterka: ZP"},
}};

// Keys of the program rather than of an element.
inline constexpr std::string_view repeatSummaryKeys = "R";
inline constexpr std::string_view wholeStateKeys = "S";

// The program's other keys, as the help window lists them after the desk's.
struct CommandKey {
    std::string_view keys;
    std::string_view what;
};
inline constexpr std::array<CommandKey, 7> commandKeys{{
    {"F1", "otwiera okno „Opis programu”"},
    {"R", "powtarza ostatni komunikat"},
    {"S", "mówi stan całej blokady: wzbudzone przekaźniki, świecące lampy, usterkę"},
    {"Tab", "przechodzi do następnego przycisku pulpitu i do wyboru usterki"},
    {"F10", "otwiera menu (strzałki, Enter, Escape)"},
    {"Shift+F10", "otwiera menu podręczne „St. neutralny” (także klawisz menu)"},
    {"Escape", "zamyka okno „Opis programu” i okna z menu NAUKA"},
}};

// The help window's section on the keyboard: its heading, then one line per key ("W – Wbl stacji A").
inline constexpr std::string_view shortcutsHeading = "KLAWIATURA";
[[nodiscard]] std::vector<std::string> shortcutHelpLines();

}  // namespace torvane
