#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A complete reading of a capability whose name holds a distinctive word the question never says ("Zorb from a gauge"
// read for a question without "gauge") is in doubt when the question says a distinctive word this capability does not
// use and another capability's name holds it, one whose reading gives the asked quantity: the question names that
// capability, not this one, though that one may lack a value.
void doubt_readings_named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                    const QuestionWords& question, std::vector<Reading>& readings);

// Of two complete readings (each placing every value of the question), the one whose capability the question names by
// a keyword telling it from the other ("zorb drift", a keyword the other lacks) is the one asked: the other is in doubt
// when the question says no keyword of its own telling it from the first (telling_keyword).
void doubt_readings_keyworded_otherwise(const ModelPack& model, const QuestionWords& question,
                                        std::vector<Reading>& readings);

// A question that says one sense of a change the model words in two ("a zorping corner") is in doubt for each reading
// whose capability is known by a word of the opposite sense and by none of the sense said: that capability computes the
// other change.
void doubt_readings_of_opposite_sense(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                      std::vector<Reading>& readings);

// The words written right before an "=" ("β = 30°"), lower-cased, a Greek letter by its name: the symbols the question
// labels its values with.
std::vector<std::string> labelled_symbols(std::span<const Token> tokens);

// Whether the question labels a value with a symbol of two or more letters that is one of the procedure's inputs and
// none of `examined`: a symbol written so names its capability as its words do, however far the search ranked it.
bool labels_own_input(const ProcedureSpec& procedure, const std::vector<std::string>& labels,
                      const std::unordered_set<std::string>& examined);

// Whether the model's words that close the asked phrase, after words the model never uses, name the complete reading's
// asked output in full: at least two of them, every one a word of the output, and either every head word of its meaning
// among them ("theoretical maximum zorb angle") or one that only few capabilities use ("plain glorp transfer"). A word
// the model never uses before such a name only comments on it; before a common word alone ("noise temperature") or a
// part of a name ("vapour pressure ratio" of a static pressure ratio) it names a quantity of another field.
bool names_asked_output_in_full(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                const std::vector<std::string>& known_words, const Reading& reading);

}  // namespace ov
