#include "ask/search/words.h"

#include <ranges>
#include <unordered_set>

#include "base/text/unicode_text.h"
#include "engine/pack/pack_fields.h"

namespace ov {

const std::array<std::string_view, 120> STOP_WORDS = {
    "a",     "an",     "the",     "of",        "in",        "on",      "at",       "to",     "for",      "and",
    "or",    "is",     "are",     "was",       "were",      "be",      "been",     "by",     "with",     "from",
    "as",    "that",   "this",    "these",     "those",     "it",      "its",      "what",   "which",    "who",
    "whom",  "find",   "compute", "calculate", "determine", "given",   "give",     "using",  "use",      "how",
    "does",  "do",     "if",      "when",      "where",     "there",   "then",     "than",   "into",     "per",
    "has",   "have",   "had",     "will",      "would",     "can",     "could",    "should", "must",     "we",
    "you",   "your",   "our",     "i",         "me",        "my",      "they",     "their",  "he",       "she",
    "his",   "her",    "them",    "so",        "such",      "each",    "any",      "all",    "some",     "about",
    "after", "before", "over",    "under",     "between",   "through", "during",   "out",    "up",       "down",
    "off",   "not",    "no",      "only",      "also",      "very",    "just",     "please", "evaluate", "obtain",
    "get",   "whats",  "what's",  "let",       "suppose",   "assume",  "consider", "value",  "result",   "answer",
    "am",    "pls",    "plz",     "approx",    "every",     "right",   "im",       "ive",    "youre",    "theyre",
};

bool is_stop_word(std::string_view word) {
    // Looked up for nearly every word the index and the readers see, so hashed once.
    static const std::unordered_set<std::string_view> stop_words(STOP_WORDS.begin(), STOP_WORDS.end());
    static const size_t longest = std::ranges::max(STOP_WORDS, {}, &std::string_view::size).size();
    return word.size() <= longest && stop_words.contains(word);
}

bool numbers_or_dates(std::string_view word) {
    static constexpr std::string_view NUMBERING_WORDS[] = {
        "page",     "chapter",  "section", "fig",      "figure",    "table",   "eq",       "equation", "problem",
        "question", "exercise", "ex",      "homework", "hw",        "lab",     "lecture",  "step",     "version",
        "flight",   "runway",   "gate",    "am",       "pm",        "january", "february", "march",    "april",
        "may",      "june",     "july",    "august",   "september", "october", "november", "december"};
    return listed(NUMBERING_WORDS, word);
}

bool is_article(const Token& token) { return token.lower == "a" || token.lower == "an" || token.lower == "the"; }

namespace {

constexpr std::pair<std::string_view, std::string_view> GREEK_NAMES[] = {
    {"α", "alpha"}, {"β", "beta"},    {"δ", "delta"}, {"Δ", "delta"}, {"θ", "theta"}, {"λ", "lambda"},
    {"μ", "mu"},    {"µ", "mu"},      {"π", "pi"},    {"ρ", "rho"},   {"σ", "sigma"}, {"ω", "omega"},
    {"γ", "gamma"}, {"ε", "epsilon"}, {"η", "eta"},   {"φ", "phi"},   {"τ", "tau"},   {"ν", "nu"},
};

}  // namespace

std::string without_apostrophes(std::string_view text) {
    std::string out(text);
    std::erase(out, '\'');
    return out;
}

std::string without_marks(std::string_view text) {
    std::string plain(text);
    std::erase_if(plain, [](char c) { return c == '_' || c == ','; });
    return plain;
}

std::string spaced(std::string key) {
    std::ranges::replace(key, '_', ' ');
    return key;
}

std::string normalize_word(std::string_view word) {
    // Called for nearly every word read: a word that begins with an ASCII byte is no Greek letter, and
    // one of fewer than four bytes has fewer than four characters, so no plural ending to cut.
    if (!is_ascii(word.substr(0, 1)))
        for (const auto& [letter, name] : GREEK_NAMES)
            if (word == letter) return std::string(name);
    // A subscript is a name, never a plural: "V_TAS" is no plural of "V_TA".
    if (word.size() < 4 || word.back() != 's' || word == "times" || word.find('_') != word.npos)
        return std::string(word);
    const size_t n = character_count(word);
    if (n > 4 && word.ends_with("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
    // "losses" is the plural of "loss", not of "losse".
    if (n > 5 && word.ends_with("sses")) return std::string(word.substr(0, word.size() - 2));
    if (n >= 4 && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is"))
        return std::string(word.substr(0, word.size() - 1));
    return std::string(word);
}

std::vector<std::string_view> hyphen_parts(std::string_view word) {
    if (word.empty()) return {word};  // one empty part, as a split text has
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(word, '-')) parts.emplace_back(part.begin(), part.end());
    return parts;
}

std::vector<std::string> normal_pieces(std::string_view word) { return hyphen_pieces(word, normalize_word); }

std::vector<std::string> plain_pieces(std::string_view word) { return hyphen_pieces(word, without_apostrophes); }

std::vector<std::string> phrase_words(std::string_view text) {
    std::vector<std::string> words;
    for (const Token& token : tokenize(text))
        if (token.kind == TokenKind::Word) words.push_back(normalize_word(without_apostrophes(token.lower)));
    return words;
}

std::vector<std::string> content_words(std::string_view text) {
    return content_words(std::span<const Token>(tokenize(text)));
}

std::vector<std::string> content_words(std::span<const Token> tokens) {
    std::vector<std::string> words;
    for (const Token& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        const std::string word = without_apostrophes(token.lower);
        std::string normal = normalize_word(word);
        if (!is_stop_word(word) && !is_stop_word(normal)) words.push_back(std::move(normal));
        if (word.find('-') == std::string::npos) continue;
        for (const std::string_view part : hyphen_parts(word))
            if (!part.empty() && !is_stop_word(part)) words.push_back(normalize_word(part));
    }
    return words;
}

std::vector<ModelPhrase> read_written_phrases(const JsonValue& terms) {
    std::vector<ModelPhrase> phrases;
    for (const JsonValue& entry : array_items(terms, "phrases")) {
        const std::string written = entry.string_member("written"), model = entry.string_member("model");
        if (written.empty() || model.empty()) continue;
        auto& phrase = phrases.emplace_back(ModelPhrase{{}, model, content_words(model)});
        for (const Token& token : tokenize(written)) phrase.written.push_back(token.lower);
    }
    return phrases;
}

}  // namespace ov
