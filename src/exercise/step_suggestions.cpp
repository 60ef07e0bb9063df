/*
 * Measures a mistyped step against the names in stepNames and words the closest ones as advice in
 * Polish. unknownStepAdvice builds its sentence from what nearestStepNames returns, and that
 * function filters by edit distance, sorts and trims. Nothing is remembered between calls, and the
 * returned views come from the table, not from the caller's input.
 */
#include "exercise/step_suggestions.h"

#include <algorithm>
#include <numeric>

#include "actions/user_action.h"

namespace torvane {

namespace {

// Changes ASCII letters alone, whatever the locale. The bytes of a UTF-8 letter such as "ł" pass
// through unchanged, so it weighs two edits, not one.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Levenshtein distance over bytes; the names are ASCII, and a long input is cut first, as no name is
// longer than a dozen letters.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row replaces the full table: before pass i, row[j] is the distance from the first i - 1
    // bytes of a to the first j bytes of b. Row 0 is 0, 1, 2..., the cost of inserting j bytes.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the upper-left value, which the write to row[0] would otherwise destroy.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
            // The three choices are deleting from a, inserting from b, and matching or replacing.
            // "bwbl3" against "bwbl1" carries 0 along four matches, then pays 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string_view> nearestStepNames(std::string_view step) {
    constexpr std::size_t longestUseful = 32;
    step = step.substr(0, longestUseful);
    struct Candidate {
        std::size_t distance;
        std::size_t order;
        std::string_view name;
    };
    std::vector<Candidate> near;
    for (std::size_t i = 0; i < stepNames.size(); ++i) {
        const std::string_view name = stepNames[i].step;
        const std::size_t distance = editDistance(step, name);
        // A slip changes a letter or two; more than half the name changed is another word.
        const std::size_t allowed = std::max<std::size_t>(1, std::min<std::size_t>(3, name.size() / 2));
        // A five-letter name allows 2 edits (5 / 2), one of six or more letters 3, and a very
        // short one still 1.
        if (distance <= allowed) {
            near.push_back({distance, i, name});
        }
    }
    // std::ranges::sort is not stable, so the table position settles ties and keeps the advice in
    // the same order each time.
    std::ranges::sort(near, [](const Candidate& x, const Candidate& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.order < y.order;
    });
    std::vector<std::string_view> result;
    for (std::size_t i = 0; i < near.size() && i < 3; ++i) {
        result.push_back(near[i].name);
    }
    return result;
}

std::string unknownStepAdvice(std::string_view step) {
    std::string advice;
    const std::vector<std::string_view> near = nearestStepNames(step);
    if (!near.empty()) {
        advice += near.size() == 1 ? "Podobny krok: " : "Podobne kroki: ";
        for (std::size_t i = 0; i < near.size(); ++i) {
            advice += (i == 0 ? "„" : ", „") + std::string(near[i]) + "”";
        }
        advice += ". ";
    }
    // Added even when no name was close, so the advice is never empty.
    advice += "Wszystkie kroki wymienia pomoc (F1), rozdział „" + std::string(scenarioHelpHeading) + "”.";
    return advice;
}

}  // namespace torvane
