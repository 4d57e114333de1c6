/*
 * Moves a reading's target to the output at the station the question names, or records a doubt
 * when no single output fits. The station comes from the word right after the asked head, and each
 * output's meaning is split into a station and its remaining words so that outputs can be
 * compared. The target must already be set, since without one nothing is checked.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

std::optional<size_t> station_of_word(const ReaderState& state, const std::string& word) {
    const auto& stations = state.reader.vocabulary.station_words;
    const auto found = stations.find(word);
    return found == stations.end() ? std::nullopt : std::optional<size_t>(found->second);
}

// An output's station by the first station word of its meaning, and the meaning's other words.
struct StationedMeaning {
    std::optional<size_t> station;
    std::vector<std::string> rest;
};

StationedMeaning stationed_meaning(const ReaderState& state, const OutputSpec& output) {
    StationedMeaning meaning;
    for (std::string& word : word_pieces(state.words.of(output).meaning)) {
        const std::optional<size_t> station = station_of_word(state, word);
        if (!station) {
            meaning.rest.push_back(std::move(word));
        } else if (!meaning.station) {
            // Only the first station word counts; later ones are dropped and don't reach the rest
            // either.
            meaning.station = station;
        }
    }
    return meaning;
}

// The station word written right after the asked head words ("speed behind it"), when the head
// holds none itself.
std::optional<std::pair<std::string, size_t>> asked_station(const ReaderState& state) {
    const std::vector<std::string>& head = state.question.asked_phrase.head;
    if (head.empty()) return std::nullopt;
    for (const std::string& word : head)
        if (station_of_word(state, word)) return std::nullopt;
    const auto [from, end] = state.question.asked_range;
    // Starts at 1 or later because each step reads the token before k. The first match of the
    // head's last word decides: if no station word follows it, later matches aren't tried.
    for (size_t k = std::max<size_t>(from, 1); k < end && k < state.tokens.size(); ++k) {
        const Token& before = state.tokens[k - 1];
        if (before.kind != TokenKind::Word || plain_word(before) != head.back()) continue;
        const std::string word = plain_word(state.tokens[k]);
        if (const std::optional<size_t> station = station_of_word(state, word)) return std::pair{word, *station};
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void check_asked_station(ReaderState& state) {
    Reading& reading = state.reading;
    const OutputSpec* target = reading.target ? declared_output(state.procedure, *reading.target) : nullptr;
    if (target == nullptr) return;
    const std::optional<std::pair<std::string, size_t>> asked = asked_station(state);
    if (!asked) return;
    const StationedMeaning own = stationed_meaning(state, *target);
    // A target whose meaning has no station, or already has the asked one, stays as it is.
    if (!own.station || *own.station == asked->second) return;
    std::vector<const OutputSpec*> at_station;
    for (const OutputSpec& output : state.procedure.outputs) {
        const StationedMeaning meaning = stationed_meaning(state, output);
        // The other words must match in order. With "ahead" as station 0 and "behind" as 1, "speed
        // ahead" and "speed behind" both leave "speed", so asking for "behind" switches between
        // them.
        if (meaning.station == asked->second && meaning.rest == own.rest) at_station.push_back(&output);
    }
    if (at_station.size() == 1) {
        reading.target = at_station.front()->symbol;
        return;
    }
    // With no match or several, the target is kept and the doubt carries the asked word and the
    // target's meaning.
    reading.doubts.push_back({DoubtKind::AskedAtOtherStation, {asked->first, target->meaning}});
}

}  // namespace ov
