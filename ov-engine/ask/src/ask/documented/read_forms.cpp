#include "ask/documented/read_forms.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "ask/documented/form_values.h"
#include "ask/search/model_cache.h"
#include "ask/words/framing.h"
#include "ask/words/number_list.h"
#include "ask/words/unit_run.h"
#include "base/num/integer_text.h"
#include "base/text/unicode_text.h"
#include "engine/relations/relation_symbols.h"
#include "engine/solve/answer_json.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr size_t MAX_CHECKS = 32;

// One possible reading of one input at one token; `element` is -1 unless a list element is read.
struct SlotCandidate {
    std::string name;
    size_t position;
    int64_t element;
    SlotShape shape;
};

struct AcceptedSlot {
    size_t position;
    SlotShape shape;
};
using AcceptedSlots = std::map<std::string, AcceptedSlot>;
using NameSet = std::set<std::string>;

// Digits with an optional minus sign that fit a signed or an unsigned 64-bit integer.
bool is_integer_literal(const JsonValue& number) {
    const std::string_view text = number.as_number_text();
    return text.starts_with('-') ? read_int64_text(text).has_value() : read_digits<uint64_t>(text).has_value();
}

std::optional<double> finite_number(const JsonValue& value) {
    if (!value.is_number() || !std::isfinite(value.number_value())) return std::nullopt;
    return value.number_value();
}

// The tokens of a question without its lead-in and closing marks.
std::vector<Token> trimmed_tokens(std::string_view question) {
    const std::vector<Token> tokens = tokenize(question);
    const std::span<const Token> trimmed = trim_lead_in(tokens);
    return {trimmed.begin(), trimmed.end()};
}

bool skipped_as_exponent(const std::vector<Token>& tokens, size_t k) { return k >= 1 && tokens[k - 1].text == "^"; }

// The relation whose key the entry names, with the model's kinds of its symbols.
class RelationContext {
public:
    RelationContext(const ModelPack& model, const std::string& key)
        : model_(model), relation_(find_relation(model.relations, key)) {}

    bool active() const { return relation_ != nullptr; }

    const QuantityKind* kind_of(const std::string& symbol) const {
        const RelationSymbol* entry = find_relation_symbol(relation_->symbols, symbol);
        if (entry == nullptr) return nullptr;
        const auto kind = model_.kinds.find(entry->kind);
        return kind == model_.kinds.end() ? nullptr : &kind->second;
    }

    // The SI value of a number written in a text with its unit, as {"si": value}.
    std::optional<JsonValue> si_of_text(const std::string& symbol, const std::string& text) const {
        const QuantityKind* kind = kind_of(symbol);
        const std::vector<Token> tokens = tokenize(text);
        if (kind == nullptr || tokens.empty() || tokens.front().kind != TokenKind::Number) return std::nullopt;
        double si = tokens.front().value;
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, 0))
            si = si * unit->unit.factor + (kind->difference ? 0.0 : unit->unit.offset);
        return JsonValue::object({{"si", JsonValue::number(si)}});
    }

private:
    const ModelPack& model_;
    const RelationSpec* relation_ = nullptr;
};

class FormReader {
public:
    FormReader(const JsonValue& inputs, const std::vector<Token>& tokens, const RelationContext& relation)
        : inputs_(inputs), tokens_(tokens), relation_(relation), unit_after_(units_after_numbers(tokens, false)) {}

    std::vector<SlotCandidate> candidates() const {
        std::vector<SlotCandidate> found;
        for (size_t i = 0; i < tokens_.size(); ++i) {
            const TokenKind kind = tokens_[i].kind;
            if (skipped_as_exponent(tokens_, i) || (kind != TokenKind::Number && kind != TokenKind::Group)) continue;
            for (const auto& [name, value] : inputs_.members()) {
                if (relation_.active())
                    relation_candidates(i, name, value, found);
                else if (kind == TokenKind::Number)
                    number_candidates(i, name, value, found);
                else
                    group_candidates(i, name, value, found);
            }
        }
        return found;
    }

