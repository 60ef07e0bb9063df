// The "Przebieg" texts and the change marks, from records that a DeskSession made.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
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
    std::istringstream words{std::string(steps)};
    for (std::string word; words >> word;) {
        const std::optional<UserAction> action = actionForStep(word);
        EXPECT_TRUE(action.has_value()) << word;
        if (action) {
            session.perform(*action);
        }
    }
    return session;
}

const ActionRecord& last(const DeskSession& session) { return session.history().back(); }

TEST(DeskSessionTest, EachRecordCarriesTheTraceOfItsOwnAction) {
    DeskSession session = sessionAfter("bwbl1 bpoz2");
    ASSERT_EQ(session.history().size(), 2u);
    EXPECT_EQ(session.history()[0].trace.size(), 5u);  // arm, Wbl, Nc, Ic, hint
    EXPECT_EQ(session.history()[1].trace[1].circuit(), CircuitId::Poz);
    EXPECT_EQ(session.simulator().recordingInto(), nullptr);  // only while an action runs
}

struct EntryCase {
    const char* before;  // steps played first
    const char* step;    // the action whose entry is read
    const char* entry;
    const char* hidden;  // the entry with the fault hidden
};

TEST(NarrationTest, EntryTexts) {
    const EntryCase cases[] = {
        {"", "bwbl1", "Wbl (stacja A): Wbl A wzbudzony przez przycisk Wbl; Nc A wzbudzony; Ic B wzbudzony",
         "Wbl (stacja A): Wbl A wzbudzony przez przycisk Wbl; Nc A wzbudzony; Ic B wzbudzony"},
        {"bwbl1", "bpoz2",
         "Poz (stacja B): Poz B wzbudzony przez przycisk Poz; Dp B odpadnięty; Lzs B wzbudzony; Pwl A wzbudzony; "
         "Op A wzbudzony; Nc A odpadnięty; Wbl A odpadnięty; Ic B odpadnięty; Poz B odpadnięty",
         nullptr},
        {"", "Button6", "Ko C: bez skutku, bo przekaźnik W stacji B jest odpadnięty", nullptr},
        {"bwbl1 bpoz2 sema sema semc eonc", "Button6", "Ko C: bez skutku, bo przekaźnik Z stacji B jest odpadnięty",
         nullptr},
        {"bwbl1 bpoz2", "sema",
         "A (wciśnięty): Pwl A odpadnięty; semafor A: sygnał zezwalający; Pwy B wzbudzony; pociąg wyjechał na szlak",
         nullptr},
        {"", "sema", "A (wciśnięty): bez skutku, bo przekaźnik Pwl stacji A jest odpadnięty", nullptr},
        {"", "eonc", "ZPG C (wciśnięty): bez skutku, bo semafor C nie wskazuje sygnału zezwalającego", nullptr},
        {"bwbl1 bpoz2 sema sema semc", "eonc",
         "ZPG C (wciśnięty): W B wzbudzony; semafor C: sygnał „stój”; klawisz C zwolniony", nullptr},
        {"", "Button1", "Ko B: klawisz nieczynny", nullptr},
        {"", "bpoz1", "Poz (stacja A): bez skutku, bo przekaźnik Ic stacji A jest odpadnięty", nullptr},
        {"", "bwbl2", "Wbl (stacja B): Wbl B wzbudzony przez przycisk Wbl; Nc B wzbudzony; Ic A wzbudzony", nullptr},
        // The fault row and the resets.
        {"", "rg2", "Przerwa w obwodzie przekaźnika: wybrano „Nc”",
         "Przerwa w obwodzie przekaźnika: wybór usterki zmieniony"},
        {"rg2", "rg2", "Przerwa w obwodzie przekaźnika: bez zmian", "Przerwa w obwodzie przekaźnika: bez zmian"},
        {"rg7 bwbl1 bpoz2", "SpeedButton2", "Kasuj usterki: wybrano „Bez usterki”; usterka Op usunięta",
         "Kasuj usterki: wybór usterki zmieniony; usterki skasowane"},
        {"bwbl1", "Stneutralny1",
         "St. neutralny: usterki skasowane (żadna nie działała); obie stacje w stanie zasadniczym",
         "St. neutralny: usterki skasowane; obie stacje w stanie zasadniczym"},
        // Broken circuits: named, or hidden without a trace of which.
        {"rg2", "bwbl1",
         "Wbl (stacja A): działa usterka Nc; Wbl A wzbudzony przez przycisk Wbl; Nc A nie wzbudzony: przerwa w "
         "obwodzie (usterka Nc)",
         "Wbl (stacja A): Wbl A wzbudzony przez przycisk Wbl; obwód przerwany"},
        {"bwbl1 rg7", "bpoz2",
         "Poz (stacja B): działa usterka Op; Poz B wzbudzony przez przycisk Poz; Dp B odpadnięty; Lzs B wzbudzony; "
         "Pwl A wzbudzony; Op A trzymany w stanie odpadniętym (usterka Op); Wbl A odpadnięty",
         "Poz (stacja B): Poz B wzbudzony przez przycisk Poz; Dp B odpadnięty; Lzs B wzbudzony; Pwl A wzbudzony; "
         "obwód przerwany; Wbl A odpadnięty"},
        {"rg5 bwbl1", "bpoz2",
         "Poz (stacja B): działa usterka Dp; Poz B wzbudzony przez przycisk Poz; Dp B trzymany w stanie wzbudzonym "
         "(usterka Dp)",
         "Poz (stacja B): Poz B wzbudzony przez przycisk Poz; obwód przerwany"},
        {"rg6 bwbl1", "bpoz2",
         "Poz (stacja B): działa usterka Pwl i Lzs; Poz B wzbudzony przez przycisk Poz; Dp B odpadnięty; Lzs B nie "
         "wzbudzony: przerwa w obwodzie (usterka Pwl i Lzs); Pwl A nie wzbudzony: przerwa w obwodzie (usterka Pwl i "
         "Lzs)",
         "Poz (stacja B): Poz B wzbudzony przez przycisk Poz; Dp B odpadnięty; obwód przerwany"},
        // A guard-ended press that brought a fault into force.
        {"rg7", "bpoz2", "Poz (stacja B): działa usterka Op; bez skutku, bo przekaźnik Ic stacji B jest odpadnięty",
         "Poz (stacja B): bez skutku, bo przekaźnik Ic stacji B jest odpadnięty"},
        // Station B's return arms the Nc fault for B's Nc alone, then takes it out of force.
        {"bwbl1 bpoz2 Button2 rg2", "Button5",
         "oWbl (stacja B): zwrot blokady: sekwencja stacji B; Zwbl B wzbudzony przez przycisk oWbl; Lzs B odpadnięty; "
         "Pwl A odpadnięty; Nc A odpadnięty; Ic B odpadnięty; działa usterka Nc; Nc B nie wzbudzony: przerwa w "
         "obwodzie (usterka Nc); usterka Nc przestaje działać do końca tej sekwencji; Zwbl B odpadnięty",
         "oWbl (stacja B): zwrot blokady: sekwencja stacji B; Zwbl B wzbudzony przez przycisk oWbl; Lzs B odpadnięty; "
         "Pwl A odpadnięty; Nc A odpadnięty; Ic B odpadnięty; obwód przerwany; Zwbl B odpadnięty"},
    };
    for (const EntryCase& c : cases) {
        const DeskSession session = sessionAfter(std::string(c.before) + " " + c.step);
        EXPECT_EQ(entryText(last(session)), c.entry) << c.before << " | " << c.step;
        EXPECT_EQ(entryText(last(session), {.hideFault = true}), c.hidden != nullptr ? c.hidden : c.entry)
            << c.before << " | " << c.step;
    }
}

