#include "ask/words/framing.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <ranges>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"

namespace ov {

bool is_closing_mark(const Token& token) { return is_mark_of(token, ".?!"); }

namespace {

// Each table is a list of phrases separated by commas, their words compared in lower case without
// apostrophes ("I'd" is "id", "what's" is "whats").

// Greetings and fillers of speech that open a sentence: "Hi there X", "ok so X", "um X".
constexpr std::string_view GREETINGS =
    "hi, hello, hey, hi there, hello there, hey there, hi all, good morning, good afternoon, good evening, good day, "
    "dear, ok, okay, so, but, just, quick question, quick one, um, umm, uh, uhm, er, erm, hmm";

// Requests that open a sentence and ask nothing themselves, but say that the sentence asks: "Can you tell me X",
// "I'd like" "to know X", "I'm trying to figure out X", "Please, X", "Could you check the X" (not "check that").
constexpr std::string_view REQUESTS =
    "please, pls, plz, kindly, can you, could you, would you, will you, can u, would you mind, do you know, any idea, "
    "tell me, tell us, telling me, telling us, say me, help me, show me, let me know, work out, working out, "
    "check the, figure out, i would love, id love, to know, i wonder, i was wondering, im wondering, i need, i want, "
    "we need, i would like, id like, im trying to, i am trying to, trying to, curious, im curious, can someone, "
    "could someone, can anyone, could anyone, check my answer for, tell, tell to me, wondering, i ask you, "
    "if someone can, if someone could, if anyone can, if anyone knows, anyone know, does anyone know, need to know, "
    "want to know, i want know, to tell me, to tell, i prefer, id prefer, i would prefer, would like";

// The words that lead into what is asked, which documented questions and the ranking pass over:
// "what is the X", "find X", "give me X".
constexpr std::string_view LEAD_INS =
    "what is, what are, whats, find, compute, calculate, determine, evaluate, give, get, obtain, me, the";

// Thanks, requests and slang that close a sentence: "X for me, please", "X thanks in advance", "X thx", "X ty",
// "X - how do I get it?", "X if you can", "X tbh", "zm is fine", "zm would be great".
constexpr std::string_view CLOSERS =
    "please, pls, plz, thanks, thank you, thank you very much, thx, ty, cheers, asap, thanks a lot, thanks in advance, "
    "tbh, ngl, lol, lmao, haha, imo, irl, is fine, is ok, is okay, is fine too, would be great, would be nice, "
    "many thanks, much appreciated, for me, how do i get it, how do i find it, how do i work it out, how to get it, "
    "how to find it, how do i calculate it, how do i compute it, how do i do it, how do i do this, how can i get it, "
    "how can i find it, how should i get it, how should i find it, how would i get it, if you can, if possible";

// "Problem 3 (10 pts).", "HW 4.2 -", "Exercise 2:": the number of a school exercise opening a sentence, and a
// score or the exercise's number in brackets anywhere ("(5 marks)", "(Problem 8.4)"), say nothing of what is asked.
constexpr std::string_view EXERCISE_WORDS[] = {"problem", "exercise",   "question", "hw", "homework", "task",
                                               "quiz",    "assignment", "example",  "ex", "check"};
constexpr std::string_view SCORE_WORDS[] = {"pts", "pt", "points", "point", "marks", "mark"};
constexpr std::string_view SPEAKERS[] = {"i", "we", "im", "ive", "weve", "id"};
constexpr std::string_view REQUEST_VERBS[] = {"need",  "needs", "want",   "wants", "mean",
                                              "meant", "asked", "asking", "say"};
constexpr std::string_view REQUEST_NEGATIONS[] = {"not", "dont", "doesnt"};  // before a wanting verb
constexpr std::string_view RESTRICTING_WORDS[] = {"just", "only"};           // "? just the zorp": asks again

size_t score_length(std::span<const Token> tokens, size_t k) {
    const bool score = k + 3 < tokens.size() && is_symbol(tokens[k], "(") && tokens[k + 1].kind == TokenKind::Number &&
                       listed(SCORE_WORDS, tokens[k + 2].lower) && is_symbol(tokens[k + 3], ")");
    return score ? 4 : 0;
}

// The exercise's label opening the sentence at `start`, with its score and the mark after it.
size_t exercise_label_length(std::span<const Token> tokens, size_t start) {
    if (start + 2 >= tokens.size() || !listed(EXERCISE_WORDS, tokens[start].lower) ||
        tokens[start + 1].kind != TokenKind::Number)
        return 0;
    const size_t mark = start + 2 + score_length(tokens, start + 2);
    if (mark < tokens.size() && is_symbol(tokens[mark], "(")) return mark - start;  // "Problem 8.4 (Fig. 8.2)."
    return mark < tokens.size() && is_mark_of(tokens[mark], ".:)-") ? mark + 1 - start : 0;
}

// A comma or a spaced dash sets off a clause ("zorp at 5 km - how much?"; "C_D,0" is none).
bool sets_off(const Token& token) { return is_symbol(token, ",") || (is_symbol(token, "-") && token.space_before); }

// A word of letters, apostrophes and hyphens only ("Hey", "I'd"), no symbol or number ("C_D").
bool is_plain_word(const Token& token) {
    return token.kind == TokenKind::Word && std::ranges::all_of(token.text, [](char c) {
               return c == '\'' || c == '-' || (c & 0x80) != 0 || std::isalpha(static_cast<unsigned char>(c)) != 0;
           });
}

// "Zorp question for my class.", "Blip problem: ...": where an exercise word closes an opening heading, or `start`.
size_t topic_exercise_word(std::span<const Token> tokens, size_t start) {
    size_t k = start;
    while (k + 1 < tokens.size() && is_plain_word(tokens[k]) && !listed(EXERCISE_WORDS, tokens[k].lower)) ++k;
    const bool closes = k + 1 < tokens.size() && (is_mark_of(tokens[k + 1], ":.-") || tokens[k + 1].lower == "for");
    return k > start && closes && listed(EXERCISE_WORDS, tokens[k].lower) ? k : start;
}

// Whether the words of `phrase` stand as the tokens from `start`: compared in place unless a word has
// an apostrophe, as every phrase of a table is tried at every token.
bool phrase_at(std::span<const Token> tokens, size_t start, std::string_view phrase) {
    for (size_t k = start; const auto part : std::views::split(phrase, ' ')) {
        const std::string_view word(part.begin(), part.end());
        if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return false;
        const std::string& lower = tokens[k].lower;
        if (lower.find('\'') == std::string::npos ? lower != word : plain_word(tokens[k]) != word) return false;
        ++k;
    }
    return true;
}

// "how do I work out X", "how would you compute X", "how to find X": asked how to compute X, the question asks for X,
// as the request alone does; the words before the verb open it as a request does. "how long ..." asks as it is.
size_t how_to_length(std::span<const Token> tokens, size_t start) {
    if (start + 2 >= tokens.size() || tokens[start].lower != "how") return 0;
    const bool to = tokens[start + 1].lower == "to";
    if (!to && (!is_auxiliary(tokens[start + 1].lower) || !is_subject_pronoun(tokens[start + 2].lower))) return 0;
    const size_t verb = start + (to ? 2 : 3);
    const bool computes =
        verb < tokens.size() && (is_intent_word(tokens[verb]) || phrase_length(tokens, verb, REQUESTS) > 0 ||
                                 phrase_length(tokens, verb, LEAD_INS) > 0);
    return computes ? verb - start : 0;
}

size_t opener_length(std::span<const Token> tokens, size_t start) {
    return std::max({phrase_length(tokens, start, GREETINGS), phrase_length(tokens, start, REQUESTS),
                     how_to_length(tokens, start)});
}

// Whether a sentence ends with the mark at `k`: "?" and "!" always; ".", ":" and ";" before a word
// set apart from them or at the end, not inside "e.g." or before a number ("approx. 5 km").
bool ends_sentence(std::span<const Token> tokens, size_t k) {
    if (is_mark_of(tokens[k], "?!")) return true;
    return is_mark_of(tokens[k], ".:;") &&
           (k + 1 == tokens.size() || (tokens[k + 1].space_before && tokens[k + 1].kind != TokenKind::Number));
}

// The end of the sentence from `start`, past its closing marks ("??", "?!").
size_t sentence_end(std::span<const Token> tokens, size_t start) {
    for (size_t k = start; k < tokens.size(); ++k) {
        if (!ends_sentence(tokens, k)) continue;
        while (k + 1 < tokens.size() && is_closing_mark(tokens[k + 1])) ++k;
        return k + 1;
    }
    return tokens.size();
}

// Whether the verb at `k` opens its clause or an aside, or follows a subject that asks ("I need zorp", "I only need
// zorp"), or follows "and" in a sentence such a subject opens ("I'm sizing a zorp and need its blip").
bool opens_request(std::span<const Token> tokens, size_t k) {
    if (k == 0) return true;
    const Token& before = tokens[k - 1];
    if (before.kind == TokenKind::Symbol) return is_mark_of(before, ".?!;:,(");
    if (before.lower == "and") {
        size_t first = k - 1;
        while (first > 0 && !ends_sentence(tokens, first - 1)) --first;
        return listed(SPEAKERS, plain_word(tokens[first]));
    }
    const Token& subject = k > 1 && listed(RESTRICTING_WORDS, before.lower) ? tokens[k - 2] : before;
    return subject.kind == TokenKind::Word && is_subject_pronoun(subject.lower);
}

// Whether the word at `k` is a verb of wanting that asks for what follows it, as an intent word does: "I need the
// zorp rate", "the client wants the zorp rate", "..., need zorp", and "I mean the zorp rate" (a restatement asks in its
// own words, as "..., just the zorp rate" opening a clause does). A verb before a value ("need 3 zorps", "I mean 5
// km"), "to" or another stop word ("need at least ...", "I mean it") says what is required, not what is asked.
bool requests_at(std::span<const Token> tokens, size_t k) {
    const size_t at = k + 1 + phrase_length(tokens, k + 1, "me, us");  // past the one asked: "asked me the zorp"
    // "asked" reports a question only with the one asked: "the last part asked the zab, now: ..." tells the story.
    if (at >= tokens.size() || tokens[k].kind != TokenKind::Word || (tokens[k].lower == "asked" && at == k + 1))
        return false;
    const Token& next = tokens[at];
    // "need A/A*": a written ratio, whatever its first letter.
    const bool ratio = at + 1 < tokens.size() && tokens[at + 1].text == "/" && !tokens[at + 1].space_before;
    if (listed(RESTRICTING_WORDS, tokens[k].lower)) {  // "just the zorp", "only z/y", not "just the number" of no noun
        size_t head = k + 1;
        while (head + 1 < tokens.size() && tokens[head + 1].kind == TokenKind::Word) ++head;
        return (ratio || (next.lower == "the" && !is_generic_word(tokens[head].lower))) && opens_request(tokens, k);
    }
    if (next.kind != TokenKind::Word || !listed(REQUEST_VERBS, tokens[k].lower)) return false;
    // "..., say zorp rate" asks at the end of its clause; "say zorp rate 0.8" supposes a value.
    const auto clause_end = std::find_if(tokens.begin() + at, tokens.end(), ends_value_clause);
    if (tokens[k].lower == "say" && clause_end != tokens.end() && is_number(*clause_end)) return false;
    if (next.lower == "the") return k == 0 || !listed(REQUEST_NEGATIONS, plain_word(tokens[k - 1]));  // "don't need"
    // "dispatch needs a zorp" ("I mean a q of 3 m/s" restates a value).
    if (!ratio && (next.lower == "a" || next.lower == "an") && !tokens[k].lower.starts_with("mean"))
        return at + 1 < tokens.size() && is_plain_word(tokens[at + 1]);
    return (ratio || !is_stop_word(plain_word(next))) && opens_request(tokens, k);
}

class Framing {
public:
    Framing(const std::vector<Token>& tokens, const SaysSomething& says_something)
        : tokens_(tokens), kept_(tokens.size(), true) {
        std::transform(tokens.begin(), tokens.end(), std::back_inserter(says_), says_something);
        drop_exercise_labels();
        silence_the_asker();
        drop_ruled_out_requests();
        silent_below_ = says_anything(0, tokens.size(), Says::Quantity) ? Says::Quantity : Says::ModelWord;
    }

