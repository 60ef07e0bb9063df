// What a screen reader user hears after each action and when asking for the whole desk: the Polish
// sentences built from the desk before and after, for the normal run, a fault and the resets.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "access/desk_shortcuts.h"
#include "access/spoken_desk.h"
#include "desk_script.h"

namespace {

using namespace torvane;

// ChangeSummary keeps one snapshot while the same simulator plays on, so a snapshot has to hold
// values of its own: one that followed the live model would make before and after equal.
DeskSnapshot snapshotOf(const Simulator& sim) { return {sim.model(), sim.panel()}; }

// Both press fields are scripts for playDeskScript, names separated by blanks. A signal key named
// twice is pressed and then released: "A A" leaves it up.
struct SpokenStep {
    const char* name;
    const char* before;  // presses that lead to the state the step starts from
    const char* step;    // the presses whose change is spoken
    const char* summary;
};

class ChangeSummary : public testing::TestWithParam<SpokenStep> {};

// Plays `before`, takes a snapshot, plays `step` on the same simulator and compares the sentence
// for the two states. A script that does not return an empty string ends the test at once, since
// the sentence would then describe a desk the row does not mean.
TEST_P(ChangeSummary, SaysWhatTheStepChanged) {
    const SpokenStep& row = GetParam();
    Simulator sim;
    sim.FormCreate();
    ASSERT_EQ(playDeskScript(sim, row.before), "");
    const DeskSnapshot before = snapshotOf(sim);
    ASSERT_EQ(playDeskScript(sim, row.step), "");
    EXPECT_EQ(changeSummary(before, snapshotOf(sim)), row.summary);
}

// Each row runs on a new simulator, so it repeats the presses of the steps before it instead of
// relying on the row above. The sentence is compared whole: the order of lamps and relays, the
// capital letters and the full stops count too. With an empty `before` the step starts from the
// desk as FormCreate leaves it.
const SpokenStep spokenSteps[] = {
    {"WblA", "", "WblA", "Wyjazd A miga na biało, Przyjazd B miga na biało. Wzbudzone: Wbl A, Nc A, Ic B."},
    {"PozB", "WblA", "PozB",
     "Wyjazd A świeci na biało, Przyjazd B świeci na biało. Wzbudzone: Op A, Pwl A, Lzs B. "
     "Odwzbudzone: Wbl A, Nc A, Dp B, Ic B."},
    {"SignalADown", "WblA PozB", "A",
     "Przycisk A wciśnięty. Pociąg w drodze z A do B. Pwl A świeci na czerwono, Przyjazd B miga na czerwono, "
     "lampa czerwona semafora A zgaszona, lampa zielona semafora A świeci na zielono. Wzbudzone: Pwy B. "
     "Odwzbudzone: Pwl A."},
    {"SignalAUp", "WblA PozB A", "A",
     "Przycisk A zwolniony. Wyjazd A świeci na czerwono, Przyjazd B świeci na czerwono, lampa czerwona semafora A "
     "świeci na czerwono, lampa zielona semafora A zgaszona. Odwzbudzone: Lzs B, Pwy B."},
    {"dPoA", "WblA PozB", "dPoA",
     "Wyjazd A świeci na czerwono, Pwl A świeci na czerwono, Przyjazd B świeci na czerwono. Odwzbudzone: Pwl A, Lzs "
     "B."},
    {"SignalCDown", "WblA PozB A A", "C",
     "Przycisk C wciśnięty. Lampa czerwona semafora C zgaszona, lampa zielona semafora C świeci na zielono."},
    {"ZpgDown", "WblA PozB A A C", "ZPG",
     "Przycisk C zwolniony. ZPG C wciśnięty. Lampa czerwona semafora C świeci na czerwono, lampa zielona semafora C "
     "zgaszona. Wzbudzone: W B."},
    {"ZpgUp", "WblA PozB A A C ZPG", "ZPG",
     "ZPG C zwolniony. Lampa szlaku przy stacji B świeci na biało. Wzbudzone: Z B."},
    {"dKoC", "WblA PozB A A C ZPG ZPG", "dKoC", "dKoC B świeci na biało. Wzbudzone: dKo B."},
    {"KoC", "WblA PozB A A C ZPG ZPG", "KoC",
     "Wyjazd A zgaszona, Pwl A zgaszona, Przyjazd B zgaszona, lampa szlaku przy stacji B zgaszona. Wzbudzone: Dp B. "
     "Odwzbudzone: Op A, W B, Z B."},
    {"WblB", "", "WblB", "Przyjazd A miga na biało, Wyjazd B miga na biało. Wzbudzone: Ic A, Wbl B, Nc B."},
    {"NothingToDo", "", "KoC", "Bez zmian."},
    {"ChooseOp", "", "rg7", "Wybrana usterka: Op."},
    {"ChooseNone", "rg7", "rg0", "Bez usterki."},
    {"OpFaultInForce", "rg7 WblA", "PozB",
     "Przerwa w obwodzie Op stacji A. Wzbudzone: Pwl A, Poz B, Lzs B. Odwzbudzone: Wbl A, Dp B."},
    {"FaultRemoved", "rg7 WblA PozB", "kasuj", "Koniec przerwy w obwodzie Op stacji A. Bez usterki."},
    {"Neutral", "rg7 WblA PozB", "neutral",
     "Koniec przerwy w obwodzie Op stacji A. Wyjazd A zgaszona, Przyjazd B zgaszona. Wzbudzone: Dp B. "
     "Odwzbudzone: Nc A, Pwl A, Poz B, Ic B, Lzs B. Bez usterki."},
};

// The row's name becomes the end of the test's name, as in
// NormalRunAndFaults/ChangeSummary.SaysWhatTheStepChanged/PozB, so GoogleTest needs it unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(NormalRunAndFaults, ChangeSummary, testing::ValuesIn(spokenSteps),
                         [](const testing::TestParamInfo<SpokenStep>& info) { return std::string(info.param.name); });

