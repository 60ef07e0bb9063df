#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// A key of the keyboard that works an element of the desk, whatever has the focus. Station A's keys
// are plain letters, station B's the same letters with Shift; the track keys are their own captions.
// No shortcut uses Alt or Ctrl, so none collides with the menus' own keyboard handling.
struct DeskShortcut {
    std::string_view element;  // the element's name in the window
    std::string_view keys;     // in the toolkit's portable notation ("W", "Shift+W")
    std::string_view what;     // what the help window says it does
};

inline constexpr std::array<DeskShortcut, 23> deskShortcuts{{
    {"bwbl1", "W", "Wbl stacji A"},
    {"Button2", "O", "oWbl stacji A"},
    {"bpoz1", "P", "Poz stacji A"},
    {"Button4", "D", "dPoA stacji A"},
    {"bwbl2", "Shift+W", "Wbl stacji B"},
    {"Button5", "Shift+O", "oWbl stacji B"},
    {"bpoz2", "Shift+P", "Poz stacji B"},
    {"Button7", "Shift+D", "dKoC stacji B"},
    {"Button6", "Shift+K", "Ko C stacji B"},
    {"sema", "A", "przycisk semafora A (ponownie: zwalnia go)"},
    {"semc", "C", "przycisk semafora C (ponownie: zwalnia go)"},
    {"eonc", "Z", "ZPG C (ponownie: zwalnia go)"},
    {"SpeedButton2", "U", "Kasuj usterki"},
    {"rg0", "0", "usterka: Bez usterki"},
    {"rg1", "1", "usterka: Wbl"},
    {"rg2", "2", "usterka: Nc"},
    {"rg3", "3", "usterka: Ic"},
    {"rg4", "4", "usterka: Poz"},
    {"rg5", "5", "usterka: Dp"},
    {"rg6", "6", "usterka: Pwl i Lzs"},
    {"rg7", "7", "usterka: Op"},
    {"rg8", "8", "usterka: Zwbl"},
    {"rg9", "9", "usterka: ZP"},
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