    bool says_anything(size_t from, size_t to, Says at_least = Says::ModelWord, Says at_most = Says::OtherField) const {
        return std::any_of(says_.begin() + static_cast<std::ptrdiff_t>(from),
                           says_.begin() + static_cast<std::ptrdiff_t>(to),
                           [&](Says says) { return says >= at_least && says <= at_most; });
    }

    void drop_exercise_labels() {
        for (size_t start = 0; start < tokens_.size(); start = sentence_end(tokens_, start)) {
            const size_t topic_word = topic_exercise_word(tokens_, start);
            drop(topic_word, topic_word + (topic_word > start ? 1 : exercise_label_length(tokens_, start)));
        }
        for (size_t k = 0, label = 0; k < tokens_.size(); ++k, label = 0) {
            if (is_symbol(tokens_[k], "(")) label = exercise_label_length(tokens_, k + 1);
            drop(k, k + (label > 0 && is_symbol(tokens_[k + label], ")") ? label + 1 : score_length(tokens_, k)));
        }
    }

    // "... and want to know what I'm in for.": asked of the asker, in no other word of the model, it asks nothing;
    // where no intent word asks, nor does the asker's answer ("..., gamma 1.4. i got 4.57?"), nor its sentence.
    void silence_the_asker() {
        const bool intent = std::ranges::any_of(tokens_, is_intent_word);
        for (size_t k = 0; k + 1 < tokens_.size(); ++k) {
            if (is_intent_word(tokens_[k]) && listed(SPEAKERS, plain_word(tokens_[k + 1])) &&
                !says_anything(k + 1, sentence_end(tokens_, k)))
                says_[k] = Says::Nothing;
            const size_t offered = k + phrase_length(tokens_, k, OFFERING_WORDS);
            if (intent || offered == k || offered >= tokens_.size() || tokens_[offered].kind != TokenKind::Number)
                continue;
            const std::optional<UnitRun> unit = read_unit_after_number(tokens_, offered);
            std::fill_n(says_.begin() + offered, 1 + (unit ? unit->count : 0), Says::Nothing);
        }
    }

