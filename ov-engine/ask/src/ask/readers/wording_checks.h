#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/words/asked_output.h"
#include "ask/words/number_words.h"
#include "ask/words/written_notation.h"

namespace ov {

// How the question named the output it asks for: each way leaves other words to check.
enum class TargetNamed {
    None,
    ByWords,         // the asked words name it
    BySymbol,        // its symbol written after the asked words names it exactly
    ByPredicate,     // the words after the linking verb named it ("... is the Vp")
    ByCapability,    // the question asks for the capability itself ("plain fold at Zeta 2.5")
    ByHowDimension,  // "how fast does the cart go": the adverb's dimension; the asked words were a clause's subject
    AroundHead,      // "zorp location": words around a head noun that names no quantity
};

// The checks of a reading's wording: which output the question asks for and whether its words
// say anything the capability does not. Each family of checks lives in the file named beside it.
class WordingChecks {
public:
    explicit WordingChecks(ReaderState& state);

    // wording_checks.cpp
    void run();

private:
    std::vector<std::string> beyond_the_whole(const AskedOutput& asked) const;
    void read_by_how_dimension(bool asked_named);
    void read_around_unnamed_head();
    bool asks_for_capability() const;
    bool keyword_symbol(const std::string& word) const;
    const WordSet& capability_words() const;

    // wording_asked_dimension.cpp
    void check_how_asked();
    bool how_leaves_dimension_open(const HowAsked& how) const;
    bool restated_as_target(size_t from) const;
    void check_count_asked();
    void check_asked_noun_dimension();
    void check_asked_per_unit();
    Dimension target_dimension() const;

    // wording_unsaid_qualifier.cpp
    void check_unsaid_modifier();
    void check_unsaid_condition();
    bool target_is_main_result() const;
    bool asked_by_whole_symbol() const;
    bool tells_from_other_output(const std::string& noun, const std::string& modifier) const;
    std::vector<std::string> asked_symbol_pieces() const;
    std::optional<std::string> unsaid_condition(const QuantityWords& target) const;

    // wording_mentions.cpp
    void mention_check();

    // wording_siblings.cpp
    void sibling_check();
    bool sibling_gives_asked(const ProcedureSpec& sibling) const;
    bool says_word_of(const WordSet& theirs, const WordSet& own) const;

    // wording_asked_words.cpp
    void check_other_output_named();
    std::optional<std::string> second_result_asked() const;
    std::vector<const OutputSpec*> outputs_named(size_t first, size_t last) const;
    void check_closing_words();
    void asked_quantity();
    void asked_words_against_capability();
    bool names_target_symbol(const std::string& word) const;
    bool letter_names_target(const std::string& letter) const;
    bool asks_only_a_keyword() const;
    bool asks_whole(const std::string& word) const;
    bool asked_extremum(const std::string& word) const;
    bool named_exactly() const;

    ReaderState& state_;
    const ProcedureSpec& procedure_;
    const CapabilityWords& words_;
    std::span<const Token> tokens_;
    const WordSet& question_;
    const PhraseWords& asked_phrase_;  // the asked quantity's phrase
    const OutputSpec* target_output_ = nullptr;
    TargetNamed named_ = TargetNamed::None;
    std::string head_set_aside_;             // an asked noun naming no quantity (read_around_unnamed_head)
    std::optional<WrittenFormula> formula_;  // a formula of an output's meaning the question writes
    WordSet asked_;
};

}  // namespace ov
