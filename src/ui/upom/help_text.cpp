/*
 * Supplies the help texts as lists of lines, one string per line. The program description is
 * written out here, while the keyboard and teaching help are converted from the std::string lines
 * of the torvane functions. Each call builds a new list, so a caller may change its copy freely.
 */
#include "ui/upom/help_text.h"

#include "access/desk_shortcuts.h"
#include "help/teaching_help.h"

QStringList helpTextLines() {
    // Shown exactly as written: lines 5, 6, 9, 10, 13, 18, 21 and 25 keep the blank they end with.
    static const char16_t* const lines[] = {
        u"OPIS PROGRAMU",
        u"",
        u"1. Pełną symulacje można dokonać tylko ze stacji „A” do stacji „B”",
        u"",
        u"2. W jakich obwodach przekaźników można w danym momencie symulować ",
        u"przerwę mówi napis pojawiający się pod przyciskiem w chwili najechania myszką nad ",
        u"przycisk.",
        u"",
        u"3. W każdej chwili istnieje możliwość ustawienia blokady w stan zasadniczy ",
        u"poprzez klikniecie prawym klawiszem myszy i wybraniu opcji „St. Neutralny. ( dostępne ",
        u"również z menu „USTAW”",
        u"",
        u"4. Jaki obwód w danej chwili jest uszkodzony pokazuje czerwona otoczka stanu ",
        u"przekaźnika.",
        u"",
        u"5. Niestety nie wszystkie rodzaje usterek są dostępne .",
        u"",
        u"6. Przyciskiem „Kasuj usterkę” można usunąć przerwę w obwodzie i obserwować ",
        u"co się będzie działo po ponownym naciśnięciu przycisku.",
        u"",
        u"7. UWAGA – program nie obsługuje przerw w obwodach przekaźników bez ",
        u"obsługi przycisków blokady !. ( Może kiedyś to zmienię).",
        u"Również w niektórych przypadkach należy kilkakrotnie nacisnąć przycisk blokady.",
        u"",
        u"8. W razie jakichkolwiek pytań lub w przypadku stwierdzenia błędu w programie ",
        u"proszę o e-maila torvane@example.org.",
    };
    QStringList result;
    // No length is passed, so fromUtf16 reads up to the terminating zero of each literal.
    for (const char16_t* line : lines)
        result.append(QString::fromUtf16(line));
    return result;
}

QStringList keyboardHelpLines() {
    QStringList result;
    // fromStdString reads the bytes as UTF-8, so the source lines must be in that encoding.
    for (const std::string& line : torvane::shortcutHelpLines())
        result.append(QString::fromStdString(line));
    return result;
}

QStringList teachingHelpLinesQt() {
    QStringList result;
    for (const std::string& line : torvane::teachingHelpLines())
        result.append(QString::fromStdString(line));
    return result;
}