    // "I don't want the zorp, I want its rate: ...", "The zorp is not what I need; ...": a clause of no value that
    // rules out what is wanted names no asked output, where a clause after it says anything.
    void drop_ruled_out_requests() {
        const auto mark = [&](size_t at) { return is_mark_of(tokens_[at], ".?!;:,"); };
        for (size_t k = 0; k + 2 < tokens_.size(); ++k) {
            const bool what = tokens_[k + 1].lower == "what" && listed(SPEAKERS, plain_word(tokens_[k + 2]));
            const size_t verb = k + (what ? 3 : 1);
            if (!listed(REQUEST_NEGATIONS, plain_word(tokens_[k])) || verb >= tokens_.size() ||
                !listed(REQUEST_VERBS, tokens_[verb].lower))
                continue;
            size_t from = k, to = verb;
            while (from > 0 && !mark(from - 1) && tokens_[from - 1].kind != TokenKind::Number) --from;
            while (to < tokens_.size() && !mark(to) && tokens_[to].kind != TokenKind::Number) ++to;
            if ((from == 0 || mark(from - 1)) && to + 1 < tokens_.size() && mark(to) &&
                says_anything(to + 1, tokens_.size()))
                drop(from, to + 1);
        }
    }

    // "Hi! X", "Good morning. X", "Working on a design study. X": a sentence that takes no part goes.
    void drop_silent_sentences() {
        for (size_t start = 0, end = 0; start < tokens_.size(); start = end) {
            end = sentence_end(tokens_, start);
            if (says_anything(start, end)) trim_sentence(start, end);
            if (takes_no_part(start, end)) drop(start, end);
        }
    }

