// A class's results files: what an exercise writes, what the reader takes and refuses (with the file
// and line named), random bytes, and the class table gathered from several files.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "results/class_table.h"
#include "results/exercise_results.h"
#include "results/result_rows.h"

namespace torvane {
namespace {

// Checks the path a result takes: an exercise becomes rows, rows become CSV text, the reader turns
// that text back into rows or an error, and the rows of several files become one class table. The
// reader tests pass the text and a file name straight to the reader, so nothing here touches the
// disk. The mark and header below are shared by the hand-written inputs and the expected output,
// so a changed column name has to be changed here as well.
const std::string bom = "\xEF\xBB\xBF";
const std::string header = "imię i nazwisko,data,ziarno,zadanie,usterka,odpowiedź,wynik,czynności,sekundy\r\n";

// The verdict is worked out before the two strings are moved into the row, because a moved-from
// string can no longer be compared. Date, seed, 7 actions and 65 seconds are the same in each row,
// so two calls with equal arguments give equal rows, and the table tests can predict totals as
// multiples of 7 and 65.
ResultRow row(std::string name, int task, std::string fault, std::string answer) {
    const bool right = fault == answer;
    return {std::move(name), "2026-12-13 05:10", 42, task, std::move(fault), std::move(answer), right, 7, 65};
}

TEST(ResultsFile, AnExerciseIsWrittenAndReadBack) {
    ExerciseSettings settings;
    settings.taskCount = 3;
    // Above 2147483647, the largest signed 32-bit value, yet within an unsigned one: a signed
    // conversion on the way to the file or back would show.
    settings.seed = 4'000'000'000u;
    Exercise exercise(settings);
    exercise.countAction();
    // The time is in milliseconds and whole seconds are kept: 65'999 must give 65, not a rounded
    // 66. The action counted just before belongs to this first task.
    exercise.answer(exercise.hiddenFault(), 65'999);
    ASSERT_TRUE(exercise.next());
    // The hidden fault is drawn from the seed, so the wrong answer is chosen against it: NoFault,
    // unless that is the right one, and then NcFault.
    exercise.answer(exercise.hiddenFault() == FaultKind::NoFault ? FaultKind::NcFault : FaultKind::NoFault, 1'000);
    // The third task is never answered: it has no result and no row.

    const std::vector<ResultRow> rows = exerciseRows(exercise, "Anna Żółkiewska, gr. 2", "2026-12-13 05:10");
    // Stops the test here on a wrong count, since the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].task, 1);
    EXPECT_TRUE(rows[0].right);
    EXPECT_EQ(rows[0].actions, 1);
    EXPECT_EQ(rows[0].seconds, 65);
    EXPECT_FALSE(rows[1].right);
    EXPECT_EQ(rows[1].seed, 4'000'000'000u);

    const std::string text = resultsCsv(rows);
    EXPECT_TRUE(text.starts_with(bom + header)) << text;
    // The comma inside the name forces the quotes; the date and the numbers stay bare.
    EXPECT_NE(text.find("\"Anna Żółkiewska, gr. 2\",2026-12-13 05:10,4000000000,1,"), std::string::npos) << text;
    const ResultsReading back = readResults(text, "anna.csv");
    ASSERT_TRUE(back.rows) << back.error;
    EXPECT_EQ(*back.rows, rows);
}

// Fields a spreadsheet would misread: quotes, commas, line breaks, and a name that would run as a formula.
TEST(ResultsFile, AwkwardNamesAreQuotedAndNeverRunAsFormulas) {
    // These rows do not come back unchanged, so the names are compared one by one instead of whole
    // rows as in the test above.
    const std::vector<ResultRow> rows{row("Jan \"Kolejarz\" Nowak", 1, "Nc", "Nc"),
                                      row("=HYPERLINK(\"x\")", 2, "Ic", "Nc"),
                                      row("dwa\nwiersze", 3, "Pwl i Lzs", "Bez usterki")};
    const std::string text = resultsCsv(rows);
    EXPECT_NE(text.find("\"Jan \"\"Kolejarz\"\" Nowak\""), std::string::npos) << text;
    // Two steps show here: an apostrophe goes before the equals sign, then the field is quoted
    // with its inner quotes doubled.
    EXPECT_NE(text.find("\"'=HYPERLINK(\"\"x\"\")\""), std::string::npos) << text;
    const ResultsReading back = readResults(text, "k.csv");
    ASSERT_TRUE(back.rows) << back.error;
    EXPECT_EQ((*back.rows)[0].name, "Jan \"Kolejarz\" Nowak");
    // The apostrophe is part of the written text and the reader leaves it in place.
    EXPECT_EQ((*back.rows)[1].name, "'=HYPERLINK(\"x\")");
    // The line break inside the name ends up as one space.
    EXPECT_EQ((*back.rows)[2].name, "dwa wiersze");
}

// The byte order mark is optional, either line ending will do, quotes may surround plain fields,
// and blank lines give no rows. An empty date is accepted, and a header alone is a valid file with
// zero rows, not an error.
TEST(ResultsFile, AcceptsWhatASpreadsheetSavesBack) {
    const struct {
        const char* what;
        std::string bytes;
        std::size_t rows;
    } cases[] = {
        {"no byte order mark, plain line ends",
         "imię i nazwisko,data,ziarno,zadanie,usterka,odpowiedź,wynik,czynności,sekundy\nEwa,d,1,1,Nc,Nc,dobrze,0,0\n",
         1},
        {"every field quoted", bom + header + "\"Ewa\",\"d\",\"1\",\"2\",\"Op\",\"Zwbl\",\"źle\",\"3\",\"4\"\r\n", 1},
        {"blank lines and no final line end", bom + header + "\r\n\r\nEwa,,7,20,ZP,ZP,dobrze,1,2", 1},
        {"header only", bom + header, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultsReading reading = readResults(c.bytes, "w.csv");
        // Must come before the size check, which dereferences the optional rows.
        ASSERT_TRUE(reading.rows) << reading.error;
        EXPECT_EQ(reading.rows->size(), c.rows);
    }
}

TEST(ResultsFile, BrokenFilesGetAMessageNamingTheFileAndLine) {
    const std::string good = "Ewa,d,1,1,Nc,Nc,dobrze,0,0\r\n";
    // Inputs holding NUL bytes are built with an explicit length, because a string made from a
    // plain literal would end at the first NUL. The long fault name has 41 characters, 39 x and
    // two Polish letters; the message keeps the 39 and adds an ellipsis, without splitting a
    // two-byte letter. The huge input exceeds the limit by exactly the header's length.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "Plik „w.csv” jest pusty: nie ma w nim nagłówka wyników ćwiczenia."},
        {"another file's header", "a,b,c\r\n1,2,3\r\n",
         "Plik „w.csv”, wiersz 1: to nie jest plik wyników ćwiczenia: pierwszy wiersz powinien wymieniać kolumny "
         "„imię i nazwisko”, „data”, „ziarno”, „zadanie”, „usterka”, „odpowiedź”, „wynik”, „czynności”, „sekundy”."},
        {"a scenario opened by mistake", "# Lekcja\nbwbl1\n",
         "Plik „w.csv”, wiersz 1: to nie jest plik wyników ćwiczenia: pierwszy wiersz powinien wymieniać kolumny "
         "„imię i nazwisko”, „data”, „ziarno”, „zadanie”, „usterka”, „odpowiedź”, „wynik”, „czynności”, „sekundy”."},
        {"too few columns", header + good + "Ewa,d,1,2,Nc,Nc,dobrze,0\r\n",
         "Plik „w.csv”, wiersz 3: liczba pól to 8 zamiast 9."},
        {"too many columns", header + "Ewa,d,1,2,Nc,Nc,dobrze,0,0,\r\n",
         "Plik „w.csv”, wiersz 2: liczba pól to 10 zamiast 9."},
        {"semicolons", header + "Ewa;d;1;2;Nc;Nc;dobrze;0;0\r\n", "Plik „w.csv”, wiersz 2: liczba pól to 1 zamiast 9."},
        {"open quote", header + "\"Ewa,d,1,1,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: pole w cudzysłowie nie jest poprawnie zamknięte."},
        {"text after a quote", header + "\"Ewa\"x,d,1,1,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: pole w cudzysłowie nie jest poprawnie zamknięte."},
        {"seed not a number", header + "Ewa,d,-1,1,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: ziarno „-1” nie jest liczbą całkowitą od 0 do 4294967295."},
        {"seed too large", header + "Ewa,d,4294967296,1,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: ziarno „4294967296” nie jest liczbą całkowitą od 0 do 4294967295."},
        {"task 0", header + "Ewa,d,1,0,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: numer zadania „0” nie jest liczbą od 1 do 20."},
        {"task 21", header + "Ewa,d,1,21,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: numer zadania „21” nie jest liczbą od 1 do 20."},
        {"unknown fault", header + "Ewa,d,1,1,Xy,Nc,źle,0,0\r\n",
         "Plik „w.csv”, wiersz 2: usterka „Xy” nie jest żadnym z wierszy wyboru usterki."},
        {"unknown answer", header + "Ewa,d,1,1,Nc,nc,źle,0,0\r\n",
         "Plik „w.csv”, wiersz 2: odpowiedź „nc” nie jest żadnym z wierszy wyboru usterki."},
        {"verdict word", header + "Ewa,d,1,1,Nc,Nc,tak,0,0\r\n",
         "Plik „w.csv”, wiersz 2: wynik „tak” nie jest ani „dobrze”, ani „źle”."},
        {"verdict contradicts the answer", header + "Ewa,d,1,1,Nc,Ic,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: wynik „dobrze” nie zgadza się z usterką i odpowiedzią."},
        {"actions with a fraction", header + "Ewa,d,1,1,Nc,Nc,dobrze,1.5,0\r\n",
         "Plik „w.csv”, wiersz 2: liczba czynności „1.5” nie jest liczbą całkowitą nieujemną."},
        {"seconds overflow", header + "Ewa,d,1,1,Nc,Nc,dobrze,1,99999999999999999999\r\n",
         "Plik „w.csv”, wiersz 2: liczba sekund „99999999999999999999” nie jest liczbą całkowitą nieujemną."},
        {"long field cut", header + "Ewa,d,1,1," + std::string(39, 'x') + "ąę,Nc,źle,0,0\r\n",
         "Plik „w.csv”, wiersz 2: usterka „" + std::string(39, 'x') + "…” nie jest żadnym z wierszy wyboru usterki."},
        {"Windows-1250 letters", header + "Pawe\xB3,d,1,1,Nc,Nc,dobrze,0,0\r\n",
         "Plik „w.csv”, wiersz 2: tekst nie jest zapisany w UTF-8."},
        {"UTF-16", std::string("\xFF\xFEi\0m\0", 6), "Plik „w.csv”, wiersz 1: tekst nie jest zapisany w UTF-8."},
        {"NUL byte", header + std::string("Ewa\0", 4),
         "Plik „w.csv”, wiersz 2: plik nie jest plikiem tekstowym "
         "(zawiera bajty sterujące)."},
        {"a spreadsheet's binary file", std::string("PK\x03\x04\x14\0", 6),
         "Plik „w.csv”, wiersz 1: plik nie jest plikiem tekstowym "
         "(zawiera bajty sterujące)."},
        {"huge", header + std::string(maxResultsBytes, '\n'),
         "Plik „w.csv” jest za duży (" + std::to_string(header.size() + maxResultsBytes) +
             " bajtów): plik wyników może mieć najwyżej 1 MiB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultsReading reading = readResults(c.bytes, "w.csv");
        // Non-fatal checks, so one failing case does not hide the later ones.
        EXPECT_FALSE(reading.rows.has_value());
        EXPECT_EQ(reading.error, c.message);
    }
}

// Random bytes, and good files with bytes changed, cut or repeated: the reader returns rows or a message
// naming the file, and never reads outside its input (the sanitizer build runs this too).
TEST(ResultsFile, RandomBytesGetRowsOrAMessage) {
    // The fixed seed makes each run produce the same inputs, so a failure can be repeated.
    std::mt19937 random(2026);
    // Covers quoted names, multi-byte letters, an empty name and the highest task number, so the
    // changes below hit varied syntax.
    const std::string good = resultsCsv(
        {row("Zażółć Gęślą", 1, "Nc", "Nc"), row("\"Ja\", ty", 2, "Pwl i Lzs", "Op"), row("", 20, "ZP", "ZP")});
    int read = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string bytes;
        // Each of the four kinds of input gets 1000 of the 4000 rounds.
        switch (i % 4) {
            case 0:
                bytes.resize(random() % 300);
                for (char& c : bytes) {
                    c = static_cast<char>(random() & 0xFFu);
                }
                break;
            case 1:
                bytes = good;
                // One to four bytes are overwritten. A hit in a name, or a byte replaced by
                // itself, can leave the file valid.
                for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) {
                    bytes[random() % bytes.size()] = static_cast<char>(random() & 0xFFu);
                }
                break;
            // The added 1 lets the cut fall anywhere from an empty text to the whole file.
            case 2: bytes = good.substr(0, random() % (good.size() + 1)); break;
            default: {
                // Picked byte by byte, so the two-byte letters are often split into invalid UTF-8.
                // The valid header in front gets these inputs past the header check to the row
                // parsing.
                const std::string alphabet = ",\"\r\n0123456789Nc źleódobrze;";
                bytes = bom + header;
                for (int n = static_cast<int>(random() % 200); n > 0; --n) {
                    bytes += alphabet[random() % alphabet.size()];
                }
            }
        }
        const ResultsReading reading = readResults(bytes, "los.csv");
        // Exactly one of the two must be present: rows without a message, or a message without
        // rows.
        ASSERT_NE(reading.rows.has_value(), !reading.error.empty());
        if (reading.rows) {
            ++read;
            for (const ResultRow& r : *reading.rows) {
                // Accepted rows must keep the reader's promises, whatever the bytes were: a task
                // from 1 to 20 and a verdict that agrees with fault and answer.
                ASSERT_GE(r.task, 1);
                ASSERT_LE(r.task, 20);
                ASSERT_EQ(r.right, r.fault == r.answer);
            }
        } else {
            ASSERT_TRUE(reading.error.starts_with("Plik „los.csv”")) << reading.error;
        }
    }
    // Without one accepted input the row checks above would never have run.
    EXPECT_GT(read, 0) << "some changed files are still good ones";
}

// Seven rows go in and one is a repeat, so six answers count: 6 × 7 = 42 actions and 6 × 65 = 390
// seconds in the last line of the table.
TEST(ClassTable, OneRowPerTraineeAColumnPerTaskAndTotals) {
    const std::vector<FileRows> files{
        {"ewa.csv", {row("Ewa", 1, "Nc", "Nc"), row("Ewa", 2, "Op", "Ic")}},
        {"jan.csv", {row("Jan", 1, "Nc", "Ic"), row("Jan", 2, "Op", "Op"), row("Jan", 3, "ZP", "ZP")}},
        {"ewa-kopia.csv", {row("Ewa", 1, "Nc", "Nc")}},  // the same file opened twice
        {"bez.csv", {row("", 2, "Dp", "Dp")}},
    };
    const ClassTable table = classTable(files);
    // A row without a name is listed under its file's name instead of being dropped.
    EXPECT_EQ(table.trainees, (std::vector<std::string>{"Ewa", "Jan", "(bez nazwiska: bez.csv)"}));
    EXPECT_EQ(table.duplicates, 1);
    // A task's fault is given only where its rows agree: task 2 has Op twice and Dp once, so its
    // entry is empty.
    EXPECT_EQ(table.taskFaults, (std::vector<std::string>{"Nc", "", "ZP"})) << "task 2 drew different faults";
    // Ewa answered two tasks, yet her row has a cell for each of the three; the unanswered one
    // gives empty text.
    ASSERT_EQ(table.cells[0].size(), 3u);
    EXPECT_EQ(scoreText(table.cells[0][0], true), "dobrze");
    EXPECT_EQ(scoreText(table.cells[0][1], true), "źle");
    EXPECT_EQ(scoreText(table.cells[0][2], true), "");
    EXPECT_EQ(table.traineeTotals[1].right, 2);
    EXPECT_EQ(table.traineeTotals[1].answered, 3);
    EXPECT_EQ(table.traineeTotals[1].seconds, 3 * 65);
    // Ewa's answer to task 2 is wrong, Jan's and the unnamed trainee's are right. With false the
    // score is given as counts, even for a single answer, as the "1 z 1" in the last line below
    // shows.
    EXPECT_EQ(scoreText(table.taskTotals[1], false), "2 z 3");
    EXPECT_EQ(table.total.right, 4);
    EXPECT_EQ(table.total.answered, 6);

    EXPECT_EQ(classTableCsv(table),
              bom + "kursant,zadanie 1 (Nc),zadanie 2,zadanie 3 (ZP),dobrze,odpowiedzi,czynności,sekundy\r\n"
                    "Ewa,dobrze,źle,,1,2,14,130\r\n"
                    "Jan,źle,dobrze,dobrze,2,3,21,195\r\n"
                    "(bez nazwiska: bez.csv),,dobrze,,1,1,7,65\r\n"
                    "razem,1 z 2,2 z 3,1 z 1,4,6,42,390\r\n");
}

// The same trainee in two exercises: both show, the cell counts each answer.
TEST(ClassTable, ATraineeWithTwoExercises) {
    // Differs from the first row in answer, verdict and date, so it counts as a second answer and
    // not as a repeat.
    ResultRow again = row("Ewa", 1, "Nc", "Ic");
    again.date = "2026-12-14 08:00";
    const ClassTable table = classTable({{"a.csv", {row("Ewa", 1, "Nc", "Nc")}}, {"b.csv", {again}}});
    ASSERT_EQ(table.trainees.size(), 1u);
    // Even with true, a cell holding more than one answer shows counts instead of a word.
    EXPECT_EQ(scoreText(table.cells[0][0], true), "1 z 2");
    EXPECT_EQ(table.duplicates, 0);
}

}  // namespace
}  // namespace torvane
