// Seeded hostile texts for the search box, the question box (asked, then searched as the
// desktop's routing does) and the solve and figure requests, run until a time budget is spent:
// glued, repeated and many model words, long lists, unusual numbers, mixed scripts, invalid
// UTF-8 and texts near the length limits. A crash or a sanitizer report fails the run, and so
// does an answer that is no JSON or has no known outcome.
//
//   ORVENA_FUZZ_SEED     the seed; by default a fixed one, so that a commit's verdict repeats;
//                        "random" takes one from the clock. Printed first either way.
//   ORVENA_FUZZ_SECONDS  the budget (default 5); the sanitizer build's CI run spends a minute.
//   ORVENA_FUZZ_CASE     replays that one case of the seed, as a failure names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "ask/search/search_index.h"
#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace aero {
namespace {

constexpr uint64_t DEFAULT_SEED = 20260075;
constexpr double DEFAULT_SECONDS = 5.0;
constexpr uint64_t FIGURES_EVERY = 16;  // figures cost the most: one case in sixteen plans them

const std::set<std::string> OUTCOMES{"SOLVED",       "INVALID_INPUT",       "NEEDS_INPUT",   "AMBIGUOUS",
                                     "OUT_OF_SCOPE", "UNRECOGNIZED_FORMAT", "INTERNAL_ERROR"};

const char* const UNUSUAL_NUMBERS[] = {"1e308",  "-1e308", "1.7976931348623157e308",
                                       "1e309",  "1e-400", "5e-324",
                                       "-0",     "-0.0",   "0",
                                       "1_000",  "2_000",  "6_0",
                                       "1.1.0",  "1,5",    "1,000",
                                       "35,000", "1 000",  "0x10",
                                       "nan",    "inf",    "-inf",
                                       "1e",     ".",      "-.5e-3",
                                       "+7",     "1/0",    "10^400",
                                       "½",      "²",      "Ⅻ",
                                       "٣٥",     "1..2",   "--3",
                                       "1e+",    "1E5",    "0.000000000000000000001"};
const char* const UNITS[] = {" m",   " ft",  " kt", " km/h", " m/s^2", " degC", " K",  " N",   " kN",
                             " lbf", " psi", " %",  " km",   " s",     " kg",   " hp", " deg", " mph"};
const char* const ENGLISH[] = {"the",  "of",     "at",      "and", "not",     "what",     "is",
                               "how",  "per",    "without", "a",   "maximum", "total",    "please",
                               "hi",   "thanks", "can",     "you", "tell",    "me",       "find",
                               "with", "flying", "high",    "jet", "if",      "ignoring", "instead"};
const char* const OTHER_SCRIPTS[] = {"ρ", "Мах", "马赫数", "مach", "\u202e", "e\u0301", "\u200b", "🚀", "ﬁ", "µ",
                                     "°", "Å",   "ΔV",     "σ",    "ƒ",      "\u00a0",  "\u3000", "İ", "ß", "\ufeff"};
const char* const INVALID_UTF8[] = {"\xff",     "\xc3",         "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                    "\xe2\x82", "\xf0\x9f\x9a", "\x01", "\x7f"};
const char* const PUNCTUATION[] = {" ", " ", " ", ", ", "? ", ". ", "-", "/", "=", "(", ")", "[", "]", "'", "\"", ";"};

template <size_t N>
std::string pick(std::mt19937_64& random, const char* const (&list)[N]) {
    return list[random() % N];
}

std::string pick(std::mt19937_64& random, const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list[random() % list.size()];
}

// Each digit of an ASCII number written as its full-width form ("３５").
std::string full_width(const std::string& number) {
    std::string wide;
    for (const char c : number) {
        if (c < '0' || c > '9') {
            wide += c;
            continue;
        }
        wide += "\xef\xbc";
        wide += static_cast<char>(0x90 + (c - '0'));
    }
    return wide;
}

bool letters_only(const std::string& word) {
    return word.size() >= 3 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Texts made from the model's own words and the hostile pieces above; one case, one text,
// each from its own generator, so that a case replays alone.
class HostileTexts {
public:
    explicit HostileTexts(const ov::ModelPack& model) : model_(model) {
        const std::shared_ptr<const ov::SearchIndex> index = ov::search_index(model);
        for (const auto& [word, id] : index->phrase_word_ids)
            if (letters_only(word)) keyword_words_.push_back(word);
        std::sort(keyword_words_.begin(), keyword_words_.end());
        for (const ov::JsonValue& form : model.forms) questions_.push_back(form.string_member("q"));
    }

    std::string text(std::mt19937_64& random) const {
        switch (random() % 7) {
            case 0: return glued_words(random);
            case 1: return repeated_word(random);
            case 2: return many_words(random, 1 + random() % 450);
            case 3: return long_list(random);
            case 4: return mutated_question(random);
            case 5: return near_limit(random);
            default: return soup(random);
        }
    }

    // A worked example's request with its values replaced by hostile texts.
    std::string solve_request(std::mt19937_64& random) const {
        const ov::ProcedureSpec& procedure = model_.procedures[random() % model_.procedures.size()];
        ov::JsonValue inputs = ov::JsonValue::object();
        for (const ov::InputSpec& input : procedure.inputs)
            if (random() % 5 != 0) inputs.add_member(input.symbol, ov::JsonValue::string(value(random)));
        ov::JsonValue request = ov::JsonValue::object();
        request.add_member("key", ov::JsonValue::string(procedure.key));
        request.add_member("inputs", std::move(inputs));
        if (random() % 4 == 0) request.add_member("target", ov::JsonValue::string(piece(random)));
        return ov::write_json(request);
    }

private:
    std::string number(std::mt19937_64& random) const {
        switch (random() % 5) {
            case 0: return full_width(std::to_string(random() % 100000));
            case 1: return std::string(1 + random() % 400, static_cast<char>('1' + random() % 9));
            case 2: return std::to_string(random() % 1000);
            default: return pick(random, UNUSUAL_NUMBERS);
        }
    }

    std::string value(std::mt19937_64& random) const {
        return number(random) + (random() % 3 ? pick(random, UNITS) : random() % 2 ? piece(random) : "");
    }

    std::string model_word(std::mt19937_64& random) const { return pick(random, keyword_words_); }
    std::string glued_pair(std::mt19937_64& random) const { return model_word(random) + model_word(random); }

    // Any one piece: a word of the model or of English, a glued pair, a number with a unit, a
    // letter of another script or a broken byte sequence.
    std::string piece(std::mt19937_64& random) const {
        switch (random() % 8) {
            case 0: return model_word(random);
            case 1: return glued_pair(random);
            case 2: return pick(random, ENGLISH);
            case 3: return value(random);
            case 4: return pick(random, OTHER_SCRIPTS);
            case 5: return pick(random, INVALID_UTF8);
            case 6: return number(random);
            default: return model_word(random) + pick(random, OTHER_SCRIPTS);
        }
    }

    // Words of which one in two or more are two model words glued ("machnumber").
    std::string glued_words(std::mt19937_64& random) const {
        std::string text;
        const uint64_t glue_one_in = 1 + random() % 3;
        for (uint64_t k = 6 + random() % 20; k > 0; --k) {
            text += random() % glue_one_in == 0 ? glued_pair(random)
                    : random() % 2              ? model_word(random)
                                                : pick(random, ENGLISH);
            text += random() % 4 == 0 ? " and " : " ";
        }
        return text;
    }

    std::string repeated_word(std::mt19937_64& random) const {
        const std::string word = random() % 2 ? model_word(random) : glued_pair(random);
        const std::string between = random() % 3 == 0 ? ", " : " ";
        std::string text = random() % 2 ? "what is the " : "";
        for (uint64_t k = 2 + random() % 400; k > 0; --k) text += word + between;
        return text;
    }

    std::string many_words(std::mt19937_64& random, uint64_t count) const {
        std::string text;
        for (; count > 0; --count) text += piece(random) + pick(random, PUNCTUATION);
        return text;
    }

    // A bracket list, a tuple or a written list of values, short or past every limit.
    std::string long_list(std::mt19937_64& random) const {
        const uint64_t count = 1 + random() % 500;
        const uint64_t shape = random() % 3;
        std::string text = model_word(random) + (shape == 0 ? " [" : shape == 1 ? " (" : " ");
        for (uint64_t k = 0; k < count; ++k) {
            if (k > 0) text += shape == 2 && k + 1 == count ? " and " : ", ";
            text += shape == 2 ? value(random) : number(random);
        }
        return text + (shape == 0 ? "]" : shape == 1 ? ")" : "");
    }

    // A documented question with pieces put in, words glued and numbers replaced.
    std::string mutated_question(std::mt19937_64& random) const {
        std::string text = pick(random, questions_);
        for (uint64_t edits = 1 + random() % 6; edits > 0 && !text.empty(); --edits) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text.insert(at, piece(random)); break;
                case 1:
                    if (const size_t space = text.find(' ', at); space != std::string::npos) text.erase(space, 1);
                    break;
                default:
                    if (text[at] >= '0' && text[at] <= '9') text.replace(at, 1, number(random));
                    break;
            }
        }
        return text;
    }

    // A text of about 200 or 2000 characters (the search and the question limits), some of them
    // taking two to four bytes.
    std::string near_limit(std::mt19937_64& random) const {
        const size_t limit = random() % 2 ? 200 : 2000;
        const size_t target = limit - 2 + random() % 5;
        std::string text = random() % 2 ? pick(random, questions_) + " " : "";
        size_t characters = text.size();
        while (characters < target) {
            const std::string filler = random() % 4 == 0 ? "ρ" : random() % 3 == 0 ? " " : "m";
            text += filler;
            ++characters;
        }
        return text;
    }

    std::string soup(std::mt19937_64& random) const {
        std::string text;
        for (uint64_t k = random() % 300; k > 0; --k)
            text += random() % 8 == 0 ? piece(random) : std::string(1, static_cast<char>(random() % 256));
        return text;
    }

    const ov::ModelPack& model_;
    std::vector<std::string> keyword_words_;
    std::vector<std::string> questions_;
};

// The case being run, for the report a sanitizer writes when it stops the program.
struct RunningCase {
    uint64_t seed = 0;
    uint64_t number = 0;
    const char* entry = "";
    const std::string* text = nullptr;
};

std::string printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

std::string case_report(const RunningCase& running) {
    return "seed " + std::to_string(running.seed) + ", case " + std::to_string(running.number) + ", " + running.entry +
           ": \"" + (running.text ? printable(*running.text) : std::string()) + "\"";
}

RunningCase& running_case() {
    static RunningCase running;
    return running;
}

#if defined(__SANITIZE_ADDRESS__)
void report_running_case() {
    std::fprintf(stderr, "hostile text fuzz stopped at %s\n", case_report(running_case()).c_str());
}
#endif

std::optional<uint64_t> number_variable(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::strtoull(text, nullptr, 10);
}

uint64_t fuzz_seed() {
    const char* text = std::getenv("ORVENA_FUZZ_SEED");
    if (text != nullptr && std::string(text) == "random")
        return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return number_variable("ORVENA_FUZZ_SEED").value_or(DEFAULT_SEED);
}

double fuzz_seconds() {
    const char* text = std::getenv("ORVENA_FUZZ_SECONDS");
    return text == nullptr || *text == '\0' ? DEFAULT_SECONDS : std::strtod(text, nullptr);
}

class HostileTextFuzz : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(report_running_case);
#endif
    }

    // Runs one entry on the case's text and checks that its answer is JSON.
    template <class Entry>
    std::optional<ov::JsonValue> answered(const char* entry, Entry call) {
        running_case().entry = entry;
        const std::string answer = call();
        ov::Expected<ov::JsonValue, ov::JsonError> json = ov::parse_json(answer);
        EXPECT_TRUE(json) << case_report(running_case()) << " gave no JSON: " << printable(answer.substr(0, 300));
        if (!json) return std::nullopt;
        return std::move(*json);
    }

    void check_outcome(const ov::JsonValue& answer) {
        const ov::JsonValue* outcome = answer.is_object() ? answer.find("outcome") : nullptr;
        EXPECT_TRUE(outcome != nullptr && outcome->is_string() && OUTCOMES.contains(outcome->as_string()))
            << case_report(running_case()) << " answered " << printable(ov::write_json(answer).substr(0, 300));
    }

    // The search box, the question box and a solve request with its figures on one case.
    void run_case(const HostileTexts& texts, uint64_t seed, uint64_t number) {
        std::seed_seq sequence{seed, seed >> 32, number, number >> 32};
        std::mt19937_64 random(sequence);
        const ov::ModelPack& model = MODEL_ENTRY.model();
        RunningCase& running = running_case();
        running = {seed, number, "search", nullptr};
        const std::string text = texts.text(random);
        const size_t limit = 1 + random() % 60;
        running.text = &text;
        answered("search", [&] { return ov::query_capabilities(model, text, limit); });
        if (std::optional<ov::JsonValue> answer =
                answered("ask", [&] { return ov::write_json(ov::ask_question(model, text)); }))
            check_outcome(*answer);
        // The question box searches the question as well, for the chosen capability's score and the
        // closest capabilities.
        answered("question search", [&] { return ov::query_capabilities(model, text, 20); });

        const std::string request = texts.solve_request(random);
        running.text = &request;
        if (std::optional<ov::JsonValue> answer = answered("solve", [&] { return ov::solve_json(model, request); }))
            check_outcome(*answer);
        if (number % FIGURES_EVERY == 0) answered("figures", [&] { return ov::figures_json(model, request); });
        running.text = nullptr;
    }
};

TEST_F(HostileTextFuzz, EveryEntrySurvivesHostileTextsUntilTheBudgetIsSpent) {
    const HostileTexts texts(MODEL_ENTRY.model());
    const uint64_t seed = fuzz_seed();
    if (const std::optional<uint64_t> only = number_variable("ORVENA_FUZZ_CASE")) {
        std::printf("[ hostile text fuzz ] seed %llu, case %llu alone\n", static_cast<unsigned long long>(seed),
                    static_cast<unsigned long long>(*only));
        run_case(texts, seed, *only);
        return;
    }
    const double seconds = fuzz_seconds();
    std::printf("[ hostile text fuzz ] seed %llu (ORVENA_FUZZ_SEED), budget %.0f s\n",
                static_cast<unsigned long long>(seed), seconds);
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    uint64_t cases = 0;
    while (std::chrono::steady_clock::now() < end && !HasFailure()) run_case(texts, seed, cases++);
    std::printf("[ hostile text fuzz ] %llu cases\n", static_cast<unsigned long long>(cases));
    EXPECT_GT(cases, 0u);
}

}  // namespace
}  // namespace aero