    // "X (asking for a project)": an aside in brackets of two words or more, each of two letters or
    // more or a stop word, that takes no part goes, another field's word in it talk if it states no value ("(sensor
    // was sitting in the sun)"); a unit ("kg/(N s)") or a name ("(Zorp)") stays.
    void drop_silent_asides() {
        for (size_t open = 0; open < tokens_.size(); ++open) {
            if (!kept_[open] || !is_symbol(tokens_[open], "(")) continue;
            size_t close = open + 1;
            while (close < tokens_.size() && tokens_[close].kind == TokenKind::Word &&
                   (tokens_[close].lower.size() > 1 || is_stop_word(tokens_[close].lower)))
                ++close;
            if (close >= tokens_.size() || close <= open + 2 || !is_symbol(tokens_[close], ")")) continue;
            if (!says_anything(open + 1, close, Says::Quantity, Says::Quantity))
                std::replace(says_.begin() + open + 1, says_.begin() + close, Says::OtherField, Says::ModelWord);
            if (takes_no_part(open + 1, close)) drop(open, close + 1);
        }
    }

    // What is kept, a run of closing marks as its first ("X??", "X?!" say no more than "X?"). A request
    // taken off a later sentence ("... . Tell me the zorp rate.") leaves "what is" in its place when
    // no word and no closing question mark asks, so that the sentence it opened is still the one asking.
    std::vector<Token> question() const {
        std::vector<Token> kept;
        size_t asked_at = tokens_.size();
        for (size_t k = 0; k < tokens_.size(); ++k) {
            if (k == requested_from_) asked_at = kept.size();
            if (kept_[k] && !(is_closing_mark(tokens_[k]) && !kept.empty() && is_closing_mark(kept.back())))
                kept.push_back(tokens_[k]);
        }
        if (asked_at > 0 && asked_at < kept.size() && kept.back().text != "?" &&
            std::ranges::none_of(std::views::iota(size_t{0}, kept.size()), [&](size_t k) { return asks_at(kept, k); }))
            kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(asked_at),
                        {word_token("what", "what"), word_token("is", "is")});
        if (!kept.empty()) kept.front().space_before = true;
        return kept;
    }

private:
    // Whether [from, to) takes no part in the reading: it states no quantity, and it is all greetings
    // and thanks, or what is left after its framing says nothing and has a word of three letters or
    // more ("20 in. Hg" ends with no sentence of its own), or has more talk (words of three letters
    // or more that the model never uses, no stop word, greeting or thanks) than words the model uses
    // ("Working on a design study."; "Landing roll:" names what is asked).
    bool takes_no_part(size_t from, size_t to) const {
        if (says_anything(from, to, silent_below_)) return false;
        if (all_framing(from, to)) return true;
        size_t model_words = 0, talk = 0, long_words = 0;
        for (size_t k = from; k < to; ++k) {
            const bool long_word = kept_[k] && tokens_[k].lower.size() > 2;
            model_words += kept_[k] && says_[k] == Says::ModelWord ? 1 : 0;
            long_words += long_word ? 1 : 0;
            if (long_word && says_[k] == Says::Nothing && tokens_[k].kind == TokenKind::Word &&
                !is_stop_word(plain_word(tokens_[k])) &&
                opener_length(tokens_, k) + phrase_length(tokens_, k, CLOSERS) == 0)
                ++talk;
        }
        return model_words == 0 ? long_words > 0 : talk > model_words;
    }