    AcceptedSlots accept(const std::vector<SlotCandidate>& candidates) const {
        AcceptedSlots accepted;
        for (const SlotCandidate& c : candidates) {
            const auto same_place = std::ranges::count_if(candidates, [&](const SlotCandidate& d) {
                return d.position == c.position && (d.element == c.element || d.element == -1 || c.element == -1);
            });
            const auto same_name =
                std::ranges::count_if(candidates, [&](const SlotCandidate& d) { return d.name == c.name; });
            if (same_place == 1 && same_name == 1 && !value_token_repeated(c.position))
                accepted.emplace(c.name, AcceptedSlot{c.position, c.shape});
        }
        return accepted;
    }

    // The accepted slots that some check confirmed and none contradicted.
    AcceptedSlots keep_confirmed_slots(const AcceptedSlots& accepted, const JsonValue& checks,
                                       const std::string& key) const {
        NameSet confirmed;
        NameSet contradicted;
        const size_t count = std::min(checks.items().size(), MAX_CHECKS);
        for (size_t k = 0; k < count; ++k) {
            const JsonValue& check = checks.items()[k];
            const JsonValue* q = check.find("q");
            const JsonValue* check_inputs = check.find("inputs");
            if (q == nullptr || !q->is_string() || check_inputs == nullptr || !check_inputs->is_object()) continue;
            std::vector<Token> ck = trimmed_tokens(q->as_string());
            if (ck.size() != tokens_.size()) continue;
            const std::vector<size_t> differing = differing_positions(tokens_, ck);
            if (differing.size() != 1) continue;

            std::vector<std::pair<std::string, AcceptedSlot>> at_position;
            for (const auto& entry : accepted)
                if (entry.second.position == differing.front()) at_position.push_back(entry);
            if (at_position.empty()) continue;

            const NameSet changed = changed_inputs(*check_inputs);
            const bool verified = at_position.size() == changed.size() &&
                                  verify_slots(at_position, changed, std::move(ck), *check_inputs, key);
            for (const auto& entry : at_position) (verified ? confirmed : contradicted).insert(entry.first);
        }
        AcceptedSlots kept;
        for (const auto& entry : accepted)
            if (confirmed.contains(entry.first) && !contradicted.contains(entry.first)) kept.insert(entry);
        return kept;
    }

private:
    void number_candidates(size_t i, const std::string& name, const JsonValue& value,
                           std::vector<SlotCandidate>& found) const {
        const double v = tokens_[i].value;
        if (const std::optional<double> x = finite_number(value)) {
            if (numbers_close(*x, v)) {
                found.push_back({name, i, -1, BareNumber{is_integer_literal(value)}});
            } else if (i + 1 < tokens_.size() && tokens_[i + 1].text == "%" && numbers_close(*x, v / 100)) {
                found.push_back({name, i, -1, Percent{}});
            } else if (const std::optional<UnitRun>& unit = unit_after_[i];
                       unit && numbers_close(*x, v * unit->unit.factor + unit->unit.offset)) {
                found.push_back({name, i, -1, NumberInUnit{unit->text}});
            }
        } else if (value.is_string()) {
            if (std::optional<std::string> unit = unit_written_with(value.as_string(), i))
                found.push_back({name, i, -1, NumberWithUnitText{std::move(*unit), false}});
        }
    }

    // The unit of a documented text such as "100 kN" when the question writes the same
    // number followed by the same unit text at token i.
    std::optional<std::string> unit_written_with(const std::string& text, size_t i) const {
        const std::vector<Token> written = tokenize(text);
        if (written.empty() || written.front().kind != TokenKind::Number ||
            !numbers_close(written.front().value, tokens_[i].value))
            return std::nullopt;
        const std::string_view trimmed = trim_white_space(text);
        const size_t cut = written.front().text.size();
        if (trimmed.size() < cut || (cut < trimmed.size() && !is_utf8_lead(trimmed[cut]))) return std::nullopt;
        const std::string rest(trim_white_space(trimmed.substr(cut)));
        const std::optional<UnitRun>& unit = unit_after_[i];
        if (rest.empty() || !unit || unit->text != rest) return std::nullopt;
        return rest;
    }

