#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "engine/pack/model_pack.h"

namespace ov {

// What a "not" sets aside when it opens a phrase (first, or after a bracket, a comma, a dash or
// a colon) and the phrase's first content word is a word of the model or a unit's name: "blip
// speed (not the zorb speed)", "time in seconds, not minutes". Such a "not" says what is not
// asked; a "not" after a verb ("does not zorp") negates a clause and sets nothing aside.
struct SetAside {
    std::vector<std::string> words;    // the model's words of the phrase
    std::vector<std::string> telling;  // those the question says nowhere else: what tells it apart
};
std::optional<SetAside> set_aside_words(const SearchIndex& index, const ModelVocabulary& vocabulary,
                                        std::span<const Token> tokens, size_t at);

// Whether a reading's asked output may be what a phrase set aside names: its words (and, for the
// primary output, the capability's name) hold a word that tells the phrase apart, or nothing
// tells it apart. A reading with no asked output may be anything.
bool asks_what_is_set_aside(const ModelPack& model, const ReaderModel& reader, const SetAside& set_aside,
                            const Reading& reading);

}  // namespace ov