    // Whether the sentence [start, end) is greetings and thanks alone: "Hi!", "Ok.", "Thx", "Quick one:".
    bool all_framing(size_t start, size_t end) const {
        while (start < end && (is_closing_mark(tokens_[start]) || is_symbol(tokens_[start], ","))) start += 1;
        while (start < end && is_mark_of(tokens_[end - 1], ".?!:")) end -= 1;
        for (size_t cut = 1; start < end && cut > 0; start += cut)
            cut = std::max(opener_length(tokens_, start), phrase_length(tokens_, start, CLOSERS));
        return start >= end;
    }

    // What is dropped says nothing more.
    void drop(size_t from, size_t to) {
        std::fill(kept_.begin() + from, kept_.begin() + to, false);
        std::fill(says_.begin() + from, says_.begin() + to, Says::Nothing);
    }

    // The framing that opens and closes a sentence that says something, until none is left.
    void trim_sentence(size_t start, size_t end) {
        size_t last = end;
        while (last > start && is_closing_mark(tokens_[last - 1])) --last;
        while (start < last) {
            const size_t cut = opening_framing(start, last);
            if (cut == 0 || start + cut >= last) break;
            if (phrase_length(tokens_, start, REQUESTS) == cut)
                requested_from_ = std::min(requested_from_, start + cut);
            drop(start, start + cut);
            start += cut;
        }
        while (start < last) {
            const size_t cut = closing_framing(start, last);
            if (cut == 0 || start + cut >= last) break;
            drop(last - cut, last);
            last -= cut;
        }
    }