struct StepsCase {
    const char* before;
    const char* step;
    std::vector<std::string> lines;
    std::vector<std::string> hidden;  // empty: the lines without the one that tells the fault in force
};

std::vector<std::string> withoutFaultInForce(std::vector<std::string> lines) {
    std::erase(lines, "żadna usterka nie działa");
    return lines;
}

TEST(NarrationTest, StepTexts) {
    const StepsCase cases[] = {
        {"",
         "bwbl1",
         {"żadna usterka nie działa", "Wbl A wzbudzony obwodem wzbudzenia przez przycisk Wbl",
          "Nc A wzbudzony obwodem wzbudzenia przez styk Wbl A", "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A",
          "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"},
         {"Wbl A wzbudzony obwodem wzbudzenia przez przycisk Wbl", "Nc A wzbudzony obwodem wzbudzenia przez styk Wbl A",
          "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A", "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"}},
        {"rg2",
         "bwbl1",
         {"działa usterka Nc", "Wbl A wzbudzony obwodem wzbudzenia przez przycisk Wbl",
          "wskaźnik Nc A obwiedziony na czerwono (usterka Nc)", "Nc A nie wzbudzony: przerwa w obwodzie (usterka Nc)",
          "Ic B pozostaje odpadnięty: obwód otwarty", "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"},
         {"Wbl A wzbudzony obwodem wzbudzenia przez przycisk Wbl", "obwód przerwany",
          "Ic B pozostaje odpadnięty: obwód otwarty", "podpowiedź klawisza Poz stacji B: „poz, dp,lzs,op”"}},
        {"bwbl1 bpoz2 sema sema semc eonc eonc Button7",
         "Button6",
         {"żadna usterka nie działa",
          "Zwbl B wzbudzony obwodem wzbudzenia przez styk Z B",
          "Nc B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "W B odpadnięty (ustawiony bezpośrednio)",
          "Z B odpadnięty (ustawiony bezpośrednio)",
          "dKo B odpadnięty (ustawiony bezpośrednio)",
          "lampka przy ZPG C zgaszona",
          "lampka przy dKoC zgaszona",
          "Ic A wzbudzony obwodem wzbudzenia przez styk Nc B",
          "Zp A wzbudzony obwodem wzbudzenia przez styk Ic A",
          "Op A odpadnięty obwodem zwalniającym przez styk Zp A",
          "Nc B odpadnięty (ustawiony bezpośrednio)",
          "Ic A odpadnięty: obwód otwarty",
          "Nc A wzbudzony obwodem wzbudzenia przez styk Zp A",
          "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A",
          "Dp B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "W B pozostaje odpadnięty (ustawiony bezpośrednio)",
          "Z B pozostaje odpadnięty (ustawiony bezpośrednio)",
          "dKo B pozostaje odpadnięty (ustawiony bezpośrednio)",
          "lampka przy ZPG C pozostaje zgaszona",
          "Zwbl B odpadnięty: obwód otwarty",
          "Zp A odpadnięty: obwód otwarty (obwód Zp stacji B)",
          "Nc A odpadnięty (ustawiony bezpośrednio)",
          "Ic B odpadnięty: obwód otwarty",
          "podpowiedź klawisza Wbl stacji A: „wbl,nc,ic”"},
         {}},
        {"bwbl1 bpoz2 Button2",
         "Button5",
         {"przycisk oWbl stacji B wciśnięty",
          "zwrot blokady: sekwencja stacji B",
          "żadna usterka nie działa",
          "przycisk oWbl stacji B wciśnięty",
          "Zwbl B wzbudzony obwodem wzbudzenia przez przycisk oWbl",
          "Lzs B odpadnięty: obwód otwarty",
          "Pwl A odpadnięty: obwód otwarty",
          "Nc A odpadnięty: obwód otwarty",
          "Ic B odpadnięty: obwód otwarty",
          "żadna usterka nie działa",
          "Nc B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "Ic A wzbudzony obwodem wzbudzenia przez styk Nc B",
          "Zp A wzbudzony obwodem wzbudzenia przez styk Ic A",
          "Nc B odpadnięty (ustawiony bezpośrednio)",
          "Ic A odpadnięty: obwód otwarty",
          "Nc A wzbudzony obwodem wzbudzenia przez styk Zp A",
          "Ic B wzbudzony obwodem wzbudzenia przez styk Nc A",
          "przycisk oWbl stacji B zwolniony",
          "Dp B wzbudzony obwodem wzbudzenia przez styk Zwbl B",
          "Zp A odpadnięty: obwód otwarty",
          "Nc A odpadnięty: obwód otwarty",
          "Ic B odpadnięty: obwód otwarty",
          "Zwbl B odpadnięty: obwód otwarty",
          "przycisk oWbl stacji B zwolniony",
          "podpowiedź klawisza Wbl stacji A: „wbl,nc,ic”"},
         {}},
        {"", "eonc", {"warunek niespełniony: semafor C nie wskazuje sygnału zezwalającego"}, {}},
        {"bwbl1 bpoz2 sema sema semc eonc", "Button6", {"warunek niespełniony: Z stacji B odpadnięty"}, {}},
    };
    for (const StepsCase& c : cases) {
        const DeskSession session = sessionAfter(std::string(c.before) + " " + c.step);
        EXPECT_EQ(stepTexts(last(session)), c.lines) << c.before << " | " << c.step;
        const std::vector<std::string> hidden = c.hidden.empty() ? withoutFaultInForce(c.lines) : c.hidden;
        EXPECT_EQ(stepTexts(last(session), {.hideFault = true}), hidden) << c.before << " | " << c.step;
    }
}

