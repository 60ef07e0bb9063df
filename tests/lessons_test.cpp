// Recorded lessons and the scenario format's help: the session written as a scenario and read back to
// the same desk, the writer's narration, the nearest step names for a mistyped step, and the example
// scenarios installed with the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "actions/user_action.h"
#include "core_support.h"
#include "exercise/recorded_lesson.h"
#include "exercise/scenario_file.h"
#include "exercise/scenario_writer.h"
#include "exercise/step_suggestions.h"
#include "teaching/desk_controller.h"
#include "teaching/desk_session.h"

namespace torvane {
namespace {

// A session of random actions, the fault rows among them, as a trainee or an instructor might click.
DeskSession randomSession(std::mt19937& random, int actions) {
    DeskSession session;
    session.FormCreate();
    for (int i = 0; i < actions; ++i) {
        session.perform(static_cast<UserAction>(random() % userActionCount));
    }
    return session;
}

// The same through the desk controller, with exercise tasks among the actions: a fault hidden (its row
// chosen unrecorded, kept by "St. neutralny") and revealed again.
void randomControlledSession(DeskController& desk, std::mt19937& random, int actions) {
    desk.start();
    for (int i = 0; i < actions; ++i) {
        const auto roll = random() % 40;
        if (roll == 0) {
            desk.hideFault(static_cast<FaultKind>(random() % faultKindCount));
        } else if (roll == 1) {
            desk.revealFault();
        } else {
            desk.perform(static_cast<UserAction>(random() % userActionCount));
        }
    }
}

Scenario readBack(const std::string& text) {
    const ScenarioReading reading = parseScenario(text, "lekcja.txt");
    EXPECT_TRUE(reading.scenario) << reading.error;
    return reading.scenario.value_or(Scenario{});
}

void play(Simulator& sim, const Scenario& scenario) {
    for (const ScenarioStep& step : scenario.steps) {
        perform(sim, step.action);
    }
}

// The player starts a scenario from the basic state: "St. neutralny", then every toggle key lifted.
void toBasicState(Simulator& sim) {
    perform(sim, UserAction::Stneutralny1);
    for (const UserAction toggle : {UserAction::sema, UserAction::semc, UserAction::eonc}) {
        const auto key = static_cast<ToggleKey>(static_cast<int>(toggle) - static_cast<int>(UserAction::sema));
        if (sim.panel().down(key)) {
            perform(sim, toggle);
        }
    }
}

// Record, write, read, play from start-up, as replay plays it: the desk ends where the session left
// it. Played from the basic state after another session, as the player plays it, the relays and the
// fault do too; the arrow, the hints and the lamps' looks are what "St. neutralny" leaves of the other
// session, so they are not compared there.
TEST(RecordedLesson, PlaysBackToTheSameDeskOverRandomSessions) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const DeskSession session = randomSession(random, 1 + static_cast<int>(random() % 60));
        const Scenario lesson =
            readBack(scenarioText(recordedLesson(session.history(), session.simulator().panel().rgRow)));
        ASSERT_EQ(lesson.steps.size(), session.history().size());

        Simulator fresh;
        fresh.FormCreate();
        play(fresh, lesson);
        EXPECT_TRUE(coretest::sameState(coretest::stateOf(fresh), coretest::stateOf(session.simulator())));

        DeskSession before = randomSession(random, static_cast<int>(random() % 30));
        Simulator& played = before.simulatorForTest();
        toBasicState(played);
        play(played, lesson);
        EXPECT_EQ(played.model(), session.simulator().model());
    }
}

// A fault an exercise hid was chosen without a recorded action: the lesson chooses it where the desk had
// it, so that it still plays back to the same desk.
TEST(RecordedLesson, ExerciseTasksInTheSessionPlayBackToo) {
    int chosenUnrecorded = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        DeskController desk;
        randomControlledSession(desk, random, 20 + static_cast<int>(random() % 60));
        const Scenario lesson = readBack(scenarioText(recordedLesson(desk.history(), desk.simulator().panel().rgRow)));
        chosenUnrecorded += static_cast<int>(lesson.steps.size() - desk.history().size());
        Simulator fresh;
        fresh.FormCreate();
        play(fresh, lesson);
        EXPECT_TRUE(coretest::sameState(coretest::stateOf(fresh), coretest::stateOf(desk.simulator())));
    }
    EXPECT_GT(chosenUnrecorded, 0) << "no session hid a fault";
}

TEST(RecordedLesson, EachStepCarriesItsEntryAsNarration) {
    DeskSession session;
    session.FormCreate();
    for (const UserAction action : {UserAction::rg2, UserAction::bwbl1, UserAction::sema}) {
        session.perform(action);
    }
    const Scenario lesson =
        readBack(scenarioText(recordedLesson(session.history(), session.simulator().panel().rgRow)));
    ASSERT_EQ(lesson.steps.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lesson.steps[i].action, session.history()[i].action);
        EXPECT_EQ(lesson.steps[i].narration, entryText(session.history()[i]));
    }
    EXPECT_NE(lesson.steps[1].narration.find("Wbl"), std::string::npos);

    // In an exercise the broken circuit stays unnamed in the narration too.
    const Scenario hidden = recordedLesson(session.history(), session.simulator().panel().rgRow, {.hideFault = true});
    EXPECT_EQ(hidden.steps[1].narration, entryText(session.history()[1], {.hideFault = true}));
}

