// The "Przebieg" texts and the change marks, from records that a DeskSession made.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "teaching/change_marks.h"
#include "teaching/desk_session.h"
#include "teaching/narration.h"

namespace {

using namespace torvane;

// A started session with these steps (element names, as replay files give them) performed.
DeskSession sessionAfter(std::string_view steps) {
    DeskSession session;
    session.FormCreate();
    // Extraction skips blanks of any length, so a leading or doubled blank adds no step, and an
    // empty string gives a session that has only been started.
    std::istringstream words{std::string(steps)};
    for (std::string word; words >> word;) {
        const std::optional<UserAction> action = actionForStep(word);
        // A word without an action fails the test but does not end it, because ASSERT_TRUE cannot
        // be used in a function that returns a value. The check below then skips the word, as an
        // empty optional must not be dereferenced.
        EXPECT_TRUE(action.has_value()) << word;
        if (action) {
            session.perform(*action);
        }
    }
    return session;
}

// Needs at least one performed action, since back() on an empty history is undefined. The result
// refers into the session's history, so callers keep the session in a named variable for as long
// as they read the record.
const ActionRecord& last(const DeskSession& session) { return session.history().back(); }

TEST(DeskSessionTest, EachRecordCarriesTheTraceOfItsOwnAction) {
    DeskSession session = sessionAfter("bwbl1 bpoz2");
    // Asserted rather than expected, because the lines below index both records and would read
    // past the end if one were missing.
    ASSERT_EQ(session.history().size(), 2u);
    EXPECT_EQ(session.history()[0].trace.size(), 5u);  // arm, Wbl, Nc, Ic, hint
    // Step 0 of the second record arms the fault, so step 1 is the first circuit that the second
    // press evaluates. Had the trace run on from the first press, index 1 would still hold Wbl.
    EXPECT_EQ(session.history()[1].trace[1].circuit(), CircuitId::Poz);
    EXPECT_EQ(session.simulator().recordingInto(), nullptr);  // only while an action runs
}

// One row of the entry table. Each row is played in its own new session, so rows do not influence
// one another and may be reordered or removed freely.
struct EntryCase {
    const char* before;  // steps played first
    const char* step;    // the action whose entry is read
    const char* entry;
    // Null means that hiding the fault changes nothing, so the plain entry is expected both times.
    const char* hidden;  // the entry with the fault hidden
};

// An entry sums up one action in the order in which things happened, so a relay that picks up and
// drops again is listed twice, as Poz B is in the second case. A relay that keeps its state is
// listed only where the fault broke its own circuit: with rg2, Wbl at A reports Nc A as staying
// released but leaves out Ic B, which merely finds its circuit open. Hints are left out too; they
// belong to the step texts.
TEST(NarrationTest, EntryTexts) {
    const EntryCase cases[] = {
        {"", "bwbl1", "Wbl (stacja A): Wbl A wzbudzony przez przycisk Wbl; Nc A wzbudzony; Ic B wzbudzony",
         "Wbl (stacja A): Wbl A wzbudzony; Nc A wzbudzony; Ic B wzbudzony"},
        {"bwbl1", "bpoz2",
         "Poz (stacja B): Poz B wzbudzony przez przycisk Poz; Dp B odwzbudzony; Lzs B wzbudzony; Pwl A wzbudzony; "
         "Op A wzbudzony; Nc A odwzbudzony; Wbl A odwzbudzony; Ic B odwzbudzony; Poz B odwzbudzony",
         "Poz (stacja B): Poz B wzbudzony; Dp B odwzbudzony; Lzs B wzbudzony; Pwl A wzbudzony; Op A wzbudzony; Nc A "
         "odwzbudzony; Wbl A odwzbudzony; Ic B odwzbudzony; Poz B odwzbudzony"},
        {"", "Button6", "Ko C: bez skutku, bo przekaźnik W stacji B jest odwzbudzony", nullptr},
        {"bwbl1 bpoz2 sema sema semc eonc", "Button6", "Ko C: bez skutku, bo przekaźnik Z stacji B jest odwzbudzony",
         nullptr},
        {"bwbl1 bpoz2", "sema",
         "A (wciśnięty): Pwl A odwzbudzony; semafor A: sygnał zezwalający; Pwy B wzbudzony; pociąg wyjechał na szlak",
         nullptr},
        {"", "sema", "A (wciśnięty): bez skutku, bo przekaźnik Pwl stacji A jest odwzbudzony", nullptr},
        {"", "eonc", "ZPG C (wciśnięty): bez skutku, bo semafor C nie wskazuje sygnału zezwalającego", nullptr},
        {"bwbl1 bpoz2 sema sema semc", "eonc",
         "ZPG C (wciśnięty): W B wzbudzony; semafor C: sygnał „stój”; klawisz C zwolniony", nullptr},
        {"", "Button1", "Ko B: klawisz nieczynny", nullptr},
        {"", "bpoz1", "Poz (stacja A): bez skutku, bo przekaźnik Ic stacji A jest odwzbudzony", nullptr},
        {"", "bwbl2", "Wbl (stacja B): Wbl B wzbudzony przez przycisk Wbl; Nc B wzbudzony; Ic A wzbudzony",
         "Wbl (stacja B): Wbl B wzbudzony; Nc B wzbudzony; Ic A wzbudzony"},
        // The fault row and the resets: with the fault hidden, not even whether the choice changed.
        {"", "rg2", "Przerwa w obwodzie przekaźnika: wybrano „Nc”", "Przerwa w obwodzie przekaźnika: bez zmian"},
        {"rg2", "rg2", "Przerwa w obwodzie przekaźnika: bez zmian", "Przerwa w obwodzie przekaźnika: bez zmian"},
        {"rg7 bwbl1 bpoz2", "SpeedButton2", "Kasuj usterki: wybrano „Bez usterki”; usterka Op usunięta",
         "Kasuj usterki: usterki skasowane"},
        {"bwbl1", "Stneutralny1",
         "St. neutralny: usterki skasowane (żadna nie działała); obie stacje w stanie zasadniczym",
         "St. neutralny: usterki skasowane; obie stacje w stanie zasadniczym"},
        // Broken circuits: named, or told by what their relays did, as any other.
        {"rg2", "bwbl1",
         "Wbl (stacja A): działa usterka Nc; Wbl A wzbudzony przez przycisk Wbl; Nc A pozostaje odwzbudzony: przerwa w "
         "obwodzie (usterka Nc)",
         "Wbl (stacja A): Wbl A wzbudzony"},
        {"bwbl1 rg7", "bpoz2",
         "Poz (stacja B): działa usterka Op; Poz B wzbudzony przez przycisk Poz; Dp B odwzbudzony; Lzs B wzbudzony; "
         "Pwl A wzbudzony; Op A zachowuje swój stan, odwzbudzony (usterka Op); Wbl A odwzbudzony",
         "Poz (stacja B): Poz B wzbudzony; Dp B odwzbudzony; Lzs B wzbudzony; Pwl A wzbudzony; Wbl A odwzbudzony"},
        {"rg5 bwbl1", "bpoz2",
         "Poz (stacja B): działa usterka Dp; Poz B wzbudzony przez przycisk Poz; Dp B zachowuje swój stan, "
         "wzbudzony (usterka Dp)",
         "Poz (stacja B): Poz B wzbudzony"},
        {"rg6 bwbl1", "bpoz2",
         "Poz (stacja B): działa usterka Pwl i Lzs; Poz B wzbudzony przez przycisk Poz; Dp B odwzbudzony; Lzs B "
         "pozostaje odwzbudzony: przerwa w obwodzie (usterka Pwl i Lzs); Pwl A pozostaje odwzbudzony: przerwa w "
         "obwodzie (usterka Pwl i "
         "Lzs)",
         "Poz (stacja B): Poz B wzbudzony; Dp B odwzbudzony"},
        // A guard-ended press that brought a fault into force.
        {"rg7", "bpoz2", "Poz (stacja B): działa usterka Op; bez skutku, bo przekaźnik Ic stacji B jest odwzbudzony",
         "Poz (stacja B): bez skutku, bo przekaźnik Ic stacji B jest odwzbudzony"},
        // Station B's return arms the Nc fault for B's Nc alone, then takes it out of force.
        {"bwbl1 bpoz2 Button2 rg2", "Button5",
         "oWbl (stacja B): zwrot blokady: sekwencja stacji B; Zwbl B wzbudzony przez przycisk oWbl; Lzs B odwzbudzony; "
         "Pwl A odwzbudzony; Nc A odwzbudzony; Ic B odwzbudzony; działa usterka Nc; Nc B pozostaje odwzbudzony: "
         "przerwa w "
         "obwodzie (usterka Nc); usterka Nc przestaje działać do końca tej sekwencji; Zwbl B odwzbudzony",
         "oWbl (stacja B): zwrot blokady: sekwencja stacji B; Zwbl B wzbudzony; Lzs B odwzbudzony; Pwl A odwzbudzony; "
         "Nc A odwzbudzony; Ic B odwzbudzony; Zwbl B odwzbudzony"},
    };
    for (const EntryCase& c : cases) {
        // The added blank separates the two parts and does no harm when nothing is played before.
        // Only the last record is read, so the earlier steps serve purely to set up the relays.
        const DeskSession session = sessionAfter(std::string(c.before) + " " + c.step);
        EXPECT_EQ(entryText(last(session)), c.entry) << c.before << " | " << c.step;
        // The same record is rendered twice, so hiding is a matter of wording alone: the action is
        // not played again and the recorded trace still holds the fault.
        EXPECT_EQ(entryText(last(session), {.hideFault = true}), c.hidden != nullptr ? c.hidden : c.entry)
            << c.before << " | " << c.step;
    }
}

// One row of the step table. The lines follow the trace one to one, including steps that set a
// relay or lamp to the state it already has, which read "pozostaje". An empty hidden list asks for
// a derived one, so a row cannot use it to demand that no text at all remains.
struct StepsCase {
    const char* before;
    const char* step;
    std::vector<std::string> lines;
    std::vector<std::string> hidden;  // empty: the lines without the fault in force and without any path
};

// With the fault hidden nothing says which path conducted (it would set a broken circuit apart), nor
// that no fault is in force.
std::vector<std::string> hiddenForm(std::vector<std::string> lines) {
    // Removes each line equal to this text, not just the first: the return sequence of station B
    // arms twice and so has it twice.
    std::erase(lines, "żadna usterka nie działa");
    for (std::string& line : lines) {
        // Each marker starts the part of a line that tells about the path. "Nc A wzbudzony obwodem
        // wzbudzenia przez styk Wbl A" is cut at " obwodem " and leaves "Nc A wzbudzony". Lines
        // marked "(ustawiony bezpośrednio)" hold none of the markers and stay whole.
        for (const std::string_view path : {" obwodem ", ": obwód otwarty", ": żaden obwód"}) {
            if (const std::size_t at = line.find(path); at != std::string::npos) {
                // A note that the circuit belongs to the other station follows the path and must
                // survive the cut: "Zp A odwzbudzony: obwód otwarty (obwód Zp stacji B)" becomes
                // "Zp A odwzbudzony (obwód Zp stacji B)". Without such a note the line ends at the
                // cut.
                const std::size_t foreign = line.find(" (obwód ", at + 1);
                line.replace(at, std::string::npos, foreign == std::string::npos ? "" : line.substr(foreign));
            }
        }
    }
    return lines;
}

TEST(NarrationTest, StepTexts) {
    // The first two rows spell out their hidden lists. For the first it equals what hiddenForm
    // gives, which ties that helper to a written example. The second has a fault in force, and
    // hiddenForm cannot derive its list: the armed fault and the red outline lose their lines, and
    // Nc A, broken by the fault, must read just like Ic B, whose circuit is only open.
    const StepsCase cases[] = {
        {"",
         "bwbl1",
         {"żadna usterka nie działa", "Wbl A wzbudzony obwodem wzbudzenia przez przycisk Wbl",
          "Nc A wzbudzony obwodem wzbudzenia przez styk Wbl A", "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A",
          "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"},
         {"Wbl A wzbudzony", "Nc A wzbudzony", "Ic B wzbudzony", "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"}},
        {"rg2",
         "bwbl1",
         {"działa usterka Nc", "Wbl A wzbudzony obwodem wzbudzenia przez przycisk Wbl",
          "wskaźnik Nc A obwiedziony na czerwono (usterka Nc)",
          "Nc A pozostaje odwzbudzony: przerwa w obwodzie (usterka Nc)", "Ic B pozostaje odwzbudzony: obwód otwarty",
          "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"},
         {"Wbl A wzbudzony", "Nc A pozostaje odwzbudzony", "Ic B pozostaje odwzbudzony",
          "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"}},
        {"bwbl1 bpoz2 sema sema semc eonc eonc Button7",
         "Button6",
         {"żadna usterka nie działa",
          "Zwbl B wzbudzony obwodem wzbudzenia przez styk Z B",
          "Nc B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "W B odwzbudzony (ustawiony bezpośrednio)",
          "Z B odwzbudzony (ustawiony bezpośrednio)",
          "dKo B odwzbudzony (ustawiony bezpośrednio)",
          "lampka przy ZPG C zgaszona",
          "lampka przy dKoC zgaszona",
          "Ic A wzbudzony obwodem wzbudzenia przez styk Nc B",
          "Zp A wzbudzony obwodem wzbudzenia przez styk Ic A",
          "Op A odwzbudzony obwodem odwzbudzenia przez styk Zp A",
          "Nc B odwzbudzony (ustawiony bezpośrednio)",
          "Ic A odwzbudzony: obwód otwarty",
          "Nc A wzbudzony obwodem wzbudzenia przez styk Zp A",
          "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A",
          "Dp B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "W B pozostaje odwzbudzony (ustawiony bezpośrednio)",
          "Z B pozostaje odwzbudzony (ustawiony bezpośrednio)",
          "dKo B pozostaje odwzbudzony (ustawiony bezpośrednio)",
          "lampka przy ZPG C pozostaje zgaszona",
          "Zwbl B odwzbudzony: obwód otwarty",
          "Zp A odwzbudzony: obwód otwarty (obwód Zp stacji B)",
          "Nc A odwzbudzony (ustawiony bezpośrednio)",
          "Ic B odwzbudzony: obwód otwarty",
          "podpowiedź klawisza Wbl stacji A: „wbl,nc,ic”"},
         {}},
        {"bwbl1 bpoz2 Button2",
         "Button5",
         {"przycisk oWbl stacji B wciśnięty",
          "zwrot blokady: sekwencja stacji B",
          "żadna usterka nie działa",
          "przycisk oWbl stacji B wciśnięty",
          "Zwbl B wzbudzony obwodem wzbudzenia przez przycisk oWbl",
          "Lzs B odwzbudzony: obwód otwarty",
          "Pwl A odwzbudzony: obwód otwarty",
          "Nc A odwzbudzony: obwód otwarty",
          "Ic B odwzbudzony: obwód otwarty",
          "żadna usterka nie działa",
          "Nc B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "Ic A wzbudzony obwodem wzbudzenia przez styk Nc B",
          "Zp A wzbudzony obwodem wzbudzenia przez styk Ic A",
          "Nc B odwzbudzony (ustawiony bezpośrednio)",
          "Ic A odwzbudzony: obwód otwarty",
          "Nc A wzbudzony obwodem wzbudzenia przez styk Zp A",
          "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A",
          "przycisk oWbl stacji B zwolniony",
          "Dp B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "Zp A odwzbudzony: obwód otwarty",
          "Nc A odwzbudzony: obwód otwarty",
          "Ic B odwzbudzony: obwód otwarty",
          "Zwbl B odwzbudzony: obwód otwarty",
          "przycisk oWbl stacji B zwolniony",
          "podpowiedź klawisza Wbl stacji A: „wbl,nc,ic”"},
         {}},
        {"", "eonc", {"warunek niespełniony: semafor C nie wskazuje sygnału zezwalającego"}, {}},
        {"bwbl1 bpoz2 sema sema semc eonc", "Button6", {"warunek niespełniony: Z stacji B odwzbudzony"}, {}},
    };
    for (const StepsCase& c : cases) {
        const DeskSession session = sessionAfter(std::string(c.before) + " " + c.step);
        EXPECT_EQ(stepTexts(last(session)), c.lines) << c.before << " | " << c.step;
        // Deriving is right only for rows without a fault in force, because hiddenForm removes
        // neither fault names nor outline lines. A new row with a fault needs its hidden list
        // written out.
        const std::vector<std::string> hidden = c.hidden.empty() ? hiddenForm(c.lines) : c.hidden;
        EXPECT_EQ(stepTexts(last(session), {.hideFault = true}), hidden) << c.before << " | " << c.step;
    }
}

// A hidden fault against no fault at all, action for action: an action that finds and leaves the relays
// of both blocks alike reads the same whatever the hidden row; where they differ, no text names a fault. "St.
// neutralny" keeps the hidden row chosen, as in a task; the selector and "Kasuj usterki" are left out, as a task
// refuses them.
TEST(NarrationTest, AHiddenFaultReadsAsNoFaultUntilTheRelaysDiffer) {
    // These are matched as parts of words and with regard to case, so "przerw" catches "przerwa"
    // and "działa" also catches "działała". The form "usterki" is not in the list because the
    // hidden entry of "St. neutralny" rightly says "usterki skasowane".
    const std::vector<std::string_view> forbidden{"usterka", "usterkę", "usterce", "obwiedziony", "obwódka",
                                                  "wybrano", "działa",  "przerw",  "wybór"};
    // Summed over all rows. It shows that the comparison with the clean session met broken
    // circuits at all; without it the test could pass while the fault never touched an evaluation.
    int brokenWhileAlike = 0;
    // Row 0 stands for no fault, which is what the clean session has, so the rows to hide start at
    // 1.
    for (int row = 1; row < faultKindCount; ++row) {
        // The row is the seed, so each run draws the same actions and the row and action number in
        // a failure message are enough to repeat it. The remainder is used in place of a library
        // distribution, whose results may differ between implementations.
        std::mt19937 rng(static_cast<std::mt19937::result_type>(row));
        DeskSession hidden;
        DeskSession clean;
        hidden.FormCreate();
        clean.FormCreate();
        // Chosen outside perform, so that both sessions perform exactly the same actions and
        // differ in the fault alone.
        hidden.chooseRowUnrecorded(row);
        for (int i = 0; i < 3000; ++i) {
            // Now and then the basic state, so that the blocks stand alike again after the fault showed.
            const auto action =
                rng() % 8 == 0 ? UserAction::Stneutralny1 : static_cast<UserAction>(rng() % userActionCount);
            // A skipped draw still uses up a turn, so fewer than 3000 actions are performed, but
            // both sessions skip the same ones and stay in step.
            if (faultRowOf(action) || action == UserAction::SpeedButton2) {
                continue;
            }
            const ActionRecord& withFault = hidden.perform(action);
            const ActionRecord& without = clean.perform(action);
            if (action == UserAction::Stneutralny1) {
                // "St. neutralny" sets the chosen row back to 0, so without this the rest of the
                // run would compare two sessions without a fault. withFault is still read further
                // down, so this call must leave the existing records in place.
                hidden.chooseRowUnrecorded(row);
            }
            // The desk as the trainee sees it: relays, lamps, hints, keys and the train, but no outline.
            const auto seen = [](const BlockModel& m, const PanelState& p) {
                return std::tuple{m.stationA, m.stationB, p.lamps, p.hintTexts, p.toggleDown, p.trainArrowVisible};
            };
            // Both ends of the action have to match. With the Nc fault hidden, Wbl at A starts
            // from equal desks, but Nc A picks up only in the clean session, so the texts may
            // differ. Equal ends after unequal starts would not do either, since the relays then
            // changed differently on the way.
            const bool alike =
                seen(withFault.before, withFault.panelBefore) == seen(without.before, without.panelBefore) &&
                seen(withFault.after, withFault.panelAfter) == seen(without.after, without.panelAfter);
            std::vector<std::string> texts = stepTexts(withFault, {.hideFault = true});
            // The entry goes behind the step texts, so that one comparison and one word search
            // cover both kinds of text.
            texts.push_back(entryText(withFault, {.hideFault = true}));
            if (alike) {
                // The clean record is rendered with the fault hidden as well. Its plain texts
                // would name the conducting paths and say that no fault is in force, which the
                // other session must not reveal.
                std::vector<std::string> expected = stepTexts(without, {.hideFault = true});
                expected.push_back(entryText(without, {.hideFault = true}));
                ASSERT_EQ(texts, expected) << "row " << row << ", action " << i << ": " << stepName(action);
                // Counts evaluations whose own circuit was broken although the desks matched, for
                // instance where the relay would have stayed released anyway. The kind is tested
                // first, because arming and choosing steps carry a fault too without any circuit
                // being evaluated.
                brokenWhileAlike += static_cast<int>(std::ranges::count_if(withFault.trace, [](const TraceStep& s) {
                    return s.kind == StepKind::Evaluation && s.fault() != FaultKind::NoFault;
                }));
            }
            // This runs for unequal desks too, where there is no clean text to compare with and
            // the word search is the only check.
            for (const std::string& text : texts) {
                for (const std::string_view word : forbidden) {
                    ASSERT_EQ(text.find(word), std::string::npos) << "row " << row << ": " << text;
                }
            }
        }
    }
    EXPECT_GT(brokenWhileAlike, 10);  // broken circuits were evaluated while the relays stood alike
}

// Marks compare the relays before and after the last action, not since the start. Wbl A, Nc A and
// Ic B were raised by the first press, so they count as dropped here although they are back where
// the session began.
TEST(ChangeMarksTest, EachIndicatorFollowsItsOwnRelay) {
    const DeskSession session = sessionAfter("bwbl1 bpoz2");
    const IndicatorChanges changes = relayChanges(last(session));
    using enum Indicator;
    using enum RelayChange;
    // The value-initialised entries stand for Unchanged. As the whole array is compared, an
    // indicator that is not listed below must show no change.
    IndicatorChanges expected{};
    for (Indicator i : {cop1, cpwl1, clzs2}) {
        expected[static_cast<std::size_t>(i)] = PickedUp;
    }
    for (Indicator i : {cwbl1, cnc1, cdp2, cic2}) {
        expected[static_cast<std::size_t>(i)] = Dropped;
    }
    EXPECT_EQ(changes, expected);  // B's Poz picked up and dropped again within the action: unchanged
}

TEST(ChangeMarksTest, EveryIndicatorMapsToTheRelayItShows) {
    const std::pair<Indicator, const char*> table[] = {
        {Indicator::cwbl1, "Wbl"}, {Indicator::czp1, "Zp"},   {Indicator::cpwl2, "Pwl"},
        {Indicator::cw2, "W"},     {Indicator::cdko2, "dKo"}, {Indicator::cpwy2, "Pwy"},
    };
    // The table pairs indicators with relay names as plain text, so a mapping that points at a
    // neighbouring field is caught even if it is consistent with itself.
    for (const auto& [indicator, relay] : table) {
        EXPECT_EQ(relayFieldName(relayOfIndicator(indicator).relay), relay);
        EXPECT_TRUE(relayOfIndicator(indicator).shows);
    }
    EXPECT_EQ(relayOfIndicator(Indicator::cic1).station, Station::A);
    EXPECT_EQ(relayOfIndicator(Indicator::cic2).station, Station::B);
    // Station A's W, Z, dKo and Pwy indicators never show a change, even if those flags moved.
    BlockModel before;
    BlockModel after;
    // Designated initialisers must follow the order in which the fields are declared. Both
    // stations get the same flags, so a different result below can come only from the indicator's
    // mapping.
    after.stationA = StationRelays{.dKo = true, .Pwy = true, .W = true, .Z = true};
    after.stationB = after.stationA;
    const IndicatorChanges changes = relayChanges(before, after);
    // Station A's dKo indicator is cdkob, without the digit that the others carry.
    for (Indicator i : {Indicator::cw1, Indicator::cz1, Indicator::cdkob, Indicator::cpwy1}) {
        EXPECT_EQ(changes[static_cast<std::size_t>(i)], RelayChange::Unchanged);
    }
    for (Indicator i : {Indicator::cw2, Indicator::cz2, Indicator::cdko2, Indicator::cpwy2}) {
        EXPECT_EQ(changes[static_cast<std::size_t>(i)], RelayChange::PickedUp);
    }
    EXPECT_EQ(changeText(RelayChange::PickedUp), "wzbudził się");
    EXPECT_EQ(changeText(RelayChange::Dropped), "odwzbudził się");
}

}  // namespace