    // How many tokens open the sentence [start, last) without saying anything.
    size_t opening_framing(size_t start, size_t last) const {
        const std::span<const Token> sentence(tokens_.data(), last);
        // "Hey there, X", "Hello again - X": an opening clause of plain words that says nothing, or that
        // introduces the asker ("rc guy here, X"), set off by a comma or a spaced dash ("C_D,0 = 0.02" is no clause).
        size_t comma = start;
        while (comma < last && is_plain_word(tokens_[comma])) ++comma;
        if (comma > start && comma + 1 < last && sets_off(tokens_[comma]) && tokens_[comma + 1].space_before &&
            (!says_anything(start, comma) || tokens_[comma - 1].lower == "here"))
            return comma + 1 - start;
        // "Can you tell me X", "um X": a greeting, request or filler, and a mark after it; "just the X" asks again.
        const size_t opener = requests_at(sentence, start) ? 0 : opener_length(sentence, start);
        if (opener > 1 || (opener == 1 && says_[start] < Says::Quantity)) return opener;
        return is_mark_of(tokens_[start], ",-.!") ? 1 : 0;
    }

    // How many tokens close the sentence [start, last) without saying anything: "X for me, please",
    // "X - thanks in advance".
    size_t closing_framing(size_t start, size_t last) const {
        const std::span<const Token> sentence(tokens_.data() + start, last - start);
        if (const size_t closer = phrase_length(sentence, sentence.size(), CLOSERS, true)) return closer;
        return is_mark_of(tokens_[last - 1], ",-") ? 1 : 0;
    }