// With the fault hidden, no text of any action names a fault, its row or its outline, whatever is played.
TEST(NarrationTest, HiddenFaultIsNeverNamed) {
    std::mt19937 rng(13);
    DeskSession session;
    session.FormCreate();
    const std::vector<std::string_view> forbidden{"usterka", "usterkę", "usterce", "obwiedziony",
                                                  "obwódka", "wybrano", "działa"};
    int broken = 0;
    for (int i = 0; i < 6000; ++i) {
        const ActionRecord& record = session.perform(static_cast<UserAction>(rng() % userActionCount));
        std::vector<std::string> texts = stepTexts(record, {.hideFault = true});
        texts.push_back(entryText(record, {.hideFault = true}).substr(actionTitle(record).size()));
        for (const std::string& text : texts) {
            for (std::string_view word : forbidden) {
                ASSERT_EQ(text.find(word), std::string::npos) << text;
            }
        }
        // Every broken evaluation reads "obwód przerwany", never its relay.
        for (const TraceStep& step : record.trace) {
            if (step.kind == StepKind::Evaluation && step.fault() != FaultKind::NoFault) {
                ++broken;
                const std::string name =
                    std::string(relayFieldName(step.relay())) + " " + (step.storedAt == Station::A ? "A" : "B") + " ";
                EXPECT_NE(std::ranges::count(texts, std::string("obwód przerwany")), 0);
                for (const std::string& text : texts) {
                    EXPECT_EQ(text.find(name + "trzymany"), std::string::npos) << text;
                    EXPECT_EQ(text.find(name + "nie wzbudzony"), std::string::npos) << text;
                }
            }
        }
    }
    EXPECT_GT(broken, 100);  // the walk did break circuits
}

