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

// The end of the run of words of content from `from`, past an article.
size_t run_end(std::span<const Token> tokens, size_t from) {
    size_t end = from < tokens.size() && is_article(tokens[from]) ? from + 1 : from;
    while (end < tokens.size() && tokens[end].kind == TokenKind::Word && !is_stop_word(tokens[end].lower)) ++end;
    return end;
}

// The words of [from, to) after an article, when every one is a word of content; none else.
std::optional<std::vector<std::string>> content_run(std::span<const Token> tokens, size_t from, size_t to) {
    if (from < to && is_article(tokens[from])) ++from;
    if (from >= to || run_end(tokens, from) < to) return std::nullopt;
    std::vector<std::string> words;
    for (size_t k = from; k < to; ++k) words.push_back(tokens[k].lower);
    return words;
}

// Whether the words are one or two words of a kind and a noun.
bool is_kind(const std::optional<std::vector<std::string>>& words) {
    return words && words->size() >= 2 && words->size() <= MOST_KIND_WORDS + 1;
}

// "zab speed minus zib"; two kinds of one noun said once after both ("zab minus zib flux").
std::string difference_of(const std::vector<std::string>& first, const std::vector<std::string>& second, bool kinds) {
    const auto said = [&](const std::vector<std::string>& words) {
        return join_texts(std::vector<std::string>(words.begin(), words.end() - (kinds ? 1 : 0)), " ");
    };
    return said(first) + " minus " + said(second) + (kinds ? " " + first.back() : "");
}

// A comparison found: the tokens [start, end) it spans and the words it reads as.
struct Comparison {
    size_t start;
    size_t end;
    std::string read;
};

// "<comparative> is [the] zib flux than [the] zab flux" or "is [the] zib flux <comparative> than [the] zab flux" at
// "than", "is [the] zib flux above (below) [the] zab flux", or "does [the] zab flux exceed [the] zib flux": the verb
// stands a few words before the word at `at`. Two quantities compared after the verb that are no kinds of one noun
// are still read as their difference ("is the zib speed faster than zab": "the zib speed minus zab").
std::optional<Comparison> compared_at(std::span<const Token> tokens, size_t at) {
    const bool than = tokens[at].lower == "than", linked = than || listed(ABOVE, tokens[at].lower);
    if (!linked && !listed(EXCEED, tokens[at].lower)) return std::nullopt;
    const bool closing = than && at > 1 && (listed(LESS, tokens[at - 1].lower) || listed(MORE, tokens[at - 1].lower));
    const size_t said_end = closing ? at - 1 : at;
    for (size_t verb = said_end; verb-- > (than && !closing ? 1 : 0) && said_end - verb <= MOST_WORDS_TO_VERB;) {
        if (linked ? !is_linking_verb(tokens[verb].lower) : !listed(DO, tokens[verb].lower)) continue;
        const std::string_view comparative = tokens[closing ? at - 1 : verb - (than ? 1 : 0)].lower;
        const bool less = (than && listed(LESS, comparative)) || tokens[at].lower == "below";
        if (than && !less && !listed(MORE, comparative)) return std::nullopt;
        const size_t end = run_end(tokens, at + 1);
        auto said = content_run(tokens, verb + 1, said_end), other = content_run(tokens, at + 1, end);
        const bool kinds = is_kind(said) && is_kind(other) && said->back() == other->back();
        if (!kinds && !(closing && said && other)) return std::nullopt;
        if (less) std::swap(said, other);
        return Comparison{than && !closing ? verb - 1 : verb, end,
                          (linked ? tokens[verb].lower : "is") + " the " + difference_of(*said, *other, kinds)};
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
    const std::optional<std::vector<std::string>> other = content_run(tokens, conjunction + 1, end);
    std::optional<std::vector<std::string>> said = content_run(tokens, between + 1, conjunction);
    if (!is_kind(other) || !said) return std::nullopt;
    if (said->back() != other->back()) said->push_back(other->back());
    if (!is_kind(said)) return std::nullopt;
    return Comparison{difference, end, difference_of(*said, *other, true)};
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
        const auto first = read.begin() + static_cast<std::ptrdiff_t>(comparison->start);
        const auto last = read.begin() + static_cast<std::ptrdiff_t>(comparison->end);
        const std::string written = written_text(std::span<const Token>(first, last));
        notes.push_back("'" + written + "' read as '" + comparison->read + "'");
        read.insert(read.erase(first, last), words.begin(), words.end());
        at = comparison->start + words.size() - 1;
    }
    return read;
}

}  // namespace ov
