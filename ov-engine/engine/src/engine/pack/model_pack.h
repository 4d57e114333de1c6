#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/lib/json_value.h"
#include "engine/expr/formula_tree.h"
#include "engine/pack/native_dispatch.h"
#include "engine/units/dimension.h"

namespace ov {

// The records of a loaded model pack. Every list keeps the order of the document,
// and nothing changes after loading.

struct QuantityKind {
    std::string name;
    std::string unit;  // the default unit as written, parsed only where it is used
    Dimension dim;
    bool difference = false;  // converted without the offset of an offset unit
};

// A declared limit of an input, with the text that messages quote ("6", "0.5", "5.0").
struct InputBound {
    double value = 0.0;
    std::string text;
};

struct InputSpec {
    std::string symbol;
    std::string kind;  // a kind name, or "number" for a plain number
    std::string meaning;
    bool required = true;
    std::string type;
    std::vector<std::string> choices;
    std::optional<InputBound> min;
    std::optional<InputBound> max;
    std::optional<uint64_t> min_length;
    std::optional<uint64_t> max_length;
    std::string label;    // a short name for axes and rows ("Wing loading"); empty when not given
    std::string unit;     // the unit a vector's or a plain number's entries are written in; empty when none
    std::string entries;  // what each entry of a vector is ("stage"); empty when not said
};

struct OutputSpec {
    std::string symbol;
    std::string kind;
    std::string meaning;
    std::optional<FormulaTree> expr;
    std::string label;  // a short name for axes and rows; empty when not given
    // The unit the output's number is written in when its kind is a plain number but the value is
    // a quantity in a named unit ("kt" for V_stall_kt, "km/s" for a velocity vector); else empty.
    std::string unit;
    std::string entries;  // what each entry of a list is ("stage"); empty when not said
};

struct ConditionSpec {
    std::string text;
    FormulaTree diff;
    std::string op;
};

struct EquationSpec {
    FormulaTree lhs;
    FormulaTree rhs;
};

struct ProcedureSpec {
    std::string key;
    std::string name;
    std::string method;
    std::string primary;
    std::vector<InputSpec> inputs;
    std::vector<OutputSpec> outputs;
    std::vector<ConditionSpec> conditions;
    std::vector<EquationSpec> equations;
    std::vector<std::string> assumptions;
    std::string structured_example;
    std::string topic;
    std::vector<std::string> keywords;
    std::vector<std::string> templates;
    std::vector<std::string> questions;
    bool native = false;
};

struct SymbolDefault {
    double value = 0.0;
    std::string unit;
    std::optional<std::string> assumption;
    std::vector<std::string> unless;
};

struct RelationSymbol {
    std::string name;
    std::string kind;
    std::string role;
    std::string sign;
    std::string desc;
    std::optional<SymbolDefault> default_value;  // "default" in the document
};

// One way of solving a relation for one of its symbols.
struct RelationForm {
    std::vector<FormulaTree> variants;
    std::vector<FormulaTree> terms;
    std::vector<FormulaTree> bounded_terms;
    FormulaTree form;
    std::optional<FormulaTree> alt;
};

// The forms of a relation, by the name of the symbol they solve for.
using FormsBySymbol = std::unordered_map<std::string, std::vector<RelationForm>>;

struct RelationSpec {
    std::string key;
    std::string name;
    std::string equation;
    std::string lhs;
    std::vector<RelationSymbol> symbols;  // in the relation's "order"
    std::vector<std::string> assumptions;
    std::vector<std::string> requirements;  // "requires" in the document
    std::vector<std::string> excludes;
    bool dimensions_consistent = false;
    FormsBySymbol forms;
    std::vector<FormulaTree> residual_terms;
    std::vector<FormulaTree> residual_bounded;
    std::string family;
    std::vector<std::string> examples;
};

struct LabelEntry {
    std::string kind;
    std::string role;
};

struct ModelPack {
    std::string model;
    std::string distribution;
    std::string version;
    std::unordered_map<std::string, QuantityKind> kinds;
    std::vector<RelationSpec> relations;
    std::vector<ProcedureSpec> procedures;
    std::unordered_map<std::string, LabelEntry> labels;  // by phrase
    JsonValue terms;                                     // kept raw; null when absent
    std::vector<JsonValue> forms;                        // the documented questions, kept raw
    NativeDispatch native;                               // empty after loading; set once by the model's initialiser
};

}  // namespace ov
