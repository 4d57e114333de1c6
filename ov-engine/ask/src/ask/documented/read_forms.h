#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ask/search/token.h"
#include "base/lib/input_value.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/solve_result.h"

namespace ov {

// How a documented value is written in its question, and so how an asked value is read.
struct BareNumber {
    bool integer;
};
struct Percent {};
struct NumberWithUnitText {
    std::string unit;
    bool negated;
};
struct NumberInUnit {
    std::string unit;
};
struct ListElement {
    size_t index;
    bool integer;
};
struct NumberList {};
struct NumberListText {
    bool bracketed;
};
using SlotShape =
    std::variant<BareNumber, Percent, NumberWithUnitText, NumberInUnit, ListElement, NumberList, NumberListText>;

// The value is read from the asked token at `position`.
struct SlotRead {
    SlotShape shape;
    size_t position;
};
// The value could not be located in the question: it is always the documented one.
struct SlotFixed {
    JsonValue value;
};
using SlotSource = std::variant<SlotRead, SlotFixed>;

struct FormSlot {
    std::string name;
    SlotSource source;
};

// A documented question made matchable: its words are fixed, its slots read values.
struct FormPattern {
    std::vector<Token> tokens;
    std::vector<uint8_t> unit_flags;  // 1 where a unit written after a value must be repeated exactly
    Outcome outcome = Outcome::UnrecognizedFormat;
    std::string key;  // empty unless the outcome is Solved
    std::vector<FormSlot> slots;
    std::optional<std::string> target;
    std::string listed_by;  // for an unsolved question, the procedure that lists it among its questions
};

// One value read by a pattern from an asked question.
struct FormValue {
    std::string name;
    InputValue value;
};

// The values a documented question's pattern reads from an asked question's tokens
// (cut by trim_lead_in like the pattern's), one per slot; none when it is another question.
std::optional<std::vector<FormValue>> match_form(const FormPattern& pattern, std::span<const Token> tokens);

// Symbol-like words ("W", "T0", "CD0", "AR"), repeated exactly where the question's case tells; ordinary
// words, capitalised or not, match in any case, so a question may begin in lower case.
bool is_case_sensitive_word(const Token& token);

// The text without any of its white-space characters.
std::string strip_whitespace(std::string_view text);

// One documented question of the model ("forms" entry) made into a pattern: the positions and shapes of its values are
// learned from its documented inputs and confirmed by its checks. None when the entry cannot serve as a pattern.
std::optional<FormPattern> read_forms(const JsonValue& entry, const ModelPack& model);

// What matching a question against the model's documented questions needs: each documented
// question made into a pattern.
struct DocumentedForms {
    std::vector<FormPattern> patterns;  // in model order
};

DocumentedForms build_documented_forms(const ModelPack& model);

// The documented forms of this model, built once and then shared from a process-wide cache, as
// the search index is; `fingerprint` is the model's (model_fingerprint) where the caller holds it.
std::shared_ptr<const DocumentedForms> documented_forms(const ModelPack& model,
                                                        std::optional<uint64_t> fingerprint = {});

}  // namespace ov