// What an instructor writes, or the program's own texts, survives the file: paragraphs, leading blanks,
// and a control character that would make the file unreadable becomes a blank.
TEST(ScenarioWriter, NarrationSurvivesTheFile) {
    Scenario scenario;
    scenario.steps.push_back({UserAction::bwbl1, "Najpierw Wbl.\n\n  wcięte\tz tabulatorem", 0, "bwbl1"});
    scenario.steps.push_back({UserAction::bpoz2, "", 0, "bpoz2"});
    scenario.steps.push_back({UserAction::Stneutralny1, "# nie krok\nzażółć\x1B[2J", 0, "Stneutralny1"});
    scenario.closingNarration = "Koniec.\nbwbl1";
    const std::string text = scenarioText(scenario);
    EXPECT_EQ(text, "# Najpierw Wbl.\n#\n#   wcięte\tz tabulatorem\nbwbl1\nbpoz2\n# # nie krok\n# zażółć [2J\n"
                    "Stneutralny1\n# Koniec.\n# bwbl1\n");
    const Scenario back = readBack(text);
    ASSERT_EQ(back.steps.size(), 3u);
    EXPECT_EQ(back.steps[0].narration, scenario.steps[0].narration);
    EXPECT_EQ(back.steps[1].narration, "");
    EXPECT_EQ(back.steps[2].narration, "# nie krok\nzażółć [2J");
    EXPECT_EQ(back.closingNarration, scenario.closingNarration);
}

TEST(RecordedLesson, SaysWhenTheOldestActionsWereDropped) {
    DeskSession session;
    session.FormCreate();
    for (std::size_t i = 0; i < History::capacity + 2; ++i) {
        session.perform(i % 2 == 0 ? UserAction::sema : UserAction::semc);
    }
    const Scenario lesson = recordedLesson(session.history(), session.simulator().panel().rgRow);
    ASSERT_EQ(lesson.steps.size(), History::capacity);
    EXPECT_TRUE(
        lesson.steps.front().narration.starts_with("Uwaga: w przebiegu nie ma 2 najwcześniejszych działań sesji"))
        << lesson.steps.front().narration;
    EXPECT_TRUE(readBack(scenarioText(lesson)).steps.size() == History::capacity);
}

TEST(StepSuggestions, NearestNamesForAMistypedStep) {
    const struct {
        std::string_view typed;
        std::vector<std::string_view> nearest;
    } cases[] = {
        {"bwbl3", {"bwbl1", "bwbl2"}},
        {"BWBL1", {"bwbl1", "bwbl2"}},
        {"bpoz", {"bpoz1", "bpoz2"}},
        {"rg10", {"rg0", "rg1"}},
        {"stneutralny", {"Stneutralny1", "Stneutralny2"}},
        {"Buton6", {"Button6", "Button2", "Button5"}},
        {"SpeedButon2", {"SpeedButton2", "SpeedButton3", "SpeedButton4"}},
        {"semb", {"sema", "semc"}},
        {"zupełnie coś innego", {}},
        {"x", {}},
        {std::string_view("bwbl1\0", 6), {"bwbl1", "bwbl2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        EXPECT_EQ(nearestStepNames(c.typed), c.nearest);
    }
    EXPECT_EQ(nearestStepNames(std::string(100'000, 'b')).size(), 0u) << "a long line costs little";
}

TEST(StepSuggestions, TheUnknownStepMessageNamesTheNearestAndTheHelp) {
    EXPECT_EQ(parseScenario("bwbl1\n# dalej\nbwbl3\n", "s.txt").error,
              "Plik „s.txt”, wiersz 3: nieznany krok „bwbl3”. Podobne kroki: „bwbl1”, „bwbl2”. Wszystkie kroki "
              "wymienia pomoc (F1), rozdział „FORMAT SCENARIUSZA”.");
    EXPECT_EQ(parseScenario("eoncc", "s.txt").error,
              "Plik „s.txt”, wiersz 1: nieznany krok „eoncc”. Podobny krok: „eonc”. Wszystkie kroki wymienia "
              "pomoc (F1), rozdział „FORMAT SCENARIUSZA”.");
    EXPECT_EQ(parseScenario("naciśnij Wbl", "s.txt").error,
              "Plik „s.txt”, wiersz 1: nieznany krok „naciśnij Wbl”. Wszystkie kroki wymienia pomoc (F1), "
              "rozdział „FORMAT SCENARIUSZA”.");
    EXPECT_EQ(stepNames.size(), userActionCount + 1);
    for (const StepNames& names : stepNames) {
        EXPECT_EQ(actionForStep(names.step), names.action) << names.step;
    }
}

// Every example installed with the program reads without error, each narrated.
TEST(ExampleScenarios, EveryExampleIsRead) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TORVANE_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const ScenarioReading reading = parseScenario(bytes, entry.path().filename().string());
        ASSERT_TRUE(reading.scenario) << reading.error;
        EXPECT_FALSE(reading.scenario->steps.front().narration.empty());
        ++examples;
    }
    EXPECT_GE(examples, 4);
}

}  // namespace
}  // namespace torvane