    const std::vector<Token>& tokens_;
    std::vector<Says> says_;  // of each token
    std::vector<bool> kept_;
    // A question that states a quantity is read from what states one; one that states none, from what says anything.
    Says silent_below_ = Says::ModelWord;
    size_t requested_from_ = SIZE_MAX;  // the first token after the first request taken off a sentence
};

// A request to check a result, closing the question: "..., is that right?", "... . Can you check?", "... kts is that
// right" (a phrase of one word only after a mark: "turn right" asks nothing).
constexpr std::string_view CHECK_REQUESTS =
    "is that right, is this right, is it right, is that correct, is it correct, right, correct, ok, okay, am i right, "
    "can you check, can you confirm, can someone check, can somebody check, could you check, check pls, check please, "
    "does that sound right, does this look right, is that about right, can you double check, can anyone verify, yes";

// "I got about 1.1 zm for the zorp at 2 km, is that right?", "is the zorp at 2 km about 1.1 zm?": where nothing else
// asks, the asker's result put up to be checked names what is asked, then offered as the answer to check ("what is
// the zorp at 2 km? i got 1.1 zm"): by the words between the stating words and the value ("I got zorp ≈ 4 for"), else
// after it ("4 zm for the zorp", "4 zm zorp"), in its unit ("how many zm is"); asked yes or no, by those before it.
std::vector<Token> with_checked_result_asked(const std::vector<Token>& tokens) {
    size_t check = 1, request = 0, offer = 0;
    for (; check < tokens.size(); ++check) {
        request = phrase_length(tokens, check, CHECK_REQUESTS);
        const bool apart = request > 1 || (request == 1 && is_mark_of(tokens[check - 1], ",.?!-"));
        if (apart && (check + request == tokens.size() || is_closing_mark(tokens[check + request]))) break;
    }
    while (offer < check && phrase_length(tokens, offer, OFFERING_WORDS) == 0) ++offer;
    const bool yes_or_no = offer == tokens.size() && tokens.back().text == "?" && is_linking_verb(tokens[0].lower);
    if (yes_or_no) check = tokens.size() - 1, offer = 0;
    if (check == tokens.size() || offer == check || std::ranges::any_of(tokens, is_intent_word)) return tokens;
    const size_t said = offer + std::max<size_t>(phrase_length(tokens, offer, OFFERING_WORDS), yes_or_no);
    size_t number = std::find_if(tokens.begin() + said, tokens.begin() + check, ends_value_clause) - tokens.begin();
    for (size_t n = number + 1; yes_or_no && n < check; ++n) number = is_number(tokens[n]) ? n : number;
    size_t label = number, last = number, end = check;
    while (label > said && (is_mark_of(tokens[label - 1], "=:~≈") ||
                            phrase_length(tokens, label, "about, around, roughly, like", true) == 1))
        --label;
    while (last + 2 < check && glued(tokens, last + 2) && is_symbol(tokens[last + 1], ",") &&
           is_number(tokens[last + 2]))
        last += 2;  // "5,000"
    const std::optional<UnitRun> unit = number < check ? read_unit_after_number(tokens, last) : std::nullopt;
    const size_t value_end = last + 1 + (unit ? unit->count : 0);
    while (end > value_end && is_mark_of(tokens[end - 1], ",.?!-")) --end;
    if (number == check || !is_number(tokens[number]) || (label == said && value_end >= end)) return tokens;
    if (yes_or_no && (value_end < end || is_stop_word(plain_word(tokens[label - 1])) || (!unit && label == number)))
        return tokens;
    const size_t rest = value_end + (label == said ? phrase_length(tokens, value_end, "for, as") : 0);
    const auto text = [&](size_t from, size_t to) { return written_text(std::span(tokens).subspan(from, to - from)); };
    const std::string ask = label > said || !unit ? "what is " : "how many " + text(last + 1, value_end) + " is ";
    return tokenize(text(0, offer) + " " + ask + text(said, label) + " " + text(rest, end) + "? i got " +
                    text(number, value_end) + " " + text(check + request, tokens.size()));
}

// "zorp rate is how much?", "zorp rate at 5 km is how much, blip model?", "zorp 4 kg, how much?", "zorp rate is ?",
// "zorp rate at 5 km = ?", "zorp rate at 5 km, what is it?", "zorp at 5 km, how many zm?": a question put at the end
// of its clause asks for the words before it, as "what is" (or "how many zm is") before them does; after a comma
// alone, for what the sentence opens with.
std::vector<Token> with_question_word_first(std::vector<Token> tokens) {
    const auto is = [&](size_t at, std::initializer_list<std::string_view> words) {
        return at < tokens.size() && listed(words, tokens[at].lower);
    };
    const auto closes = [&](size_t at) { return at == tokens.size() || tokens[at].kind == TokenKind::Symbol; };
    const auto asker_length = [&](size_t k) -> size_t {
        if (is(k, {"how"}) && is(k + 1, {"much", "many"})) {
            const std::optional<UnitRun> unit = read_unit_after_number(tokens, k + 1);
            return unit && closes(k + 2 + unit->count) ? 2 + unit->count : closes(k + 2) ? 2 : 0;
        }
        const bool it = is_symbol(tokens[k - 1], ",") && is(k, {"what"}) && is(k + 1, {"is"}) && is(k + 2, {"it"});
        // "zorp rate at 5 km is ?", "... = ?": the verb left without its complement asks as "is what?" does.
        if (is_symbol(tokens[k], "?") && k + 1 == tokens.size() && is(k - 1, {"is", "are", "="})) return 1;
        return it && (closes(k + 3) || is(k + 3, {"in", "for"})) ? 3 : 0;
    };
    size_t asker = 1;
    while (asker < tokens.size() && asker_length(asker) == 0) ++asker;
    if (asker >= tokens.size()) return tokens;
    size_t from = asker, to = asker - (is(asker - 1, {"is", "are", "="}) ? 1 : 0);
    while (from > 0 && !ends_sentence(tokens, from - 1) && !sets_off(tokens[from - 1])) --from;
    if (to <= from && from > 0 && sets_off(tokens[from - 1])) {
        to = from - 1;
        while (from > 0 && !ends_sentence(tokens, from - 1)) --from;
    }
    // "by how much?" asks how two quantities differ, not for a quantity.
    if (to <= from || (tokens[to - 1].kind != TokenKind::Number &&
                       (tokens[to - 1].kind != TokenKind::Word || is_stop_word(plain_word(tokens[to - 1])))))
        return tokens;
    const auto end = tokens.begin() + static_cast<std::ptrdiff_t>(asker + asker_length(asker));
    std::vector<Token> what(tokens.begin() + static_cast<std::ptrdiff_t>(asker), end);  // "how many zm"
    if (what.size() == 2 || !is(asker, {"how"})) what = {word_token("what", "what")};
    what.push_back(word_token("is", "is"));
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(to), end);
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(from), what.begin(), what.end());
    return tokens;
}

