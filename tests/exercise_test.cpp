// The exercise mode's logic without a window: drawn tasks, the fault-free run and its explanation,
// scoring and the summary, and reading instructors' scenario files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "actions/user_action.h"
#include "exercise/exercise.h"
#include "exercise/scenario_file.h"
#include "exercise/shadow_run.h"
#include "exercise/task_draw.h"
#include "exercise/user_file.h"

namespace torvane {
namespace {

// The numeric value of a FaultKind is its row on the desk, so drawn tasks can be compared with
// plain lists of numbers, and a failure prints the rows themselves.
std::vector<int> rowsOf(const std::vector<FaultKind>& tasks) {
    std::vector<int> rows;
    rows.reserve(tasks.size());
    for (const FaultKind f : tasks) {
        rows.push_back(static_cast<int>(f));
    }
    return rows;
}

// A seed must go on giving the same tasks, or an exercise repeated from its seed would become a
// different one. The scoring tests below rest on the same seed: the first three rows here, 7, 4,
// 7, are the Op, Poz, Op they expect, so a shorter exercise has to draw the opening part of a
// longer one. A change to the draw breaks those tests along with this one.
TEST(TaskDraw, PinnedSeedGivesPinnedTasks) {
    ExerciseSettings all;
    all.taskCount = 20;
    all.seed = 20261212;
    EXPECT_EQ(rowsOf(drawTasks(all)), (std::vector<int>{7, 4, 7, 2, 8, 5, 6, 6, 4, 2, 5, 5, 4, 4, 6, 9, 0, 8, 7, 8}));

    ExerciseSettings some;
    some.taskCount = 8;
    some.seed = 7;
    // The flags are indexed by row, so only rows 2, 5 and 9 may be drawn. The expected list holds
    // just these three and repeats them freely: a task may be followed by the same fault again.
    some.allowedRows = {false, false, true, false, false, true, false, false, false, true};
    EXPECT_EQ(rowsOf(drawTasks(some)), (std::vector<int>{2, 5, 5, 9, 5, 2, 9, 9}));
}

TEST(TaskDraw, OnlyAllowedRowsAndUsableSettings) {
    ExerciseSettings one;
    one.taskCount = maxTaskCount;
    // The default settings allow many rows, so the flags are cleared before one is set. With a
    // single row open the draw has no choice left, and the result is maxTaskCount zeros whatever
    // the seed. This also shows that the upper limit itself is accepted.
    one.allowedRows = {};
    one.allowedRows[0] = true;  // "Bez usterki" only
    EXPECT_EQ(rowsOf(drawTasks(one)), std::vector<int>(maxTaskCount, 0));

    // With no row allowed there is nothing to draw from. The settings are reported as unusable,
    // and drawTasks still answers, with an empty list.
    ExerciseSettings none;
    none.allowedRows = {};
    EXPECT_FALSE(settingsUsable(none));
    EXPECT_TRUE(drawTasks(none).empty());

    for (const int count : {minTaskCount - 1, maxTaskCount + 1}) {
        ExerciseSettings outOfRange;
        outOfRange.taskCount = count;
        EXPECT_FALSE(settingsUsable(outOfRange)) << count;
    }
}

// ---- The fault-free run beside the desk and the explanation ----

struct RunResult {
    // What the comparison of both runs found; the text below is made from it, so a test can check
    // the finding and its wording separately.
    Explanation explanation;
    std::string text;
};

// A task as the window runs it: "St. neutralny", the shadow starts, the hidden fault is chosen on the
// desk only, then the trainee's steps run on both.
RunResult runTask(FaultKind fault, const std::vector<UserAction>& steps) {
    Simulator desk;
    desk.FormCreate();
    // The desk is put in its neutral state before the shadow starts from it, so both runs set out
    // alike and a later difference comes from the fault alone.
    perform(desk, UserAction::Stneutralny1);
    ShadowRun run;
    run.start(desk);
    // The choice actions follow one another from rg0 in row order, so adding the fault's number
    // gives its action: NcFault is 2 and gives rg2. This has to come after start and is not passed
    // to follow; otherwise the shadow would have the fault too, or the choice would be counted
    // among the trainee's actions.
    perform(desk, static_cast<UserAction>(static_cast<int>(UserAction::rg0) + static_cast<int>(fault)));
    for (const UserAction step : steps) {
        // The desk acts first, because follow is handed the desk's model as it stands after the
        // step. In the other order each comparison would set the shadow against a desk one action
        // behind.
        perform(desk, step);
        run.follow(step, desk.model());
    }
    Explanation explanation = explain(fault, run);
    return {explanation, explanationText(explanation)};
}

// Turns step names, as scenario files spell them, into actions. The result of actionForStep is
// dereferenced unchecked, so a name given here must be a known step.
std::vector<UserAction> steps(std::initializer_list<const char*> names) {
    std::vector<UserAction> actions;
    for (const char* name : names) {
        actions.push_back(*actionForStep(name));
    }
    return actions;
}

// "+Nc A" picked up with the fault where the fault-free run has it dropped, "-Nc A" the other way.
std::string differencesOf(const Explanation& e) {
    std::string text;
    for (const RelayDifference& d : e.relays) {
        if (!text.empty())
            text += ' ';
        // Only the state with the fault goes into the text, since the other state must be its
        // opposite. The check in this loop keeps that true: a relay listed with equal states would
        // otherwise look like a real difference. The order of the list is kept, so the tables
        // below pin the order too.
        text += d.withFault ? '+' : '-';
        text += d.relay;
        text += d.station == Station::A ? " A" : " B";
        EXPECT_NE(d.withFault, d.withoutFault);
    }
    return text;
}

// The runs are kept at namespace level because the case tables hold pointers to them. Positions in
// the tables count from 0 within these lists: Button6 is 7 in the full run and Button5 is 3 in the
// cancelled one.
const auto fullRun = steps({"bwbl1", "bpoz2", "sema", "sema", "semc", "eonc", "eonc", "Button6"});
const auto cancelledRun = steps({"bwbl1", "bpoz2", "Button2", "Button5"});
const auto wblCancelled = steps({"bwbl1", "Button2"});
const auto arrivalKeysOnly = steps({"Button4", "Button7", "SpeedButton3"});

struct ShowingCase {  // NOLINT(clang-analyzer-optin.performance.Padding): fields in the table's reading order
    FaultKind fault;
    // Points to one of the runs above and does not own it.
    const std::vector<UserAction>* run;
    // Counted from 0, while the text shown to the trainee counts from 1.
    std::size_t firstDifference;
    UserAction action;
    // The relays that differ right after that action, in the notation of differencesOf.
    const char* relays;
};

TEST(Explanation, FirstDifferingActionAndRelaysForEachFault) {
    using enum FaultKind;
    // Each row lists the state after the first differing action only, not what follows from it
    // later. After bpoz2 the fault-free run has Poz B dropped, so the Dp, Pwl i Lzs and Op rows
    // show "+Poz B". The Poz row lacks it, since with that fault the relay is down in both runs.
    // Zwbl and Zp stand twice because the full run and the cancelled run reveal them at different
    // actions and through different relays.
    const ShowingCase cases[] = {
        {WblFault, &fullRun, 0, UserAction::bwbl1, "-Wbl A -Nc A -Ic B"},
        {NcFault, &fullRun, 0, UserAction::bwbl1, "-Nc A -Ic B"},
        {IcFault, &fullRun, 0, UserAction::bwbl1, "-Ic B"},
        {PozFault, &fullRun, 1, UserAction::bpoz2, "-Op A +Wbl A +Nc A -Pwl A +Dp B +Ic B -Lzs B"},
        {DpFault, &fullRun, 1, UserAction::bpoz2, "-Op A +Wbl A +Nc A -Pwl A +Dp B +Poz B +Ic B -Lzs B"},
        {PwlLzsFault, &fullRun, 1, UserAction::bpoz2, "-Op A +Wbl A +Nc A -Pwl A +Poz B +Ic B -Lzs B"},
        {OpFault, &fullRun, 1, UserAction::bpoz2, "-Op A +Nc A +Poz B +Ic B"},
        {ZwblFault, &fullRun, 7, UserAction::Button6, "+Op A -Dp B +W B +Z B"},
        {ZpFault, &fullRun, 7, UserAction::Button6, "+Op A -Dp B"},
        {ZwblFault, &cancelledRun, 3, UserAction::Button5, "+Nc A +Pwl A -Dp B +Ic B +Lzs B"},
        {ZpFault, &cancelledRun, 3, UserAction::Button5, "-Dp B"},
    };
    for (const ShowingCase& c : cases) {
        SCOPED_TRACE(rowName(c.fault));
        const RunResult result = runTask(c.fault, *c.run);
        // The position is dereferenced next, so a missing difference has to end the test here.
        ASSERT_TRUE(result.explanation.firstDifference.has_value());
        EXPECT_EQ(*result.explanation.firstDifference, c.firstDifference);
        EXPECT_EQ(result.explanation.action, c.action);
        EXPECT_EQ(differencesOf(result.explanation), c.relays);
        // The text must give the number as the trainee counts: position 7, Button6 in the full
        // run, is said as "czynności nr 8".
        EXPECT_NE(result.text.find("czynności nr " + std::to_string(c.firstDifference + 1)), std::string::npos)
            << result.text;
    }
}

TEST(Explanation, FaultThatNeverShowedSaysSo) {
    using enum FaultKind;
    // A fault stays unseen only in a run that ends before it would show. Wbl, Nc and Ic already
    // differ at bwbl1, so they need a run without that key. The other six differ at bpoz2 or
    // later, so bwbl1 followed by Button2 leaves them hidden.
    const std::pair<FaultKind, const std::vector<UserAction>*> cases[] = {
        {WblFault, &arrivalKeysOnly}, {NcFault, &arrivalKeysOnly}, {IcFault, &arrivalKeysOnly},
        {PozFault, &wblCancelled},    {DpFault, &wblCancelled},    {PwlLzsFault, &wblCancelled},
        {OpFault, &wblCancelled},     {ZwblFault, &wblCancelled},  {ZpFault, &wblCancelled},
    };
    for (const auto& [fault, run] : cases) {
        SCOPED_TRACE(rowName(fault));
        const RunResult result = runTask(fault, *run);
        EXPECT_FALSE(result.explanation.firstDifference.has_value());
        // The sentence states how many actions were compared, 3 for the arrival keys and 2 for the
        // cancelled Wbl, so it claims no more than the run could show.
        EXPECT_EQ(result.text, "Usterka: przerwa w obwodzie " + circuitWords(fault) +
                                   ". Usterka nie ujawniła się: po żadnej z " + std::to_string(run->size()) +
                                   " czynności przekaźniki nie różniły się od przebiegu bez usterki.");
    }
}

TEST(Explanation, WholeTextsOfTheEdgeCases) {
    EXPECT_EQ(
        runTask(FaultKind::IcFault, wblCancelled).text,
        "Usterka: przerwa w obwodzie przekaźnika Ic. Przebieg z usterką różnił się od przebiegu bez usterki "
        "od czynności nr 1 w tym zadaniu: Wbl (stacja A). Wtedy: Ic B odwzbudzony, a bez usterki byłby wzbudzony.");
    // Without a fault the text names no circuit and no action, even after a full run.
    EXPECT_EQ(runTask(FaultKind::NoFault, fullRun).text,
              "W tym zadaniu nie było usterki. Przekaźniki pracowały tak jak w przebiegu bez usterki.");
    // An empty run gets a sentence of its own. The wording for a fault that did not show would
    // speak of 0 actions and suggest that the trainee had tried something.
    EXPECT_EQ(runTask(FaultKind::NcFault, {}).text,
              "Usterka: przerwa w obwodzie przekaźnika Nc. Nie wykonano żadnej czynności, więc usterka nie mogła "
              "się ujawnić.");
}

TEST(Explanation, RestartKeepsBothRunsInStep) {
    // "St. neutralny" in a task: the desk chooses the hidden fault again, the shadow only restarts.
    Simulator desk;
    desk.FormCreate();
    ShadowRun run;
    run.start(desk);
    perform(desk, UserAction::rg2);
    // The first step makes the runs differ and the restart brings them together again. Both are
    // passed to follow, so the restart is counted as an action like the others.
    for (const UserAction step : steps({"bwbl1", "Stneutralny1"})) {
        perform(desk, step);
        run.follow(step, desk.model());
    }
    perform(desk, UserAction::rg2);
    EXPECT_EQ(desk.model().selectedFault, FaultKind::NcFault);
    EXPECT_EQ(run.shadow().model().selectedFault, FaultKind::NoFault);
    // The selected faults differ at this point, yet the list is empty: the comparison looks at
    // relays, not at what is chosen on the desk.
    EXPECT_TRUE(relayDifferences(desk.model(), run.shadow().model()).empty());
    perform(desk, UserAction::bwbl1);
    run.follow(UserAction::bwbl1, desk.model());
    // The restart does not wipe the record. The difference found at the very first bwbl1 still
    // stands, so the answer is position 0 and not 2, where the same key is pressed again.
    EXPECT_EQ(explain(FaultKind::NcFault, run).firstDifference, 0u);
    // bwbl1, the restart and bwbl1 again; the two rg2 choices went to the desk alone and are not
    // among them.
    EXPECT_EQ(run.actions().size(), 3u);
}

// ---- Scoring and the summary ----

TEST(Exercise, ScoresEachTaskAtItsFirstAnswer) {
    ExerciseSettings settings;
    settings.taskCount = 3;
    settings.seed = 20261212;  // tasks: Op, Poz, Op
    Exercise exercise(settings);
    ASSERT_EQ(exercise.taskCount(), 3u);
    EXPECT_EQ(exercise.hiddenFault(), FaultKind::OpFault);
    EXPECT_FALSE(exercise.next()) << "no moving on before the answer";

    exercise.countAction();
    exercise.countAction();
    EXPECT_TRUE(exercise.answer(FaultKind::OpFault, 65'400));
    // The return value is the verdict on the first answer, so it stays true although Nc is wrong.
    // The later time is dropped as well: the summary below still shows 1:05 and not 1:39.
    EXPECT_TRUE(exercise.answer(FaultKind::NcFault, 99'000)) << "the first answer stands";
    exercise.countAction();  // after the answer: not counted
    EXPECT_EQ(exercise.currentResult().actionsUsed, 2);
    ASSERT_TRUE(exercise.next());

    EXPECT_EQ(exercise.hiddenFault(), FaultKind::PozFault);
    exercise.countAction();
    EXPECT_FALSE(exercise.answer(FaultKind::DpFault, 9'999));
    ASSERT_TRUE(exercise.next());
    EXPECT_TRUE(exercise.lastTask());

    // The last task is open when the exercise is broken off, so it keeps its time but gets no
    // verdict.
    exercise.abort(4'000);
    // Times are added in milliseconds and cut to whole seconds only when shown: 65 400 + 9 999 + 4
    // 000 = 79 399 ms gives 1:19, though the three rows as displayed add up to 1:18. The
    // broken-off task counts towards the time but not among the answered ones, hence "1 z 2".
    // Columns are padded by letters, not bytes, or "źle" and the dash would shift the rest of
    // their rows.
    EXPECT_EQ(summaryText(exercise), "Ćwiczenie: 3 zadania, ziarno 20261212\n"
                                     "Pomoce: „Przebieg”, „Wykres przekaźników”, „Obwody przekaźników”\n"
                                     "\n"
                                     "Zadanie  Usterka  Odpowiedź  Wynik      Czynności  Czas  Uwagi\n"
                                     "1        Op       Op         dobrze     2          1:05\n"
                                     "2        Poz      Dp         źle        1          0:09\n"
                                     "3        Op       –          przerwane  0          0:04\n"
                                     "\n"
                                     "Dobrze za pierwszym razem: 1 z 2; czynności: 3; czas: 1:19\n"
                                     "Ćwiczenie przerwane po 2 z 3 zadań.\n");
}

// The summary's heading names the trainee, the date, an examination and a repeated seed; a task never
// reached shows no fault, and an answer given before any action is flagged whatever it scored.
TEST(Exercise, SummaryHeadingAndRemarks) {
    ExerciseSettings settings;
    settings.taskCount = 2;
    settings.seed = 20261212;  // Op, Poz
    settings.trainee = "Anna Nowak";
    // With every aid switched off, the heading calls the exercise an examination; no separate
    // setting for it is made here.
    settings.aids = {.log = false, .chart = false, .diagrams = false};
    Exercise exercise(settings);
    // The flag after the start time marks a repeated seed and brings in the last heading line.
    exercise.setHeading({"2026-12-13 06:10", true});
    // Answered with no countAction before it: the answer is right and scores as such, and the
    // remark is added beside the score.
    exercise.answer(FaultKind::OpFault, 3'000);
    const std::vector<SummaryRow> rows = summaryRows(exercise);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], "dobrze");
    EXPECT_EQ(rows[0][6], "bez żadnej czynności");
    // The second task was not reached, so its fault is a dash: printing "Poz" would give away a
    // task that can still be played from the same seed.
    EXPECT_EQ(rows[1], (SummaryRow{"2", "–", "–", "nierozpoczęte", "", "", ""}));
    EXPECT_EQ(summaryHeadingLines(exercise),
              (std::vector<std::string>{"Ćwiczenie: 2 zadania, ziarno 20261212", "Uczestnik: Anna Nowak",
                                        "Rozpoczęte: 2026-12-13 06:10", "Pomoce: żadne (egzamin)",
                                        "Powtórka: to samo ziarno co w ćwiczeniu, w którym ujawniono już usterki."}));
    exercise.abort(1'000);  // answered: nothing to abort
    EXPECT_FALSE(exercise.results()[0].aborted);
}

// The task count takes the Polish plural its number needs (the summary's first line says it).
TEST(Exercise, TaskCountTakesItsPluralForm) {
    // Polish has three forms: one for 1, one for numbers ending in 2 to 4, and one for the rest,
    // which also takes 12 to 14. That exception goes by the last two digits, so 22 and 104 give
    // "zadania" while 12 and 112 give "zadań".
    const struct {
        std::size_t tasks;
        const char* words;
    } counts[] = {
        {1, "1 zadanie"}, {2, "2 zadania"}, {4, "4 zadania"},   {5, "5 zadań"},     {12, "12 zadań"},
        {14, "14 zadań"}, {20, "20 zadań"}, {22, "22 zadania"}, {112, "112 zadań"}, {104, "104 zadania"},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(taskCountWords(c.tasks), c.words);
    }
    ExerciseSettings settings;
    settings.taskCount = 14;
    // rfind from position 0 tests only the start of the text. The seed was not set here, so the
    // comparison stops just before it.
    EXPECT_EQ(summaryText(Exercise(settings)).rfind("Ćwiczenie: 14 zadań, ziarno ", 0), 0U);
}

TEST(Exercise, DurationsAndRowNames) {
    // Parts of a second are cut off, not rounded: 9 999 ms is still 0:09. Minutes do not turn into
    // hours, so an hour reads 60:00, and a negative time is shown as zero.
    const struct {
        std::int64_t milliseconds;
        const char* shown;
    } durations[] = {
        {0, "0:00"},      {9'999, "0:09"},    {10'000, "0:10"},     {59'999, "0:59"},
        {65'000, "1:05"}, {610'000, "10:10"}, {3'600'000, "60:00"}, {-1'000, "0:00"},
    };
    for (const auto& d : durations) {
        EXPECT_EQ(formatDuration(d.milliseconds), d.shown) << d.milliseconds << " ms";
    }
    EXPECT_EQ(rowName(FaultKind::NcFault), "Nc");
    EXPECT_EQ(rowName(FaultKind::PwlLzsFault), "Pwl i Lzs");
}

// ---- Scenario files ----

TEST(ScenarioFile, ReadsStepsAndTheNarrationBeforeEach) {
    const ScenarioReading reading = parseScenario("\xEF\xBB\xBF# Wjazd na szlak.\r\n#  Najpierw Wbl.\r\n\r\n"
                                                  "bwbl1\r\n  bpoz2  \n#\n# Koniec.\nStneutralny2\n# Brawo.",
                                                  "lekcja.txt");
    ASSERT_TRUE(reading.scenario) << reading.error;
    const Scenario& s = *reading.scenario;
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[0].action, UserAction::bwbl1);
    // Only one space after "#" belongs to the mark. The second line has two, so one stays in the
    // text.
    EXPECT_EQ(s.steps[0].narration, "Wjazd na szlak.\n Najpierw Wbl.");
    EXPECT_EQ(s.steps[0].line, 4);
    EXPECT_EQ(s.steps[1].action, UserAction::bpoz2);
    EXPECT_EQ(s.steps[1].narration, "");
    // Stneutralny2 is another name for the same action, so the step carries Stneutralny1.
    EXPECT_EQ(s.steps[2].action, UserAction::Stneutralny1);
    EXPECT_EQ(s.steps[2].narration, "Koniec.") << "an empty \"#\" line before any words adds nothing";
    EXPECT_EQ(s.steps[2].line, 8);
    EXPECT_EQ(s.closingNarration, "Brawo.");
}

// replay reads the lines alone, as the player does once the file passed its checks: up to the first
// line that names no step, each step under the name the file gives it.
TEST(ScenarioFile, LinesAreReadUpToTheFirstUnknownStep) {
    const ScenarioLines read = readScenarioLines("\xEF\xBB\xBF# zakładka\xB1\nbwbl1\nStneutralny2\r\n\n\x01x\nbpoz2\n");
    // bpoz2 stands after the unknown line and must not be among the steps: reading ends there and
    // does not skip over it.
    ASSERT_EQ(read.scenario.steps.size(), 2u);
    EXPECT_EQ(read.scenario.steps[0].name, "bwbl1");
    EXPECT_EQ(read.scenario.steps[0].narration, "zakładka\xB1") << "the text is not checked here";
    EXPECT_EQ(read.scenario.steps[1].action, UserAction::Stneutralny1);
    EXPECT_EQ(read.scenario.steps[1].name, "Stneutralny2");
    ASSERT_TRUE(read.unknown);
    EXPECT_EQ(read.unknown->text, "\x01x");
    EXPECT_EQ(read.unknown->line, 5);
    EXPECT_EQ(read.scenario.closingNarration, "");

    EXPECT_FALSE(readScenarioLines("").unknown);
    EXPECT_TRUE(readScenarioLines("").scenario.steps.empty()) << "no step is no error here";
}

TEST(ScenarioFile, BadInputsGetAMessageNamingTheFileAndLine) {
    const std::string help = "Wszystkie kroki wymienia pomoc (F1), rozdział „FORMAT SCENARIUSZA”.";
    // Step names are matched by exact case, though the suggestions ignore it. A long name is cut
    // at 40 bytes without splitting a letter: 30 x, three two-byte letters and 4 y make exactly
    // 40, whereas after 39 x the next letter would end at byte 41 and is left out whole. Bad
    // encoding and control bytes are reported ahead of an unknown step.
    const struct {
        const char* what;
        // A std::string, because the NUL case needs its length of 13 given outright; as a plain
        // literal it would end at the NUL.
        std::string bytes;
        std::string message;
    } cases[] = {
        {"unknown step", "bwbl1\n# dalej\nbwbl3\n",
         "Plik „s.txt”, wiersz 3: nieznany krok „bwbl3”. Podobne kroki: „bwbl1”, „bwbl2”. " + help},
        {"step in other case", "\n\nBWBL1",
         "Plik „s.txt”, wiersz 3: nieznany krok „BWBL1”. Podobne kroki: „bwbl1”, „bwbl2”. " + help},
        {"two steps on a line", "bwbl1 bpoz2", "Plik „s.txt”, wiersz 1: nieznany krok „bwbl1 bpoz2”. " + help},
        {"long unknown step cut", "bwbl1\n" + std::string(30, 'x') + "ąęś" + std::string(30, 'y'),
         "Plik „s.txt”, wiersz 2: nieznany krok „" + std::string(30, 'x') + "ąęś" + std::string(4, 'y') + "…”. " +
             help},
        {"unknown step of 40 bytes shown whole", std::string(40, 'x'),
         "Plik „s.txt”, wiersz 1: nieznany krok „" + std::string(40, 'x') + "”. " + help},
        {"unknown step of 41 bytes cut", std::string(41, 'x'),
         "Plik „s.txt”, wiersz 1: nieznany krok „" + std::string(40, 'x') + "…”. " + help},
        {"cut falling inside a two-byte letter", std::string(39, 'x') + "ąy",
         "Plik „s.txt”, wiersz 1: nieznany krok „" + std::string(39, 'x') + "…”. " + help},
        {"empty", "", "Plik „s.txt” nie zawiera żadnego kroku: scenariusz jest pusty."},
        {"only narration and blanks", "# tylko opis\n\n   \n",
         "Plik „s.txt” nie zawiera żadnego kroku: scenariusz jest pusty."},
        {"Latin-2 letter", "bwbl1\n# Pozwolenie \xB1\nbpoz2\n",
         "Plik „s.txt”, wiersz 2: tekst nie jest zapisany w UTF-8."},
        {"cut UTF-8 sequence", "bwbl1\n# \xC4", "Plik „s.txt”, wiersz 2: tekst nie jest zapisany w UTF-8."},
        {"overlong UTF-8", "# \xC0\xAF\nbwbl1", "Plik „s.txt”, wiersz 1: tekst nie jest zapisany w UTF-8."},
        {"UTF-16 surrogate", "# \xED\xA0\x80\nbwbl1", "Plik „s.txt”, wiersz 1: tekst nie jest zapisany w UTF-8."},
        {"NUL byte", std::string("bwbl1\nbpoz2\0\n", 13),
         "Plik „s.txt”, wiersz 2: plik nie jest plikiem tekstowym (zawiera bajty sterujące)."},
        {"PNG header", "\x89PNG\r\n\x1A\n", "Plik „s.txt”, wiersz 1: tekst nie jest zapisany w UTF-8."},
        {"escape code", "bwbl1\n\n\x1B[2J",
         "Plik „s.txt”, wiersz 3: plik nie jest plikiem tekstowym (zawiera bajty sterujące)."},
        {"over 1 MiB", std::string(maxScenarioBytes + 1, '\n'),
         "Plik „s.txt” jest za duży (1048577 bajtów): scenariusz może mieć najwyżej 1 MiB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenarioReading reading = parseScenario(c.bytes, "s.txt");
        EXPECT_FALSE(reading.scenario.has_value());
        EXPECT_EQ(reading.error, c.message);
    }
    EXPECT_TRUE(parseScenario(std::string(maxScenarioBytes - 5, '\n') + "bwbl1", "s.txt").scenario)
        << "exactly 1 MiB is still read";
    EXPECT_EQ(unreadableScenarioMessage("/x/s.txt", "Brak dostępu"),
              "Nie można odczytać pliku „/x/s.txt”: Brak dostępu.");
}

TEST(ScenarioFile, TooLargeSaysTheRealSizeInPolishNumber) {
    // The same plural rule as for tasks, applied to bytes: sizes ending in 82 and 24 take "bajty",
    // one ending in 12 takes "bajtów". The last size does not fit in 32 bits and must come through
    // unshortened.
    const struct {
        std::uint64_t size;
        const char* said;
    } cases[] = {
        {2'097'170, "2097170 bajtów"}, {1'048'577, "1048577 bajtów"}, {1'048'582, "1048582 bajty"},
        {1'048'612, "1048612 bajtów"}, {1'048'624, "1048624 bajty"},  {5'000'000'000, "5000000000 bajtów"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tooLargeScenarioMessage("s.txt", c.size),
                  std::string("Plik „s.txt” jest za duży (") + c.said + "): scenariusz może mieć najwyżej 1 MiB.");
    }
}

// A file chosen by the user: only a regular file is read, nothing blocks, and a large file is known by its
// real size rather than by how much of it was read.
class UserFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X's. Each test gets a directory of its own, so file names may repeat between tests.
        char pattern[] = "/tmp/torvane-user-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string path = dir_ + "/" + name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is complete before its path is handed to readUserFile.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string dir_;
};

TEST_F(UserFileTest, ReadsARegularFileWhole) {
    const std::string bytes = std::string("bwbl1\n", 6) + std::string(40'000, '#');
    const UserFile file = readUserFile(write("s.txt", bytes), maxScenarioBytes);
    EXPECT_EQ(file.problem, UserFile::Problem::None);
    EXPECT_EQ(file.bytes, bytes);
    EXPECT_EQ(file.size, bytes.size());
    const UserFile exact = readUserFile(write("e.txt", std::string(1000, 'x')), 1000);
    EXPECT_EQ(exact.problem, UserFile::Problem::None) << "exactly the limit is still read";
}

TEST_F(UserFileTest, RandomBytesComeBackWholeOrAsTooLarge) {
    // A fixed seed makes every run try the same 40 files, so a failure can be repeated. Sizes and
    // limits are drawn independently from 0 to 69 999, which puts files on both sides of the
    // limit.
    std::mt19937 random(20);
    for (int round = 0; round < 40; ++round) {
        std::string bytes(random() % 70'000, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() & 0xFFu);
        }
        const std::size_t limit = random() % 70'000;
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes, limit " + std::to_string(limit));
        const UserFile file = readUserFile(write("r.bin", bytes), limit);
        // The size must be right in both outcomes, since the message about a file that is too
        // large is built from it.
        EXPECT_EQ(file.size, bytes.size());
        if (bytes.size() <= limit) {
            EXPECT_EQ(file.problem, UserFile::Problem::None);
            EXPECT_EQ(file.bytes, bytes);
        } else {
            EXPECT_EQ(file.problem, UserFile::Problem::TooLarge);
        }
    }
}

TEST_F(UserFileTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
    const std::string fifo = dir_ + "/potok";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A link is judged by what it leads to: this one must be refused with the same reason as the
    // pipe itself.
    ASSERT_EQ(::symlink(fifo.c_str(), (dir_ + "/do-potoku").c_str()), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {fifo, "nie jest zwykłym plikiem (to potok nazwany)"},
        {dir_ + "/do-potoku", "nie jest zwykłym plikiem (to potok nazwany)"},
        {"/dev/zero", "nie jest zwykłym plikiem (to urządzenie)"},
        {dir_, "nie jest zwykłym plikiem (to folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A pipe with no writer would hold a blocking open or read here for ever.
        const UserFile file = readUserFile(c.path, maxScenarioBytes);
        EXPECT_EQ(file.problem, UserFile::Problem::NotRegular);
        EXPECT_EQ(file.reason, c.reason);
        EXPECT_TRUE(file.bytes.empty());
    }
}

TEST_F(UserFileTest, TooLargeAndMissingAreNamed) {
    const UserFile large = readUserFile(write("d.txt", std::string(2'097'170, '\n')), maxScenarioBytes);
    EXPECT_EQ(large.problem, UserFile::Problem::TooLarge);
    // The whole size is reported, about twice the limit, although reading further than the limit
    // would serve no purpose.
    EXPECT_EQ(large.size, 2'097'170u);
    EXPECT_TRUE(large.bytes.empty()) << "nothing of it is kept";

    const UserFile missing = readUserFile(dir_ + "/brak.txt", maxScenarioBytes);
    EXPECT_EQ(missing.problem, UserFile::Problem::Missing);
    EXPECT_EQ(missing.reason, "plik nie istnieje");
    // A path through a folder entry that is not there counts as missing too; this test's directory
    // holds only d.txt.
    EXPECT_EQ(readUserFile(dir_ + "/s.txt/x", maxScenarioBytes).problem, UserFile::Problem::Missing);
}

TEST(ScenarioFile, TheExampleInTheRepositoryIsRead) {
    std::ifstream file(TORVANE_EXAMPLE_SCENARIO, std::ios::binary);
    ASSERT_TRUE(file) << TORVANE_EXAMPLE_SCENARIO;
    // The extra parentheses around the first iterator keep this a variable; without them it would
    // be read as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const ScenarioReading reading = parseScenario(bytes, "1-przejazd.txt");
    ASSERT_TRUE(reading.scenario) << reading.error;
    // The count is tied to the example file, so adding or removing a step there means changing it
    // here.
    EXPECT_EQ(reading.scenario->steps.size(), 12u);
    EXPECT_EQ(reading.scenario->steps.front().action, UserAction::bwbl1);
    EXPECT_FALSE(reading.scenario->closingNarration.empty());
}

// Random bytes, and valid files with random bytes changed: the parser either reads steps or says
// why not, naming the file, and never reads past its input (the sanitizer build runs this too).
TEST(ScenarioFile, RandomBytesGetAStepListOrAMessage) {
    std::mt19937 random(11);
    // The narration holds two-byte letters on purpose: a changed byte can break the encoding as
    // well as a step name.
    const std::string valid = "# Opis ze znakami: zażółć gęślą jaźń\nbwbl1\nbpoz2\nsema\n\nsema\nrg5\nStneutralny1\n";
    const auto byteAt = [&random] { return static_cast<char>(random() & 0xFFu); };
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        // Even rounds use up to 199 random bytes, which test mainly the refusals. Odd rounds
        // change 0 to 3 bytes of the valid file, which reaches the paths behind the first checks.
        if (round % 2 == 0) {
            bytes.resize(random() % 200);
            for (char& c : bytes) {
                c = byteAt();
            }
        } else {
            bytes = valid;
            for (std::uint32_t n = random() % 4; n > 0; --n) {
                bytes[random() % bytes.size()] = byteAt();
            }
        }
        const ScenarioReading reading = parseScenario(bytes, "los.txt");
        if (reading.scenario) {
            ++read;
            // A reading is one thing or the other: steps and no error, or an error that names the
            // file.
            EXPECT_FALSE(reading.scenario->steps.empty());
            EXPECT_TRUE(reading.error.empty());
        } else {
            EXPECT_NE(reading.error.find("„los.txt”"), std::string::npos) << reading.error;
        }
    }
    // Keeps the test from passing on refusals alone. About a quarter of the 1500 odd rounds change
    // nothing and must be read, some 375, so 100 leaves a wide margin.
    EXPECT_GT(read, 100) << "the changed valid files should often stay readable";
}

}  // namespace
}  // namespace torvane