TEST(ChangeMarksTest, EachIndicatorFollowsItsOwnRelay) {
    const DeskSession session = sessionAfter("bwbl1 bpoz2");
    const IndicatorChanges changes = relayChanges(last(session));
    using enum Indicator;
    using enum RelayChange;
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
    for (const auto& [indicator, relay] : table) {
        EXPECT_EQ(relayFieldName(indicatorSource(indicator).relay), relay);
        EXPECT_TRUE(indicatorSource(indicator).shows);
    }
    EXPECT_EQ(indicatorSource(Indicator::cic1).station, Station::A);
    EXPECT_EQ(indicatorSource(Indicator::cic2).station, Station::B);
    // Station A's W, Z, dKo and Pwy indicators never show a change, even if those flags moved.
    BlockModel before;
    BlockModel after;
    after.stationA = StationRelays{.dKo = true, .Pwy = true, .W = true, .Z = true};
    after.stationB = after.stationA;
    const IndicatorChanges changes = relayChanges(before, after);
    for (Indicator i : {Indicator::cw1, Indicator::cz1, Indicator::cdkob, Indicator::cpwy1}) {
        EXPECT_EQ(changes[static_cast<std::size_t>(i)], RelayChange::Unchanged);
    }
    for (Indicator i : {Indicator::cw2, Indicator::cz2, Indicator::cdko2, Indicator::cpwy2}) {
        EXPECT_EQ(changes[static_cast<std::size_t>(i)], RelayChange::PickedUp);
    }
    EXPECT_EQ(changeText(RelayChange::PickedUp), "wzbudził się");
    EXPECT_EQ(changeText(RelayChange::Dropped), "odpadł");
}

}  // namespace
