// Every number of every question that answers, written another way people write it (digit
// groups with commas, blanks or underscores, or none; full-width digits; a decimal with or
// without a trailing zero, or with a decimal comma), keeps the answer, or is refused: never another solved answer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
// libstdc++'s regex, inlined at -O2, warns of its own std::function members as maybe uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>
#include <vector>

#include "engine/solve/find_procedure.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/typed_question_corpus.h"

namespace aero {
namespace {

// What a solved answer says: the capability, the output shown and its value.
struct Said {
    std::string outcome;
    std::string capability;
    std::string target;
    std::optional<double> value;
};

std::string text_at(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// The output a solved answer shows: its target, or the capability's main result without one (a
// documented question names none).
std::string shown_output(const ov::JsonValue& answer) {
    const std::string target = text_at(answer, "target");
    if (!target.empty()) return target;
    const ov::ProcedureSpec* procedure = ov::find_procedure(domain_model().procedures, text_at(answer, "capability"));
    return procedure != nullptr ? procedure->primary : std::string();
}

Said ask(const std::string& question) {
    const ov::JsonValue answer = ov::ask_question(domain_model(), question);
    Said said{text_at(answer, "outcome"), text_at(answer, "capability"), shown_output(answer), std::nullopt};
    const ov::JsonValue* solved = answer.find("answer");
    const ov::JsonValue* value = solved != nullptr ? solved->find("value") : nullptr;
    if (value != nullptr && value->is_number()) said.value = value->number_value();
    return said;
}

bool same_answer(const Said& a, const Said& b) {
    const bool same_value = a.value.has_value() == b.value.has_value() &&
                            (!a.value || std::abs(*a.value - *b.value) <= 1e-9 * std::abs(*a.value) + 1e-12);
    return a.outcome == b.outcome && a.capability == b.capability && a.target == b.target && same_value;
}

// A number standing alone: no letter, digit, "^", "_" or "." joined to it on either side ("M2",
// "m^2", "1e-5" and "x10" are left as written).
const std::regex NUMBER(R"((^|[^A-Za-z0-9_^.])(\d{1,3}(?:,\d{3})+|\d+)(\.\d+)?(?![A-Za-z0-9_^.]|,\d))");

// The question with every standing number's whole part (as written) and fraction rewritten by
// `rewrite`; nullopt when no number changes.
using NumberRewrite = std::function<std::string(const std::string& whole, const std::string& fraction)>;

std::optional<std::string> rewritten(const std::string& question, const NumberRewrite& rewrite) {
    std::string out;
    bool changed = false;
    auto at = question.cbegin();
    for (std::sregex_iterator match(question.begin(), question.end(), NUMBER), end; match != end; ++match) {
        const std::smatch& m = *match;
        out.append(at, m[2].first);
        const std::string written = m[2].str() + m[3].str();
        const std::string again = rewrite(m[2].str(), m[3].str());
        changed = changed || again != written;
        out += again;
        at = m[0].second;
    }
    out.append(at, question.cend());
    return changed ? std::optional<std::string>(out) : std::nullopt;
}

// The digits grouped by threes from the right with `separator`, from 1000 on.
std::string grouped(std::string whole, const std::string& separator) {
    std::erase(whole, ',');
    if (whole.size() < 4 || whole.front() == '0') return whole;
    std::string out;
    for (size_t k = 0; k < whole.size(); ++k) {
        if (k > 0 && (whole.size() - k) % 3 == 0) out += separator;
        out += whole[k];
    }
    return out;
}

std::string full_width(const std::string& digits) {
    std::string out;
    for (const char c : digits) {
        if (c >= '0' && c <= '9') {
            out += "\xEF\xBC";  // U+FF10 to U+FF19
            out += static_cast<char>(0x90 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

struct Spelling {
    const char* name;
    NumberRewrite rewrite;
};

const std::vector<Spelling>& spellings() {
    static const std::vector<Spelling> all = {
        {"1,000", [](const std::string& w, const std::string& f) { return grouped(w, ",") + f; }},
        {"1 000", [](const std::string& w, const std::string& f) { return grouped(w, " ") + f; }},
        {"1000", [](const std::string& w, const std::string& f) { return grouped(w, "") + f; }},
        {"1_000", [](const std::string& w, const std::string& f) { return grouped(w, "_") + f; }},
        {"full-width digits",
         [](const std::string& w, const std::string& f) { return full_width(grouped(w, ",") + f); }},
        {"1.50 / 1.5",
         [](const std::string& w, const std::string& f) {
             if (f.empty()) return w;
             return w + (f.size() > 2 && f.back() == '0' ? f.substr(0, f.size() - 1) : f + "0");
         }},
        // A decimal comma, as much of Europe writes one: one or two decimals, or any after a lone 0.
        {"1,5",
         [](const std::string& w, const std::string& f) {
             const std::string whole = grouped(w, "");
             if (f.empty() || (f.size() > 3 && whole != "0")) return w + f;
             return whole + "," + f.substr(1);
         }},
    };
    return all;
}

std::vector<std::string> answering_questions() {
    std::vector<std::string> questions;
    const ov::test::TypedCorpus corpus = ov::test::read_typed_corpus(AERO_TEST_CASES_DIR "/typed_questions.txt");
    for (const ov::test::TypedQuestion& question : corpus.questions) questions.push_back(question.text);
    for (const ov::JsonValue& form : domain_model().forms)
        if (const ov::JsonValue* q = form.find("q"); q != nullptr && q->is_string())
            questions.push_back(q->as_string());
    return questions;
}

TEST(NumberSpellings, RewriteTheWholeNumber) {
    const NumberRewrite underscore = spellings()[3].rewrite;
    EXPECT_EQ(rewritten("at 35,000 ft and 12.5 m", underscore), "at 35_000 ft and 12.5 m");
    EXPECT_EQ(rewritten("M2 at 1e-5 and m^2", underscore), std::nullopt);
    EXPECT_EQ(rewritten("at 1200 kg", spellings()[4].rewrite),
              "at \xEF\xBC\x91,\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x90 kg");
    EXPECT_EQ(rewritten("at 1.5 m", spellings()[5].rewrite), "at 1.50 m");
    EXPECT_EQ(rewritten("at 1,200.25 m and 0.0125 bar", spellings()[6].rewrite), "at 1200,25 m and 0,0125 bar");
    EXPECT_EQ(rewritten("at 1.125 m", spellings()[6].rewrite), std::nullopt);
}

TEST(NumberSpellings, AnotherSpellingNeverGivesAnotherSolvedAnswer) {
    size_t asked = 0, kept = 0;
    std::string changed;
    for (const std::string& question : answering_questions()) {
        const Said said = ask(question);
        if (said.outcome != "SOLVED") continue;
        for (const Spelling& spelling : spellings()) {
            const std::optional<std::string> again = rewritten(question, spelling.rewrite);
            if (!again) continue;
            ++asked;
            const Said other = ask(*again);
            if (same_answer(said, other)) {
                ++kept;
            } else if (other.outcome == "SOLVED") {
                changed += "  " + question + "\n    -> " + said.capability + " " + said.target + "\n  as " + *again +
                           " (" + spelling.name + ")\n    -> " + other.capability + " " + other.target + "\n";
            }
        }
    }
    std::cout << "number spellings: " << asked << " rewritten questions, " << kept << " kept ("
              << (asked == 0 ? 0.0 : 100.0 * kept / asked) << " %)\n";
    EXPECT_TRUE(changed.empty()) << "another solved answer:\n" << changed;
}

}  // namespace
}  // namespace aero
