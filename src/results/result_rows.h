#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// One answered task of one trainee's exercise, as the results file holds it.
struct ResultRow {
    std::string name;  // the trainee's; may be empty
    std::string date;  // when the exercise was done, "2026-12-13 05:10"
    std::uint32_t seed = 0;
    int task = 0;        // 1-based
    std::string fault;   // the drawn row's name: "Nc", "Pwl i Lzs", "Bez usterki"
    std::string answer;  // the row the trainee named
    bool right = false;
    int actions = 0;
    std::int64_t seconds = 0;
    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

// The results file: a header line with these columns, then one line per row, comma-separated, fields
// quoted as spreadsheets quote them. UTF-8 with a byte order mark, which spreadsheets need to see the
// Polish letters.
inline constexpr std::size_t resultColumnCount = 9;
[[nodiscard]] std::string resultsHeader();
[[nodiscard]] std::string resultsCsv(const std::vector<ResultRow>& rows);

// One CSV line of the given fields, with its line end. A field that a spreadsheet would take for a
// formula (starting with "=", "+", "-" or "@") gets an apostrophe in front; line breaks become blanks.
[[nodiscard]] std::string csvLine(const std::vector<std::string>& fields);

inline constexpr std::size_t maxResultsBytes = std::size_t{1024} * 1024;

struct ResultsReading {
    std::optional<std::vector<ResultRow>> rows;
    std::string error;  // in Polish, naming the file and, where one is at fault, the line
};

// Reads a results file from its bytes. Anything that is not exactly what resultsCsv writes (another
// header, a line with too few or too many fields, a number out of range, a row name the selector does
// not have, a verdict that contradicts the answer) is refused with the file and the line named.
[[nodiscard]] ResultsReading readResults(std::string_view bytes, std::string_view fileName);

// What is said of a results file over the limit, with its real size.
[[nodiscard]] std::string tooLargeResultsMessage(std::string_view fileName, std::uint64_t size);

}  // namespace torvane
