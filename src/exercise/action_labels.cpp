/*
 * Gives the Polish wording of a user action: its label and where the desk offers it. Both
 * functions first ask faultRowOf whether the action picks a row of the fault selector, and if so
 * build the text from the fault's name. Other actions are looked up in one table by their enum
 * number, so the table must keep the order of UserAction.
 */
#include "exercise/action_labels.h"

#include <array>
#include <string_view>

#include "model/fault_kind.h"

namespace torvane {

namespace {

// Both views point at string literals, which live as long as the program, so the table owns no
// text.
struct Words {
    std::string_view label;
    std::string_view place;
};

// In the order of UserAction; the rows of the fault selector are worded apart.
constexpr std::array<Words, userActionCount> words{{
    {"Wbl (stacja A)", "klawisz „Wbl” na pulpicie stacji A"},
    {"Wbl (stacja B)", "klawisz „Wbl” na pulpicie stacji B"},
    {"Poz (stacja A)", "klawisz „Poz” na pulpicie stacji A"},
    {"Poz (stacja B)", "klawisz „Poz” na pulpicie stacji B"},
    {"oWbl (stacja A)", "klawisz „oWbl” na pulpicie stacji A"},
    {"oWbl (stacja B)", "klawisz „oWbl” na pulpicie stacji B"},
    {"dPoA", "klawisz „dPoA” na pulpicie stacji A"},
    {"Ko C", "klawisz „Ko C” na pulpicie stacji B"},
    {"dKoC", "klawisz „dKoC” na pulpicie stacji B"},
    {"semafor A", "klawisz semafora A na schemacie"},
    {"semafor C", "klawisz semafora C na schemacie"},
    {"ZPG C", "klawisz „ZPG C” na szlaku"},
    {"Kasuj usterki", "przycisk „Kasuj usterki”"},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {"St. neutralny", "menu „USTAW” > „St. neutralny”"},
    {"Ko B", "klawisz „Ko B” na pulpicie stacji A (nieczynny)"},
    {"dKoB", "klawisz „dKoB” na pulpicie stacji A (nieczynny)"},
    {"dPoD", "klawisz „dPoD” na pulpicie stacji B (nieczynny)"},
    {"semafor B", "klawisz semafora B na schemacie (nieczynny)"},
    {"semafor D", "klawisz semafora D na schemacie (nieczynny)"},
}};

std::string rowText(int row) { return std::string(faultName(faultAtRow(row))); }

}  // namespace

// The row test has to come first: entries 13 to 22 of the table are blank, and looking one up
// would give an empty label. Entry 23, right after them, is "St. neutralny".
std::string actionLabel(UserAction action) {
    if (const std::optional<int> row = faultRowOf(action)) {
        return "usterka: " + rowText(*row);
    }
    return std::string(words[static_cast<std::size_t>(action)].label);
}

std::string actionPlace(UserAction action) {
    if (const std::optional<int> row = faultRowOf(action)) {
        return "wiersz „" + rowText(*row) + "” w polu „Przerwa w obwodzie przekaźnika”";
    }
    // The number is used as an index with no range check, so the action must be a real one, below
    // userActionCount.
    return std::string(words[static_cast<std::size_t>(action)].place);
}

}  // namespace torvane
