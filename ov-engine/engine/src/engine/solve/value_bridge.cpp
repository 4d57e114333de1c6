#include "engine/solve/value_bridge.h"

#include "runtime/py/limits.h"
#include "runtime/py/sym_interface.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pympf/mpf.h"

namespace ov {
namespace {

JsonValue float_json(double x) { return JsonValue::number(x == 0.0 ? 0.0 : x); }

JsonValue bigint_json(const mpz_class& n) {
    Expected<std::string, PyErr> digits = int_to_decimal_limited(n);
    if (!digits) return JsonValue();
    return JsonValue::number_text(std::move(*digits));
}

JsonValue expr_json(const Expr& e) {
    const std::optional<double> x = expr_to_f64(e, [](const std::string&) { return std::optional<double>(); });
    if (x && expr_free_symbols(e).empty()) return float_json(*x);
    return JsonValue::string(expr_to_string(e));
}

// Converts containers item by item; nesting past the depth bound (only a container that
// holds itself gets there) is written as null instead of exhausting the stack.
class JsonWriter {
public:
    JsonValue convert(const PyValue& v) {
        switch (v.tag()) {
            case PyTag::None: return JsonValue();
            case PyTag::Bool: return JsonValue::boolean(v.as_bool());
            case PyTag::Int: return JsonValue::integer(v.as_int());
            case PyTag::BigInt: return bigint_json(v.bigint());
            case PyTag::Float: return float_json(v.as_float());
            case PyTag::Complex:
                return JsonValue::object(
                    {{"re", float_json(v.as_complex().re)}, {"im", float_json(v.as_complex().im)}});
            case PyTag::Fraction: return float_json(nearest_double(v.fraction()));
            case PyTag::Str: return JsonValue::string(v.text());
            case PyTag::List: {
                ListBox& list = v.box_as<ListBox>();
                const ReadMark mark(list.guard);
                return nested([&] { return array(list.items); });
            }
            case PyTag::Tuple: return nested([&] { return array(v.box_as<TupleBox>().items); });
            case PyTag::Set: {
                SetBox& set = v.box_as<SetBox>();
                const ReadMark mark(set.guard);
                return nested([&] { return array(set.items); });
            }
            case PyTag::Dict: {
                DictBox& dict = v.box_as<DictBox>();
                const ReadMark mark(dict.guard);
                return nested([&] { return object(dict.pairs); });
            }
            case PyTag::Function:
            case PyTag::Pattern:
            case PyTag::Match: return JsonValue();
            case PyTag::Expr: return expr_json(value_expr(v));
            case PyTag::Poly: return JsonValue::string(expr_to_string(poly_to_expr(value_poly(v))));
            case PyTag::Mpf: return float_json(mpf_to_f64(value_mpf(v)));
        }
        return JsonValue();
    }

private:
    template <class Build>
    JsonValue nested(Build build) {
        if (depth_ >= MAX_NESTING_DEPTH) return JsonValue();
        ++depth_;
        JsonValue out = build();
        --depth_;
        return out;
    }

    JsonValue array(const std::vector<PyValue>& items) {
        JsonValue out = JsonValue::array();
        for (const PyValue& item : items) out.push_back(convert(item));
        return out;
    }

    // Keys are written as their str text; a later key with the same text replaces the
    // value in the earlier key's position.
    JsonValue object(const std::vector<PyPair>& pairs) {
        JsonValue out = JsonValue::object();
        for (const auto& [key, value] : pairs) {
            std::string name = value_to_str(key);
            JsonValue converted = convert(value);
            JsonMember* existing = find_member(out, name);
            if (existing)
                existing->second = std::move(converted);
            else
                out.add_member(std::move(name), std::move(converted));
        }
        return out;
    }

    static JsonMember* find_member(JsonValue& object, const std::string& name) {
        for (JsonMember& member : object.members())
            if (member.first == name) return &member;
        return nullptr;
    }

    unsigned depth_ = 0;
};

struct InputToValue {
    PyValue operator()(double x) const { return PyValue::from_float(x); }
    PyValue operator()(std::int64_t n) const { return PyValue::from_int(n); }
    PyValue operator()(const std::string& text) const { return new_str_value(text); }
    PyValue operator()(bool b) const { return PyValue::from_bool(b); }
    PyValue operator()(const std::vector<double>& xs) const { return new_float_list(xs); }
    PyValue operator()(const InputMatrix& rows) const {
        std::vector<PyValue> lists;
        lists.reserve(rows.size());
        for (const std::vector<double>& row : rows) lists.push_back(new_float_list(row));
        return new_list_value(std::move(lists));
    }
    PyValue operator()(const std::vector<InputEdge>& edges) const {
        std::vector<PyValue> tuples;
        tuples.reserve(edges.size());
        for (const InputEdge& edge : edges) {
            std::vector<PyValue> parts{new_str_value(edge.from), new_str_value(edge.to)};
            if (edge.weight) parts.push_back(PyValue::from_float(*edge.weight));
            tuples.push_back(new_tuple_value(std::move(parts)));
        }
        return new_list_value(std::move(tuples));
    }
};

}  // namespace

PyValue value_from_input(const TypedInput& input) { return std::visit(InputToValue{}, input); }

JsonValue value_to_json(const PyValue& value) { return JsonWriter().convert(value); }

}  // namespace ov
