#include "figures_test/figure_kinds_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/pack/load_pack.h"
#include "figures/context/boolean_text.h"

namespace ov::test {
namespace {

constexpr const char* FIGURE_KINDS_PACK = R"pack({
  "kinds": {},
  "relations": [],
  "procedures": [
    {"key": "logic_rows", "name": "Row number", "method": "v = 1.5 row", "primary": "v", "native": true,
     "inputs": [{"symbol": "s", "kind": "number", "meaning": "truth values", "type": "text"}],
     "outputs": [{"symbol": "v", "kind": "number", "meaning": "the weighted row (of the table)"}]},
    {"key": "logic_formula", "name": "Formula holds", "method": "f", "primary": "holds", "native": true,
     "inputs": [{"symbol": "f", "kind": "number", "meaning": "formula", "type": "text"},
                {"symbol": "g", "kind": "number", "meaning": "a formula it ignores", "type": "text", "required": false}],
     "outputs": [{"symbol": "holds", "kind": "number", "meaning": "Whether it holds"},
                 {"symbol": "witness", "kind": "number", "meaning": "a satisfying assignment"}]},
    {"key": "genes", "name": "Dominance score", "method": "score", "primary": "score", "native": true,
     "inputs": [{"symbol": "p1", "kind": "number", "meaning": "first parent", "type": "text"},
                {"symbol": "p2", "kind": "number", "meaning": "second parent", "type": "text"}],
     "outputs": [{"symbol": "score", "kind": "number", "meaning": "the dominance score (points)"}]},
    {"key": "network", "name": "Graph", "method": "degrees", "primary": "best_node", "native": true,
     "inputs": [{"symbol": "edges", "kind": "number", "meaning": "links", "type": "edges"},
                {"symbol": "start", "kind": "number", "meaning": "start node", "type": "text", "required": false},
                {"symbol": "coords", "kind": "number", "meaning": "positions", "type": "matrix", "required": false},
                {"symbol": "hops", "kind": "number", "meaning": "hops", "required": false}],
     "outputs": [{"symbol": "best_node", "kind": "number", "meaning": "the best connected node"},
                 {"symbol": "degree", "kind": "number", "meaning": "the degree of each node"}]},
    {"key": "roots", "name": "Roots", "method": "z = 1 + ci", "primary": "z", "native": true,
     "inputs": [{"symbol": "c", "kind": "number", "meaning": "coupling"}],
     "outputs": [{"symbol": "z", "kind": "number", "meaning": "the root"},
                 {"symbol": "rho", "kind": "number", "meaning": "the spectral radius"}]},
    {"key": "matrix", "name": "Matrix", "method": "m", "primary": "m", "native": true,
     "inputs": [{"symbol": "x", "kind": "number", "meaning": "scale"}],
     "outputs": [{"symbol": "m", "kind": "number", "meaning": ""}]},
    {"key": "cipher", "name": "Shift cipher", "method": "shift letters", "primary": "out", "native": true,
     "inputs": [{"symbol": "text", "kind": "number", "meaning": "plain text", "type": "text"},
                {"symbol": "shift", "kind": "number", "meaning": "shift", "type": "integer"}],
     "outputs": [{"symbol": "out", "kind": "number", "meaning": "the cipher text"}]},
    {"key": "prefix", "name": "Letter sum", "method": "sum of letters", "primary": "sum", "native": true,
     "inputs": [{"symbol": "word", "kind": "number", "meaning": "word", "type": "text"},
                {"symbol": "other", "kind": "number", "meaning": "other word", "type": "text", "required": false}],
     "outputs": [{"symbol": "sum", "kind": "number", "meaning": "the letter sum (points)"}]},
    {"key": "regime", "name": "Regime", "method": "level = x y", "primary": "level", "native": true,
     "inputs": [{"symbol": "x", "kind": "number", "meaning": "speed"},
                {"symbol": "y", "kind": "number", "meaning": "load"}],
     "outputs": [{"symbol": "level", "kind": "number", "meaning": "the level"},
                 {"symbol": "regime", "kind": "number", "meaning": "the flow regime"}]}
  ]
})pack";

template <typename T>
const T* input_of(const TypedInputs& inputs, const char* name) {
    const auto found = inputs.find(name);
    return found != inputs.end() ? std::get_if<T>(&found->second) : nullptr;
}

double number_of(const TypedInputs& inputs, const char* name) {
    if (const double* x = input_of<double>(inputs, name)) return *x;
    return NAN;
}