struct WholeDesk {
    const char* name;
    const char* presses;
    const char* said;
};

class WholeState : public testing::TestWithParam<WholeDesk> {};

// Needs one snapshot only: the text depends on where the desk stands after the presses, not on
// what the last press changed.
TEST_P(WholeState, SaysRelaysLampsKeysAndFault) {
    Simulator sim;
    sim.FormCreate();
    ASSERT_EQ(playDeskScript(sim, GetParam().presses), "");
    EXPECT_EQ(wholeState(snapshotOf(sim)), GetParam().said);
}

// The pressed keys and the train are named only when there are some: Basic has neither sentence,
// TrainOnItsWay has both because its last A leaves the key down. OpFault plays the same presses as
// OpFaultInForce above, but spoken as a state. Op A is missing from its relays, and Nc A, which
// drops in the normal run once Op is up, is still energised and Wyjazd A still blinks.
const WholeDesk wholeDesks[] = {
    {"Basic", "",
     "Stacja A, wzbudzone: Dp. Stacja B, wzbudzone: Dp. Lampy: lampa czerwona semafora A świeci na czerwono, "
     "lampa czerwona semafora C świeci na czerwono, lampa czerwona semafora B świeci na czerwono, lampa czerwona "
     "semafora D świeci na czerwono. Bez usterki."},
    {"TrainOnItsWay", "WblA PozB A",
     "Stacja A, wzbudzone: Op, Dp. Stacja B, wzbudzone: Lzs, Pwy. Lampy: Wyjazd A świeci na biało, Pwl A świeci na "
     "czerwono, Przyjazd B miga na czerwono, lampa zielona semafora A świeci na zielono, lampa czerwona semafora C "
     "świeci na czerwono, lampa czerwona semafora B świeci na czerwono, lampa czerwona semafora D świeci na czerwono. "
     "Wciśnięte: Przycisk A. Pociąg w drodze z A do B. Bez usterki."},
    {"OpFault", "rg7 WblA PozB",
     "Stacja A, wzbudzone: Dp, Nc, Pwl. Stacja B, wzbudzone: Poz, Ic, Lzs. Lampy: Wyjazd A miga na biało, Przyjazd B "
     "miga na biało, lampa czerwona semafora A świeci na czerwono, lampa czerwona semafora C świeci na czerwono, lampa "
     "czerwona semafora B świeci na czerwono, lampa czerwona semafora D świeci na czerwono. Wybrana usterka: Op. "
     "Przerwa w obwodzie Op stacji A."},
};

INSTANTIATE_TEST_SUITE_P(Desks, WholeState, testing::ValuesIn(wholeDesks),
                         [](const testing::TestParamInfo<WholeDesk>& info) { return std::string(info.param.name); });

// Every key is one shortcut and every shortcut one key; the help lists them all under its heading.
TEST(DeskShortcuts, AreDistinctAndListedInTheHelp) {
    // Seeded with the two keys that are compared apart from the deskShortcuts table, so that a
    // desk shortcut taking either of them is caught as well.
    std::vector<std::string_view> keys{repeatSummaryKeys, wholeStateKeys};
    for (const DeskShortcut& shortcut : deskShortcuts) {
        // Counted before the key is added, so a shortcut does not match itself; the second of two
        // equal keys gives 1 and fails, with the key in the message.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), shortcut.keys), 0) << shortcut.keys;
        keys.push_back(shortcut.keys);
        // A plain text search in the key's name; Shift is left out of it because the desk uses it,
        // as in Shift+K below.
        EXPECT_EQ(shortcut.keys.find("Alt"), std::string_view::npos);
        EXPECT_EQ(shortcut.keys.find("Ctrl"), std::string_view::npos);
    }
    const std::vector<std::string> help = shortcutHelpLines();
    // Stops here on a shorter list, because the next two lines index the first two entries.
    ASSERT_GE(help.size(), 2U);
    EXPECT_EQ(help[0], shortcutsHeading);
    EXPECT_EQ(help[1], "");
    // Whole lines are compared, so a different dash or blank fails, but their place in the help is
    // free. The digits in the fault line agree with the script's names: 7 is Op here, and rg7
    // chooses Op in the rows above.
    EXPECT_NE(std::find(help.begin(), help.end(), "Shift+K – Ko C stacji B"), help.end());
    EXPECT_NE(std::find(help.begin(), help.end(), "U – Kasuj usterki"), help.end());
    EXPECT_NE(std::find(help.begin(), help.end(),
                        "0–9 – wybór usterki: 0 Bez usterki, 1 Wbl, 2 Nc, 3 Ic, 4 Poz, 5 Dp, 6 Pwl i Lzs, 7 Op, "
                        "8 Zwbl, 9 ZP"),
              help.end());
    EXPECT_NE(std::find(help.begin(), help.end(), "R – powtarza ostatni komunikat"), help.end());
}

}  // namespace