    void group_candidates(size_t i, const std::string& name, const JsonValue& value,
                          std::vector<SlotCandidate>& found) const {
        const std::optional<JsonValue> list = parse_number_list(tokens_[i].text);
        if (!list) return;
        if (value.is_string()) {
            const std::string trimmed(trim_white_space(value.as_string()));
            const bool bracketed = !trimmed.empty() && trimmed.front() == '[';
            const std::optional<JsonValue> documented = parse_number_list(bracketed ? trimmed : in_brackets(trimmed));
            if (documented && number_lists_equal(*list, *documented))
                found.push_back({name, i, -1, NumberListText{bracketed}});
        } else if (value.is_array()) {
            if (number_lists_equal(*list, value)) found.push_back({name, i, -1, NumberList{}});
        } else if (const std::optional<double> x = finite_number(value)) {
            for (size_t j = 0; j < list->items().size(); ++j) {
                const JsonValue& item = list->items()[j];
                if (item.is_number() && numbers_close(item.number_value(), *x))
                    found.push_back({name, i, static_cast<int64_t>(j), ListElement{j, is_integer_literal(value)}});
            }
        }
    }

    // A relation symbol's SI value written in any unit of its dimension, or with its sign flipped.
    void relation_candidates(size_t i, const std::string& name, const JsonValue& value,
                             std::vector<SlotCandidate>& found) const {
        const QuantityKind* kind = relation_.kind_of(name);
        const JsonValue* si = si_member(value);
        if (tokens_[i].kind != TokenKind::Number || kind == nullptr || si == nullptr) return;
        double w = tokens_[i].value;
        std::string unit_text;
        const std::optional<UnitRun>& unit = unit_after_[i];
        if (unit && unit->unit.dim == kind->dim) {
            w = w * unit->unit.factor + (kind->difference ? 0.0 : unit->unit.offset);
            unit_text = unit->text;
        } else if (!is_dimensionless(kind->dim)) {
            return;
        }
        const bool as_written = numbers_close(w, si->number_value());
        if (as_written || numbers_close(-w, si->number_value()))
            found.push_back({name, i, -1, NumberWithUnitText{unit_text, !as_written}});
    }

    bool value_token_repeated(size_t position) const {
        const Token& value = tokens_[position];
        for (size_t k = 0; k < tokens_.size(); ++k) {
            if (k == position || skipped_as_exponent(tokens_, k)) continue;
            if (tokens_[k].kind == value.kind && tokens_[k].lower == value.lower) return true;
        }
        return false;
    }

    static std::vector<size_t> differing_positions(const std::vector<Token>& a, const std::vector<Token>& b) {
        std::vector<size_t> positions;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k].text != b[k].text) positions.push_back(k);
        return positions;
    }

    NameSet changed_inputs(const JsonValue& check_inputs) const {
        NameSet changed;
        for (const auto& [name, value] : inputs_.members()) {
            const JsonValue* checked = check_inputs.find(name);
            if (checked == nullptr || !form_values_equal(value, *checked, relation_.active())) changed.insert(name);
        }
        for (const auto& entry : check_inputs.members())
            if (inputs_.find(entry.first) == nullptr) changed.insert(entry.first);
        return changed;
    }

    // Whether the check's question, read through each slot alone, gives the check's value.
    bool verify_slots(const std::vector<std::pair<std::string, AcceptedSlot>>& slots, const NameSet& changed,
                      std::vector<Token> ck, const JsonValue& check_inputs, const std::string& key) const {
        const size_t n = ck.size();
        FormPattern one_slot{std::move(ck), std::vector<uint8_t>(n, 0), Outcome::Solved, key, {}, std::nullopt, {}};
        for (const auto& [name, slot] : slots) {
            const JsonValue* documented = check_inputs.find(name);
            if (!changed.contains(name) || documented == nullptr) return false;
            one_slot.slots = {FormSlot{name, SlotRead{slot.shape, slot.position}}};
            const std::optional<std::vector<FormValue>> read = match_form(one_slot, one_slot.tokens);
            if (!read) return false;
            std::optional<JsonValue> value = form_value_to_json(read->front().value);
            if (relation_.active())
                value = value->is_string() ? relation_.si_of_text(name, value->as_string()) : std::nullopt;
            if (!value || !form_values_equal(*value, *documented, relation_.active())) return false;
        }
        return true;
    }

    const JsonValue& inputs_;
    const std::vector<Token>& tokens_;
    const RelationContext& relation_;
    // The unit after each number token, read once: every input is compared with every number.
    std::vector<std::optional<UnitRun>> unit_after_;
};

