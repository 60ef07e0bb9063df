/*
 * Writes exercise results as CSV and reads them back, refusing a file at its first error with a
 * message that names the file and, for an error in the text, the line. Reading goes in stages:
 * size, then control bytes and UTF-8 over the whole text, then the header, then the rows one by
 * one. A line passes through splitLine, a check of the field count and rowOf, each relying on the
 * stage before it. Writer and reader share the column names, the two result words and csvLine, so
 * a change to one of these changes both sides.
 */
#include "results/result_rows.h"

#include <array>
#include <charconv>
#include <limits>
#include <variant>

#include "exercise/exercise.h"
#include "exercise/user_file.h"

namespace torvane {

namespace {

// The order is the file format: resultsCsv writes its fields in this order and rowOf reads them by
// the same positions, f[0] to f[8].
constexpr std::array<std::string_view, resultColumnCount> columnNames{
    "imię i nazwisko", "data", "ziarno", "zadanie", "usterka", "odpowiedź", "wynik", "czynności", "sekundy",
};
constexpr std::string_view rightWord = "dobrze";
constexpr std::string_view wrongWord = "źle";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string quoted(std::string_view text) { return "„" + std::string(text) + "”"; }

std::string lineWords(std::string_view fileName, int line) {
    return "Plik " + quoted(fileName) + ", wiersz " + std::to_string(line) + ": ";
}

// Bytes of the UTF-8 sequence at the start of `text`, or 0 when it is not a valid one.
std::size_t utf8Length(std::string_view text) {
    // The text must not be empty; readResults calls this with at least one byte left.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The lead byte gives the length and the top bits of the code. C0 and C1 are left out because
    // they could only start an overlong form, and F5 upwards because it would pass 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each following byte adds six bits: C3 B3 gives 0x03, then 0x03 << 6 | 0x33 = 0xF3.
        code = (code << 6u) | (next & 0x3Fu);
    }
    // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong; ED A0 80 decodes to 0xD800, a surrogate, and is
    // refused as well.
    constexpr std::array<std::uint32_t, 5> shortest{0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Tab and the line-end bytes pass, as a text file may hold them. Bytes from 0x80 up pass too and
// are left to utf8Length.
bool controlByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

// A spreadsheet runs a cell starting with one of these as a formula.
bool formulaLead(std::string_view field) {
    return !field.empty() &&
           (field.front() == '=' || field.front() == '+' || field.front() == '-' || field.front() == '@');
}

// Splits one line into its fields; nothing when a quoted field is not closed or text follows its
// closing quote.
std::optional<std::vector<std::string>> splitLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) {
                    return std::nullopt;
                }
                if (line[i] == '"') {
                    // Two quotes inside a quoted field stand for one, so "a""b",c gives the fields
                    // a"b and c. A single quote ends the field.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < line.size() && line[i] != ',') {
                return std::nullopt;
            }
        } else {
            // A field that does not start with a quote runs to the next comma, and quotes inside
            // it are kept as plain characters.
            const std::size_t end = line.find(',', i);
            field = std::string(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
        fields.push_back(std::move(field));
        // Tested before stepping over the comma, so a comma at the end still leads to one more,
        // empty field: "a," gives "a" and "".
        if (i >= line.size()) {
            return fields;
        }
        ++i;  // the comma
    }
}

// The whole text must be the number: "12x" stops before the end, " 12" and "+12" do not parse, and
// a value too big for the type gives an error. Both bounds are themselves allowed.
template <typename Number>
std::optional<Number> number(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// The name must match rowName exactly, which is also what exerciseRows puts into the fault and
// answer columns.
bool knownRow(std::string_view name) {
    for (int row = 0; row < faultKindCount; ++row) {
        if (rowName(static_cast<FaultKind>(row)) == name) {
            return true;
        }
    }
    return false;
}

// An unexpected value is shown as the file has it, cut so that a long field cannot flood the message.
std::string shown(std::string_view text) {
    constexpr std::size_t maxShown = 40;
    if (text.size() <= maxShown) {
        return quoted(text);
    }
    std::size_t cut = maxShown;
    // The limit counts bytes, so it may fall inside a character. Stepping back over continuation
    // bytes keeps the message valid UTF-8: with a two-byte character at bytes 39 and 40, the cut
    // moves from 40 to 39.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
        --cut;
    }
    return quoted(std::string(text.substr(0, cut)) + "…");
}

// The row of one line's fields, or the message about the first field that is wrong.
std::variant<ResultRow, std::string> rowOf(const std::vector<std::string>& f) {
    ResultRow row;
    row.name = f[0];
    row.date = f[1];
    const auto seed = number<std::uint32_t>(f[2], 0, std::numeric_limits<std::uint32_t>::max());
    if (!seed) {
        return "ziarno " + shown(f[2]) + " nie jest liczbą całkowitą od 0 do 4294967295.";
    }
    row.seed = *seed;
    const auto task = number<int>(f[3], 1, maxTaskCount);
    if (!task) {
        return "numer zadania " + shown(f[3]) + " nie jest liczbą od 1 do " + std::to_string(maxTaskCount) + ".";
    }
    row.task = *task;
    if (!knownRow(f[4])) {
        return "usterka " + shown(f[4]) + " nie jest żadnym z wierszy wyboru usterki.";
    }
    row.fault = f[4];
    if (!knownRow(f[5])) {
        return "odpowiedź " + shown(f[5]) + " nie jest żadnym z wierszy wyboru usterki.";
    }
    row.answer = f[5];
    if (f[6] != rightWord && f[6] != wrongWord) {
        return "wynik " + shown(f[6]) + " nie jest ani „dobrze”, ani „źle”.";
    }
    row.right = f[6] == rightWord;
    // The result word repeats what the fault and the answer already say, so a row in which they
    // disagree, such as "dobrze" with two different names, is refused.
    if (row.right != (row.fault == row.answer)) {
        return "wynik " + shown(f[6]) + " nie zgadza się z usterką i odpowiedzią.";
    }
    constexpr int mostActions = 1'000'000'000;
    const auto actions = number<int>(f[7], 0, mostActions);
    if (!actions) {
        return "liczba czynności " + shown(f[7]) + " nie jest liczbą całkowitą nieujemną.";
    }
    row.actions = *actions;
    constexpr std::int64_t mostSeconds = std::int64_t{1'000'000'000};
    const auto seconds = number<std::int64_t>(f[8], 0, mostSeconds);
    if (!seconds) {
        return "liczba sekund " + shown(f[8]) + " nie jest liczbą całkowitą nieujemną.";
    }
    row.seconds = *seconds;
    return row;
}

// Lines are cut at the line feed, so a CR LF ending leaves the CR behind. Files with plain LF
// endings are read as well.
std::string_view withoutLineEnd(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::string columnList() {
    std::string list;
    for (const std::string_view name : columnNames) {
        list += (list.empty() ? "" : ", ") + quoted(name);
    }
    return list;
}

// Failure has no rows and a message; success has rows, possibly none, and an empty message.
ResultsReading failure(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string field = fields[i];
        // readResults cuts the text at line feeds before it looks at quotes, so a line break
        // inside a field would split the row even if quoted.
        for (char& c : field) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        // With the apostrophe in front the cell no longer starts with a formula sign: =1+1 is
        // written as '=1+1.
        if (formulaLead(field)) {
            field.insert(0, 1, '\'');
        }
        if (i > 0) {
            line += ',';
        }
        // Quotes are added where the field would otherwise be split or misread, and where blanks
        // at its ends belong to the text. a"b becomes "a""b", which splitLine turns back into a"b.
        if (field.find_first_of(",\"") != std::string::npos || field.starts_with(' ') || field.ends_with(' ')) {
            line += '"';
            for (const char c : field) {
                line += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            line += '"';
        } else {
            line += field;
        }
    }
    return line + "\r\n";
}

// Ends in CR LF like any csvLine result; the header test in readResults has to allow for that.
std::string resultsHeader() { return csvLine({columnNames.begin(), columnNames.end()}); }

std::string resultsCsv(const std::vector<ResultRow>& rows) {
    std::string text = std::string(byteOrderMark) + resultsHeader();
    for (const ResultRow& row : rows) {
        text += csvLine({row.name, row.date, std::to_string(row.seed), std::to_string(row.task), row.fault, row.answer,
                         std::string(row.right ? rightWord : wrongWord), std::to_string(row.actions),
                         std::to_string(row.seconds)});
    }
    return text;
}

// Takes the size rather than the bytes, so it can be used without the content at hand. The limit
// is spelled out in the text and has to change together with maxResultsBytes.
std::string tooLargeResultsMessage(std::string_view fileName, std::uint64_t size) {
    return "Plik " + quoted(fileName) + " jest za duży (" + byteCountWords(size) +
           "): plik wyników może mieć najwyżej 1 MiB.";
}

ResultsReading readResults(std::string_view bytes, std::string_view fileName) {
    if (bytes.size() > maxResultsBytes) {
        return failure(tooLargeResultsMessage(fileName, bytes.size()));
    }
    // The mark is optional, but it has to go before the header is compared, or the first column
    // name would not match.
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    // The whole file is checked first, so that a binary or mis-encoded file is named as such.
    int line = 1;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Tested before UTF-8, because a control byte such as 0 is also a valid one-byte sequence
        // and would pass there.
        if (controlByte(c)) {
            return failure(lineWords(fileName, line) + "plik nie jest plikiem tekstowym (zawiera bajty sterujące).");
        }
        const std::size_t length = utf8Length(bytes.substr(i));
        if (length == 0) {
            return failure(lineWords(fileName, line) + "tekst nie jest zapisany w UTF-8.");
        }
        line += c == '\n' ? 1 : 0;
        i += length;
    }

    std::vector<ResultRow> rows;
    // Counted again from the start: the first pass used the same counter for its own messages.
    line = 0;
    bool header = true;
    while (!bytes.empty()) {
        ++line;
        const std::size_t end = bytes.find('\n');
        // Without a further line feed, end is npos and substr takes the rest, so a last line with
        // no line end is read too. The view stays valid after remove_prefix, which moves the start
        // of `bytes` and leaves the text itself alone.
        const std::string_view text = withoutLineEnd(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (header) {
            if (std::string(text) + "\r\n" != resultsHeader()) {
                return failure(lineWords(fileName, line) +
                               "to nie jest plik wyników ćwiczenia: pierwszy wiersz powinien wymieniać kolumny " +
                               columnList() + ".");
            }
            header = false;
            continue;
        }
        // Blank lines give no row but are counted, so later messages still name the right line. A
        // blank first line does not get here: it fails as a header.
        if (text.empty()) {
            continue;
        }
        const std::optional<std::vector<std::string>> fields = splitLine(text);
        if (!fields) {
            return failure(lineWords(fileName, line) + "pole w cudzysłowie nie jest poprawnie zamknięte.");
        }
        // Guards the indexing in rowOf.
        if (fields->size() != resultColumnCount) {
            return failure(lineWords(fileName, line) + "liczba pól to " + std::to_string(fields->size()) + " zamiast " +
                           std::to_string(resultColumnCount) + ".");
        }
        auto row = rowOf(*fields);
        // One bad line refuses the whole file; the rows gathered so far are dropped.
        if (auto* message = std::get_if<std::string>(&row)) {
            return failure(lineWords(fileName, line) + *message);
        }
        rows.push_back(std::move(std::get<ResultRow>(row)));
    }
    // Still set only if the loop did not run, so the file was empty or held nothing but the byte
    // order mark. A file with just the header succeeds with no rows.
    if (header) {
        return failure("Plik " + quoted(fileName) + " jest pusty: nie ma w nim nagłówka wyników ćwiczenia.");
    }
    return {std::move(rows), {}};
}

}  // namespace torvane
