#include "exercise/scenario_file.h"

#include "exercise/user_file.h"

#include "exercise/step_suggestions.h"

namespace torvane {

namespace {

std::string quoted(std::string_view text) { return "„" + std::string(text) + "”"; }

std::string fileWords(std::string_view fileName) { return "Plik " + quoted(fileName); }

std::string lineWords(std::string_view fileName, int line) {
    return fileWords(fileName) + ", wiersz " + std::to_string(line) + ": ";
}

// Length of the UTF-8 sequence at the start of `text`, or 0 when it is not a valid one (overlong
// forms, surrogates and code points past U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// A control character that no text file holds: NUL and the rest below the blank, but the tab,
// line feed and carriage return; DEL too.
bool binaryByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An unknown step is shown as the file has it, shortened so that a long line cannot flood the message.
std::string shown(std::string_view step) {
    constexpr std::size_t maxShown = 40;
    if (step.size() <= maxShown) {
        return std::string(step);
    }
    std::size_t cut = maxShown;
    while (cut > 0 && (static_cast<unsigned char>(step[cut]) & 0xC0u) == 0x80u) {
        --cut;  // never split a letter
    }
    return std::string(step.substr(0, cut)) + "…";
}

ScenarioReading failure(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

ScenarioLines readScenarioLines(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    ScenarioLines read;
    std::string narration;
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        const std::string_view words = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (words.empty()) {
            continue;
        }
        if (words.front() == '#') {
            std::string_view said = words.substr(1);
            if (said.starts_with(' ')) {
                said.remove_prefix(1);
            }
            if (!narration.empty()) {
                narration += '\n';
            }
            narration += said;
            continue;
        }
        const StepNames* step = findStep(words);
        if (step == nullptr) {
            read.unknown = UnknownStep{std::string(words), line};
            return read;
        }
        read.scenario.steps.push_back({step->action, std::move(narration), line, step->step});
        narration.clear();
    }
    read.scenario.closingNarration = std::move(narration);
    return read;
}

ScenarioReading parseScenario(std::string_view bytes, std::string_view fileName) {
    if (bytes.size() > maxScenarioBytes) {
        return failure(tooLargeScenarioMessage(fileName, bytes.size()));
    }
    // The whole file is checked before any step is read, so a binary or mis-encoded file is named as
    // such rather than by the first odd word in it.
    int line = 1;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (binaryByte(c)) {
            return failure(lineWords(fileName, line) + "plik nie jest plikiem tekstowym (zawiera bajty sterujące).");
        }
        const std::size_t length = utf8SequenceLength(bytes.substr(i));
        if (length == 0) {
            return failure(lineWords(fileName, line) + "tekst nie jest zapisany w UTF-8.");
        }
        if (c == '\n') {
            ++line;
        }
        i += length;
    }

    ScenarioLines lines = readScenarioLines(bytes);
    if (lines.unknown) {
        const std::string_view text = lines.unknown->text;
        return failure(lineWords(fileName, lines.unknown->line) + "nieznany krok " + quoted(shown(text)) + ". " +
                       unknownStepAdvice(text));
    }
    if (lines.scenario.steps.empty()) {
        return failure(fileWords(fileName) + " nie zawiera żadnego kroku: scenariusz jest pusty.");
    }
    return {std::move(lines.scenario), {}};
}

std::string tooLargeScenarioMessage(std::string_view fileName, std::uint64_t size) {
    return fileWords(fileName) + " jest za duży (" + byteCountWords(size) + "): scenariusz może mieć najwyżej 1 MiB.";
}

std::string unreadableScenarioMessage(std::string_view fileName, std::string_view reason) {
    return "Nie można odczytać pliku " + quoted(fileName) + ": " + std::string(reason) + ".";
}

}  // namespace torvane