// Marks the tokens of the unit written after a slot's value, which an asked question must repeat.
void flag_unit_tokens(FormPattern& pattern, const SlotRead& read) {
    const auto* with_text = std::get_if<NumberWithUnitText>(&read.shape);
    const auto* in_unit = std::get_if<NumberInUnit>(&read.shape);
    const bool has_unit =
        (with_text != nullptr && !with_text->unit.empty()) || (in_unit != nullptr && !in_unit->unit.empty());
    if (!has_unit) return;
    const std::optional<UnitRun> unit = read_unit_after_number(pattern.tokens, read.position);
    if (!unit) return;
    for (size_t k = read.position + 1; k <= read.position + unit->count && k < pattern.unit_flags.size(); ++k)
        pattern.unit_flags[k] = 1;
}

// The key of the procedure whose documented questions include the question, or empty.
std::string procedure_listing(const ModelPack& model, const std::string& question) {
    for (const ProcedureSpec& procedure : model.procedures)
        if (listed(procedure.questions, question)) return procedure.key;
    return {};
}

}  // namespace

std::optional<FormPattern> read_forms(const JsonValue& entry, const ModelPack& model) {
    const JsonValue* question = entry.find("q");
    if (question == nullptr || !question->is_string()) return std::nullopt;
    FormPattern pattern;
    pattern.tokens = trimmed_tokens(question->as_string());
    pattern.unit_flags.assign(pattern.tokens.size(), 0);
    pattern.outcome = outcome_from_text(entry.string_member("outcome")).value_or(Outcome::UnrecognizedFormat);
    if (pattern.outcome != Outcome::Solved) {
        pattern.listed_by = procedure_listing(model, question->as_string());
        return pattern;
    }

    pattern.key = entry.string_member("key");
    const JsonValue* inputs = entry.find("inputs");
    if (pattern.key.empty() || inputs == nullptr || !inputs->is_object()) return std::nullopt;

    const RelationContext relation(model, pattern.key);
    const FormReader reader(*inputs, pattern.tokens, relation);
    AcceptedSlots accepted = reader.accept(reader.candidates());
    if (const JsonValue* checks = entry.find("checks"); checks != nullptr && checks->is_array())
        accepted = reader.keep_confirmed_slots(accepted, *checks, pattern.key);

    for (const auto& [name, value] : inputs->members()) {
        if (const auto slot = accepted.find(name); slot != accepted.end()) {
            const SlotRead read{slot->second.shape, slot->second.position};
            flag_unit_tokens(pattern, read);
            pattern.slots.push_back({name, read});
        } else if (!relation.active()) {
            pattern.slots.push_back({name, SlotFixed{value}});
        } else if (const JsonValue* si = si_member(value)) {
            pattern.slots.push_back({name, SlotFixed{*si}});
        } else {
            return std::nullopt;
        }
    }
    if (const JsonValue* target = entry.find("target"); target != nullptr && target->is_string())
        pattern.target = target->as_string();
    return pattern;
}

DocumentedForms build_documented_forms(const ModelPack& model) {
    DocumentedForms forms;
    for (const JsonValue& entry : model.forms)
        if (std::optional<FormPattern> pattern = read_forms(entry, model))
            forms.patterns.push_back(std::move(*pattern));
    return forms;
}

std::shared_ptr<const DocumentedForms> documented_forms(const ModelPack& model, std::optional<uint64_t> fingerprint) {
    return cached_for_model(model, fingerprint, build_documented_forms);
}

}  // namespace ov
