/*
 * Builds the teaching part of the help as a flat list of Polish lines. Three helpers append fixed
 * text to one shared vector, and teachingHelpLines calls them in reading order, placing the
 * scenario heading and the generated list of step names between them. The order matters because
 * the helpers also supply the blank lines that separate neighbouring sections. Button and menu
 * names are quoted as plain text, so renaming one on the desk or in a menu does not change it
 * here.
 */
#include "help/teaching_help.h"

#include <optional>
#include <string_view>

#include "actions/user_action.h"
#include "exercise/step_suggestions.h"

namespace torvane {

namespace {

// Appends three sections and ends with a blank line, so the caller can put the next heading
// straight after it.
void addNormalRunAidsAndExercise(std::vector<std::string>& lines) {
    // An emplace_back without arguments appends an empty string, which is the blank line under a
    // heading or between sections.
    lines.emplace_back("ZWYKŁY PRZEBIEG KROK PO KROKU");
    lines.emplace_back();
    lines.emplace_back("Pociąg jedzie ze stacji A do stacji B. Klawisze naciska się w tej kolejności:");
    // Adjacent literals join into one element, so a long paragraph stays a single line of the
    // list. Each piece needs its own space at the join, or two words run together.
    lines.emplace_back(
        "1. „Wbl” na pulpicie stacji A – zgłoszenie blokady: wzbudzają się Wbl i Nc stacji A oraz Ic stacji B.");
    lines.emplace_back(
        "2. „Poz” na pulpicie stacji B – pozwolenie: w stacji A wzbudzają się Op i Pwl, zapala się lampka „Pwl”.");
    lines.emplace_back(
        "3. Klawisz semafora A w dół – pociąg wyjeżdża, pojawia się strzałka „-------->”; potem semafor A "
        "w górę (albo „dPoA” na pulpicie stacji A).");
    // The step numbers are part of the text, so inserting a step means renumbering those after it.
    lines.emplace_back("4. W stacji B klawisz semafora C w dół, „ZPG C” w dół i w górę, w razie potrzeby „dKoC”.");
    lines.emplace_back("5. „Ko C” na pulpicie stacji B – obie stacje wracają do stanu zasadniczego.");
    lines.emplace_back("„oWbl” na pulpicie stacji A odwołuje zgłoszenie blokady; po pozwoleniu do stanu zasadniczego "
                       "prowadzi „oWbl” na obu stacjach, najpierw A, potem B.");
    lines.emplace_back(
        "Lampki „Wyjazd”, „Przyjazd” i „Pwl” na pulpitach pokazują stan przekaźników. Klawisze „Ko B”, „dKoB”, "
        "„dPoD”, „B” i „D” służą do jazdy w przeciwnym kierunku i są nieczynne.");
    lines.emplace_back();
    lines.emplace_back("POMOCE NAUKOWE (MENU „NAUKA”)");
    lines.emplace_back();
    lines.emplace_back(
        "„Przebieg” – każde działanie sesji opisane zdaniem: które przekaźniki się wzbudziły lub odpadły i "
        "dlaczego; wpis rozwija się w listę kroków (każdy obwód, jego droga albo przerwa). „Kopiuj do schowka” "
        "kopiuje cały przebieg, „Zapisz jako scenariusz…” zapisuje go jako scenariusz do odtworzenia.");
    lines.emplace_back(
        "„Znaczniki zmian” – po każdym działaniu trójkąt obok wskaźnika przekaźnika, który zmienił stan: "
        "w górę (zielony) – wzbudził się, w dół (niebieski) – odpadł.");
    lines.emplace_back(
        "„Wykres przekaźników” – wiersz na każdy przekaźnik, kolumna na każde działanie; pasek oznacza "
        "wzbudzenie, czerwone kolumny – usterkę w działaniu. „Zapisz jako…” zapisuje wykres jako PNG lub SVG.");
    lines.emplace_back(
        "„Obwody przekaźników” (także dwukrotne kliknięcie wskaźnika) – obwód wybranego przekaźnika: zamknięte "
        "styki, droga prądu, miejsce przerwy.");
    lines.emplace_back("„Ćwiczenie…” – ćwiczenie w rozpoznawaniu usterek (niżej).");
    lines.emplace_back(
        "„Odtwórz scenariusz…” – odtwarza scenariusz prowadzącego z objaśnieniami przed każdym krokiem; okno "
        "wyboru pliku otwiera się w folderze z przykładowymi scenariuszami.");
    lines.emplace_back("„Wyniki klasy…” – zestawia wyniki ćwiczeń wielu kursantów w jedną tabelę.");
    lines.emplace_back();
    lines.emplace_back("ĆWICZENIE");
    lines.emplace_back();
    // The range 1 to 20 is typed out here and repeats minTaskCount and maxTaskCount from
    // task_draw.h; a change there has to be made in this sentence too.
    lines.emplace_back(
        "Prowadzący ustala liczbę zadań (od 1 do 20), usterki, które mogą zostać wylosowane, i ziarno losowania: "
        "to samo ziarno daje te same zadania na każdym komputerze.");
    lines.emplace_back(
        "W każdym zadaniu program ukrywa usterkę: pole wyboru usterki jest zablokowane, nic nie zdradza "
        "uszkodzonego obwodu. Kursant obsługuje pulpit, obserwuje przekaźniki i wybiera „Zgłoś usterkę…”.");
    lines.emplace_back(
        "Program mówi, czy odpowiedź jest dobra, pokazuje usterkę i wyjaśnia, przy którym działaniu blokada "
        "zachowała się inaczej niż sprawna. „St. neutralny” zaczyna zadanie od nowa z tą samą usterką.");
    // The label „Zapisz wyniki (CSV)…” comes up again in the section on class results, so both
    // places have to change together.
    lines.emplace_back(
        "Liczy się pierwsza odpowiedź, liczba czynności i czas. Na końcu podsumowanie można skopiować, zapisać "
        "jako tekst albo „Zapisz wyniki (CSV)…” – plik wyników dla prowadzącego.");
    lines.emplace_back();
}

// Adds neither heading nor blank line: teachingHelpLines has already written them.
void addScenarioRules(std::vector<std::string>& lines) {
    lines.emplace_back(
        "Scenariusz to plik tekstowy UTF-8 (najwyżej 1 MiB), jeden krok w wierszu, nazwany elementem pulpitu.");
    lines.emplace_back(
        "Wiersz zaczynający się od „#” to objaśnienie pokazywane przed następnym krokiem; sam „#” zaczyna "
        "nowy akapit, objaśnienie po ostatnim kroku jest pokazywane na końcu. Puste wiersze są pomijane, "
        "odstępy wokół nazwy kroku też.");
    // Ends in a colon because the step list has to follow directly; text added after this line
    // would separate the two. Case counts in a scenario, although the advice on an unknown step
    // ignores it when looking for similar names.
    lines.emplace_back("Kroki (wielkość liter ma znaczenie):");
}

// Opens with a blank line because the step list before it ends without one. It leaves none at its
// own end, where the help text stops.
void addLessonsAndResults(std::vector<std::string>& lines) {
    lines.emplace_back();
    lines.emplace_back("NAGRYWANIE LEKCJI I WYNIKI KLASY");
    lines.emplace_back();
    // The „#” lines mentioned here are the explanations described in addScenarioRules, so the two
    // descriptions of the format must agree.
    lines.emplace_back(
        "Prowadzący pokazuje przebieg na pulpicie, a potem w oknie „Przebieg” wybiera „Zapisz jako scenariusz…”. "
        "Plik zawiera wszystkie działania od uruchomienia programu, każde z opisem z przebiegu jako "
        "objaśnieniem (wiersze „#”), który można poprawić w dowolnym edytorze tekstu. Odtworzony przez "
        "„Odtwórz scenariusz…” prowadzi pulpit przez te same stany.");
    lines.emplace_back("Po ćwiczeniu kursant wybiera w podsumowaniu „Zapisz wyniki (CSV)…”: wiersz na każde zadanie "
                       "(imię i nazwisko, data, ziarno, zadanie, usterka, odpowiedź, wynik, czynności, sekundy).");
    lines.emplace_back(
        "Prowadzący otwiera pliki wszystkich kursantów przez „NAUKA” > „Wyniki klasy…”: tabela ma wiersz na "
        "każdego kursanta i kolumnę na każde zadanie, z sumami; „Eksportuj CSV…” zapisuje ją dla arkusza "
        "kalkulacyjnego.");
}

}  // namespace

std::vector<std::string> teachingHelpLines() {
    std::vector<std::string> lines;
    addNormalRunAidsAndExercise(lines);
    // The heading comes from the constant that unknownStepAdvice also quotes, so the section named
    // in that message is found here under the same words. emplace_back is needed since std::string
    // does not convert from a string_view implicitly.
    lines.emplace_back(scenarioHelpHeading);
    lines.emplace_back();
    addScenarioRules(lines);
    // Walks the same table that nearestStepNames searches, so a step added there shows up both in
    // the help and among the suggestions, without an edit here.
    for (const StepNames& names : stepNames) {
        // An action for which faultRowOf finds a row has its place worded by actionPlace; the
        // others use the text stored in the table.
        const std::string place = faultRowOf(names.action) ? actionPlace(names.action) : std::string(names.place);
        // The two leading spaces set the steps off from the rules above them.
        lines.push_back("  " + std::string(names.step) + " – " + place);
    }
    addLessonsAndResults(lines);
    return lines;
}

}  // namespace torvane