// Evaluates a formula whose variables count as true: ! before & before ^ before |, with words too.
class TruthReader {
public:
    explicit TruthReader(std::string_view text) : text_(text) {}

    std::optional<bool> read() {
        const std::optional<bool> value = either();
        skip_space();
        return at_ == text_.size() ? value : std::nullopt;
    }

private:
    void skip_space() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool take(std::string_view sign, std::string_view word) {
        skip_space();
        if (text_.substr(at_).starts_with(sign)) {
            at_ += sign.size();
            return true;
        }
        if (!word.empty() && text_.substr(at_).starts_with(word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }
    std::optional<bool> either() {
        std::optional<bool> value = exclusive();
        while (value && take("|", "or ")) {
            const std::optional<bool> right = exclusive();
            value = right ? std::optional(*value || *right) : std::nullopt;
        }
        return value;
    }
    std::optional<bool> exclusive() {
        std::optional<bool> value = both();
        while (value && take("^", "xor ")) {
            const std::optional<bool> right = both();
            value = right ? std::optional(*value != *right) : std::nullopt;
        }
        return value;
    }
    std::optional<bool> both() {
        std::optional<bool> value = single();
        while (value && take("&", "and ")) {
            const std::optional<bool> right = single();
            value = right ? std::optional(*value && *right) : std::nullopt;
        }
        return value;
    }
    std::optional<bool> single() {
        if (take("!", "not ")) {
            const std::optional<bool> value = single();
            return value ? std::optional(!*value) : std::nullopt;
        }
        if (take("(", "")) {
            const std::optional<bool> value = either();
            return value && take(")", "") ? value : std::nullopt;
        }
        skip_space();
        const size_t start = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        if (word.empty()) return std::nullopt;
        return !(word == "0" || word == "false");
    }

    std::string_view text_;
    size_t at_ = 0;
};

NativeOutcome logic_rows(const TypedInputs& inputs) {
    const std::string* text = input_of<std::string>(inputs, "s");
    const auto list = text != nullptr ? parse_assignments(*text) : std::nullopt;
    if (!list) return NativeInvalid{"s must list truth values"};
    double row = 0;
    for (const Assignment& a : *list) {
        const char first = static_cast<char>(std::tolower(static_cast<unsigned char>((*text)[a.value_start])));
        row = 2 * row + (first == '1' || first == 't' ? 1 : 0);
    }
    return NativeOk{{{"v", JsonValue::number(1.5 * row)}}, 0.0};
}

NativeOutcome logic_formula(const TypedInputs& inputs) {
    const std::string* f = input_of<std::string>(inputs, "f");
    const std::optional<bool> holds = f != nullptr ? TruthReader(*f).read() : std::nullopt;
    if (!holds) return NativeInvalid{"f does not read"};
    JsonValue witness = JsonValue::object({{"a", JsonValue::boolean(true)}, {"b", JsonValue::number(0.0)}});
    return NativeOk{{{"holds", JsonValue::boolean(*holds)}, {"witness", std::move(witness)}}, 0.0};
}

double upper_letters(const std::string* text) {
    double count = 0;
    if (text != nullptr) {
        for (const char c : *text) count += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    return count;
}

NativeOutcome genes(const TypedInputs& inputs) {
    const double score =
        upper_letters(input_of<std::string>(inputs, "p1")) + 2 * upper_letters(input_of<std::string>(inputs, "p2"));
    return NativeOk{{{"score", JsonValue::number(score)}}, 0.0};
}

NativeOutcome network(const TypedInputs& inputs) {
    const auto* edges = input_of<std::vector<InputEdge>>(inputs, "edges");
    if (edges == nullptr || edges->empty()) return NativeInvalid{"edges must not be empty"};
    std::vector<std::string> nodes;
    std::vector<double> degrees;
    for (const InputEdge& edge : *edges) {
        for (const std::string& node : {edge.from, edge.to}) {
            const auto found = std::find(nodes.begin(), nodes.end(), node);
            if (found == nodes.end()) {
                nodes.push_back(node);
                degrees.push_back(1);
            } else {
                degrees[static_cast<size_t>(found - nodes.begin())] += 1;
            }
        }
    }
    JsonValue listed = JsonValue::array();
    for (const double degree : degrees) listed.push_back(JsonValue::number(degree));
    const std::string best = nodes.size() > 1 ? nodes[1] : nodes[0];
    return NativeOk{{{"best_node", JsonValue::string(best)}, {"degree", std::move(listed)}}, 0.0};
}

NativeOutcome roots(const TypedInputs& inputs) {
    const double c = number_of(inputs, "c");
    JsonValue z = JsonValue::object({{"re", JsonValue::number(1.0)}, {"im", JsonValue::number(c)}});
    return NativeOk{{{"z", std::move(z)}, {"rho", JsonValue::number(std::hypot(1.0, c))}}, 0.0};
}

NativeOutcome matrix(const TypedInputs& inputs) {
    const double x = number_of(inputs, "x");
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < 3; ++i) {
        JsonValue row = JsonValue::array();
        for (int j = 0; j < 4; ++j) row.push_back(JsonValue::number(x * (i - j)));
        rows.push_back(std::move(row));
    }
    return NativeOk{{{"m", std::move(rows)}}, 0.0};
}

NativeOutcome cipher(const TypedInputs& inputs) {
    const std::string* text = input_of<std::string>(inputs, "text");
    const int64_t* shift = input_of<int64_t>(inputs, "shift");
    if (text == nullptr || shift == nullptr) return NativeInvalid{"text and shift are needed"};
    std::string out = *text;
    for (char& c : out) {
        const char base = std::islower(static_cast<unsigned char>(c)) ? 'a' : 'A';
        if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
            c = static_cast<char>(base + ((c - base + *shift) % 26 + 26) % 26);
        }
    }
    return NativeOk{{{"out", JsonValue::string(out)}}, 0.0};
}

double letter_sum(const std::string* text) {
    double sum = 0;
    if (text != nullptr) {
        for (const char c : *text)
            sum +=
                std::isalpha(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 1 : 0;
    }
    return sum;
}

NativeOutcome prefix(const TypedInputs& inputs) {
    const double sum =
        10 * letter_sum(input_of<std::string>(inputs, "word")) + letter_sum(input_of<std::string>(inputs, "other"));
    return NativeOk{{{"sum", JsonValue::number(sum)}}, 0.0};
}

NativeOutcome regime(const TypedInputs& inputs) {
    const double level = number_of(inputs, "x") * number_of(inputs, "y");
    return NativeOk{{{"level", JsonValue::number(level)}, {"regime", JsonValue::string(level < 50 ? "calm" : "rough")}},
                    0.0};
}

NativeOutcome dispatch(std::string_view key, const TypedInputs& inputs) {
    if (key == "logic_rows") return logic_rows(inputs);
    if (key == "logic_formula") return logic_formula(inputs);
    if (key == "genes") return genes(inputs);
    if (key == "network") return network(inputs);
    if (key == "roots") return roots(inputs);
    if (key == "matrix") return matrix(inputs);
    if (key == "cipher") return cipher(inputs);
    if (key == "prefix") return prefix(inputs);
    if (key == "regime") return regime(inputs);
    return NativeNotHandled{};
}

}  // namespace

ModelPack figure_kinds_pack() {
    Expected<ModelPack, std::string> pack = load_pack(FIGURE_KINDS_PACK);
    if (!pack) {
        ADD_FAILURE() << pack.error();
        return {};
    }
    pack->native = dispatch;
    return std::move(*pack);
}

std::vector<FigureKindRequest> figure_kind_requests() {
    return {
        {"truth table", R"({"key":"logic_rows","inputs":{"s":"p=1, q=0"}})"},
        {"formula table", R"({"key":"logic_formula","inputs":{"f":"a & b","g":"b | !c"}})"},
        {"genotypes", R"({"key":"genes","inputs":{"p1":"AaBb","p2":"AABb"}})"},
        {"network", R"({"key":"network","inputs":{"edges":"A-B 2, B-C 1, C-A 1.5","start":"A"}})"},
        {"root locus", R"({"key":"roots","inputs":{"c":2}})"},
        {"matrix cells", R"({"key":"matrix","inputs":{"x":2}})"},
        {"letter shifts", R"({"key":"cipher","inputs":{"text":"Hello","shift":3}})"},
        {"prefix plot", R"({"key":"prefix","inputs":{"word":"orbit"}})"},
        {"prefix grid", R"({"key":"prefix","inputs":{"word":"orbit","other":"apogee"}})"},
        {"input grid", R"({"key":"regime","inputs":{"x":5,"y":9}})"},
    };
}

std::vector<std::string> hostile_texts() {
    return {
        std::string("a\x01<b>&\"c\x1b\x7f") + "]]>",
        std::string(10'000, 'x'),
        "\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u202e evil",
        std::string("\xff\xfe bad bytes \xc3"),
    };
}

}  // namespace ov::test