// "tell me how long a zorp can hover" reads as "how long can a zorp hover", "I wonder what the zorp would be at 5 km"
// as "what is the zorp at 5 km" (a modal before "be" says "is"). A subject after the auxiliary ("how big a loop does
// it fly") asks directly already; "much" and "many" take their noun before the clause, so no subject follows them.
void with_auxiliary_after_question_word(std::vector<Token>& tokens) {
    const auto word = [&](size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::Word; };
    const auto at = [&](size_t k) { return tokens.begin() + static_cast<std::ptrdiff_t>(k); };
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
        const bool what = tokens[k].lower == "what";
        if (!what && (tokens[k].lower != "how" || !word(k + 1) || is_quantifier(tokens[k + 1].lower))) continue;
        const size_t subject = what ? k + 1 : k + 2;
        size_t aux = subject;
        while (aux < k + 6 && word(aux) && !is_auxiliary(tokens[aux].lower) && !is_linking_verb(tokens[aux].lower))
            ++aux;
        if (aux == subject || !word(aux) || !is_auxiliary(tokens[aux].lower) || !word(aux + 1)) continue;
        if (what ? tokens[aux + 1].lower != "be" : is_stop_word(plain_word(tokens[aux + 1]))) continue;
        if (what) *tokens.erase(at(aux)) = word_token("is", "is");  // "would be" is "is"
        std::rotate(at(subject), at(aux), at(aux + 1));
    }
}

}  // namespace

std::span<const Token> trim_lead_in(std::span<const Token> tokens) {
    size_t start = 0;
    for (;;) {
        const size_t length = std::max(opener_length(tokens, start), phrase_length(tokens, start, LEAD_INS));
        if (length == 0 || start + length >= tokens.size()) break;
        start += length;
    }
    size_t end = tokens.size();
    while (end > start && is_closing_mark(tokens[end - 1])) --end;
    return tokens.subspan(start, end - start);
}

// "Show that the zorp is constant, then find the glim at 3 km", "Prove that ... . Hence find ...": a claim to prove
// asks nothing, and the values it states are the claim's; the question is what follows "then", or the next sentence.
std::vector<Token> without_claim_to_prove(std::vector<Token> tokens) {
    size_t start = 0;
    while (start < tokens.size() &&
           phrase_length(tokens, start, "show that, prove that, verify that, explain why") == 0)
        start = sentence_end(tokens, start);
    const size_t end = sentence_end(tokens, start);
    const auto goes_on = [](const Token& token) { return token.lower == "then" || token.lower == "hence"; };
    const auto claim = std::span(tokens).subspan(start, end - start);
    const size_t after = std::min(end, start + (std::ranges::find_if(claim, goes_on) - claim.begin()) + 1);
    if (after < tokens.size()) tokens.erase(tokens.begin() + start, tokens.begin() + after);
    return tokens;
}

std::vector<Token> without_framing(const std::vector<Token>& written, const SaysSomething& says_something) {
    const std::vector<Token> tokens = with_checked_result_asked(without_claim_to_prove(written));
    Framing framing(tokens, says_something);
    if (!framing.says_anything(0, tokens.size())) return with_question_word_first(tokens);
    framing.drop_silent_sentences();
    framing.drop_silent_asides();
    std::vector<Token> question = framing.question();
    with_auxiliary_after_question_word(question);
    return with_question_word_first(std::move(question));
}

// "What if the zib were 3 kg? ...": "what if" supposes a value; the words after it ask nothing.
bool asks_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && (is_intent_word(tokens[k]) || requests_at(tokens, k)) &&
           !phrase_at(tokens, k, "what if");
}

size_t phrase_length(std::span<const Token> tokens, size_t start, std::string_view table, bool before) {
    size_t longest = 0;
    // Only the phrases that begin with the first letter at `start` can stand, or before it, end with the last there.
    const size_t at = before ? start - 1 : start;
    const std::string_view word = at < tokens.size() ? std::string_view(tokens[at].lower) : "";
    const size_t letter = before ? word.find_last_not_of('\'') : word.find_first_not_of('\'');  // past apostrophes
    if (letter >= word.size() || tokens[at].kind != TokenKind::Word) return 0;
    for (size_t from = 0, end = 0; from < table.size(); from = end + 2) {  // found, not split: a split is slow
        end = std::min(table.find(", ", from), table.size());
        const std::string_view phrase = table.substr(from, end - from);
        if ((before ? phrase.back() : phrase.front()) != word[letter]) continue;
        const size_t words = static_cast<size_t>(std::ranges::count(phrase, ' ')) + 1;
        if (words > longest && (!before || words <= start) && phrase_at(tokens, before ? start - words : start, phrase))
            longest = words;
    }
    return longest;
}

}  // namespace ov
