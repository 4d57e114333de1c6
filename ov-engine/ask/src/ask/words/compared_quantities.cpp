#include "ask/words/compared_quantities.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/join_texts.h"

namespace ov {
namespace {

constexpr size_t MOST_KIND_WORDS = 2;
// How far before "than" or "exceed" the verb of the comparison may stand.
constexpr size_t MOST_WORDS_TO_VERB = MOST_KIND_WORDS + 3;

constexpr std::array<std::string_view, 8> LESS = {"lower",   "less",   "smaller", "shorter",
                                                  "lighter", "slower", "colder",  "cooler"};
constexpr std::array<std::string_view, 10> MORE = {"higher", "greater", "larger", "more",   "bigger",
                                                   "longer", "heavier", "faster", "hotter", "warmer"};
constexpr std::array<std::string_view, 3> DO = {"does", "do", "did"};
constexpr std::array<std::string_view, 2> EXCEED = {"exceed", "exceeds"};
constexpr std::array<std::string_view, 2> ABOVE = {"above", "below"};

// The words of [from, to) after an article, when every one is a word of content; none else.
std::optional<std::vector<std::string>> content_run(std::span<const Token> tokens, size_t from, size_t to) {
    if (from < to && is_article(tokens[from])) ++from;
    if (from >= to) return std::nullopt;
    std::vector<std::string> words;
    for (size_t k = from; k < to; ++k) {
        if (tokens[k].kind != TokenKind::Word || is_stop_word(tokens[k].lower)) return std::nullopt;
        words.push_back(tokens[k].lower);
    }
    return words;
}

// The end of the run of words of content from `from`, past an article.
size_t run_end(std::span<const Token> tokens, size_t from) {
    size_t end = from < tokens.size() && is_article(tokens[from]) ? from + 1 : from;
    while (end < tokens.size() && tokens[end].kind == TokenKind::Word && !is_stop_word(tokens[end].lower)) ++end;
    return end;
}

// A kind of a quantity: the words that tell the kind, and the noun.
struct Kind {
    std::vector<std::string> words;
    std::string noun;
};

// The words read as one or two words of a kind and a noun; none else.
std::optional<Kind> kind_of(const std::optional<std::vector<std::string>>& words) {
    if (!words || words->size() < 2 || words->size() > MOST_KIND_WORDS + 1) return std::nullopt;
    return Kind{std::vector<std::string>(words->begin(), words->end() - 1), words->back()};
}

std::string difference_of(const Kind& first, const Kind& second) {
    return join_texts(first.words, " ") + " minus " + join_texts(second.words, " ") + " " + first.noun;
}

// A comparison found: the tokens [start, end) it spans and the words it reads as.
struct Comparison {
    size_t start;
    size_t end;
    std::string read;
};

// "<comparative> is [the] zib flux than [the] zab flux" at "than", "is [the] zib flux above (below) [the] zab flux", or
// "does [the] zab flux exceed [the] zib flux": the verb stands a few words before the word at `at`.
std::optional<Comparison> compared_at(std::span<const Token> tokens, size_t at) {
    const bool than = tokens[at].lower == "than";
    const bool linked = than || listed(ABOVE, tokens[at].lower);
    if (!linked && !listed(EXCEED, tokens[at].lower)) return std::nullopt;
    for (size_t verb = at; verb-- > (than ? 1 : 0) && at - verb <= MOST_WORDS_TO_VERB;) {
        if (linked ? !is_linking_verb(tokens[verb].lower) : !listed(DO, tokens[verb].lower)) continue;
        const bool less = (than && listed(LESS, tokens[verb - 1].lower)) || tokens[at].lower == "below";
        if (than && !less && !listed(MORE, tokens[verb - 1].lower)) return std::nullopt;
        const std::optional<Kind> said = kind_of(content_run(tokens, verb + 1, at));
        const size_t end = run_end(tokens, at + 1);
        const std::optional<Kind> other = kind_of(content_run(tokens, at + 1, end));
        if (!said || !other || said->noun != other->noun) return std::nullopt;
        const std::string difference = less ? difference_of(*other, *said) : difference_of(*said, *other);
        return Comparison{than ? verb - 1 : verb, end, (linked ? tokens[verb].lower : "is") + " the " + difference};
    }
    return std::nullopt;
}

// "difference between zab and [the] zib flux" at `difference`; the first kind may repeat the
// noun ("between the zab flux and the zib flux").
std::optional<Comparison> difference_at(std::span<const Token> tokens, size_t difference) {
    const size_t between = difference + 1;
    if (between >= tokens.size() || tokens[between].lower != "between") return std::nullopt;
    size_t conjunction = between + 1;
    while (conjunction < tokens.size() && tokens[conjunction].kind == TokenKind::Word &&
           tokens[conjunction].lower != "and")
        ++conjunction;
    if (conjunction >= tokens.size() || tokens[conjunction].lower != "and") return std::nullopt;
    const size_t end = run_end(tokens, conjunction + 1);
    const std::optional<Kind> other = kind_of(content_run(tokens, conjunction + 1, end));
    std::optional<std::vector<std::string>> said = content_run(tokens, between + 1, conjunction);
    if (!other || !said) return std::nullopt;
    if (said->size() > 1 && said->back() == other->noun) said->pop_back();
    if (said->size() > MOST_KIND_WORDS) return std::nullopt;
    return Comparison{difference, end, difference_of(Kind{*said, other->noun}, *other)};
}

std::optional<Comparison> comparison_at(std::span<const Token> tokens, size_t at) {
    if (tokens[at].kind != TokenKind::Word) return std::nullopt;
    return tokens[at].lower == "difference" ? difference_at(tokens, at) : compared_at(tokens, at);
}

}  // namespace

std::vector<Token> read_compared_quantities(std::vector<Token> read, std::vector<std::string>& notes) {
    // A question stating no value asks what tells the two apart, not by how much they differ.
    if (std::ranges::none_of(read, is_number)) return read;
    for (size_t at = 0; at < read.size(); ++at) {
        const std::optional<Comparison> comparison = comparison_at(read, at);
        if (!comparison) continue;
        std::vector<Token> words = tokenize(comparison->read);
        words.front().space_before = read[comparison->start].space_before;
        const std::string written =
            written_text(std::span<const Token>(read).subspan(comparison->start, comparison->end - comparison->start));
        notes.push_back("'" + written + "' read as '" + comparison->read + "'");
        read.erase(read.begin() + static_cast<std::ptrdiff_t>(comparison->start),
                   read.begin() + static_cast<std::ptrdiff_t>(comparison->end));
        read.insert(read.begin() + static_cast<std::ptrdiff_t>(comparison->start), words.begin(), words.end());
        at = comparison->start + words.size() - 1;
    }
    return read;
}

}  // namespace ov
