// A fixture pack with its search index, a question read against one of its capabilities as the
// pipeline reads it (typed numbers joined, the model's phrases read), a reading's inputs and
// doubts as text, and a check of the output it found.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/documented/form_values.h"
#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/types/reading.h"
#include "ask/words/model_phrases.h"
#include "ask/words/typed_numbers.h"
#include "ask_test_pack.h"
#include "engine/solve/find_procedure.h"

namespace ov::testing {

// The inputs a reading placed, as the JSON object a form request holds.
inline std::string inputs_json(const Reading& reading) {
    JsonValue inputs = JsonValue::object();
    for (const auto& [symbol, value] : reading.inputs) inputs.add_member(symbol, form_value_to_json(value));
    return write_json(inputs);
}

// A reading's doubts as the answer's message writes them, joined by "; ".
inline std::string joined_doubts(const Reading& reading) {
    std::string text;
    for (const std::string& doubt : doubt_texts(reading.doubts)) text += (text.empty() ? "" : "; ") + doubt;
    return text;
}

// Whether the reading holds a doubt of this kind.
inline bool has_doubt(const Reading& reading, DoubtKind kind) {
    return std::any_of(reading.doubts.begin(), reading.doubts.end(),
                       [kind](const Doubt& doubt) { return doubt.kind == kind; });
}

// The asked output a reading found, with no doubt where it found one.
inline void expect_asked_target(const Reading& reading, const std::optional<std::string>& target) {
    EXPECT_EQ(reading.target, target);
    if (target) {
        EXPECT_EQ(joined_doubts(reading), "");
    }
}

class PackReading {
public:
    explicit PackReading(std::string_view pack_text)
        : model(load_fixture_pack(pack_text)), index(search_index(model)) {}

    Reading read(std::string_view key, std::string_view question) const {
        const ModelVocabulary& vocabulary = reader_model(model)->vocabulary;
        const std::vector<Token> tokens =
            read_model_phrases(join_typed_numbers(tokenize(question), vocabulary), vocabulary).tokens;
        return read_procedure(model, *index, *find_procedure(model.procedures, key), tokens);
    }

    const ModelPack model;
    const std::shared_ptr<const SearchIndex> index;
};

}  // namespace ov::testing
