// Applies one runtime operation per input line and writes one line of result, in the text
// Python prints for the same operation, so that runtime_matches_cpython.py can compare the
// two line by line.
//
// A line is an operation and its operands, separated by tabs. An operand is
//   i<decimal>  an int of any size     f<text>  a float: C hexadecimal form, inf, -inf or nan
//   q<n>/<d>    a Fraction             b0, b1   False, True
//   s<text>     a str
// The result is the repr of the value ("str" and "format" the repr of their text, which keeps
// a newline from "c" on its line), or "error <Kind>" with the error's kind.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/pyfmt/format_value.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pymath/math_module.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/numeric.h"
#include "runtime/pyoperators/power_mod.h"

namespace {

using ov::PyResult;
using ov::PyValue;

PyValue read_operand(const std::string& field) {
    const std::string body = field.substr(1);
    switch (field.front()) {
        case 'i': return ov::bigint_to_value(mpz_class(body, 10));
        case 'f': return PyValue::from_float(std::strtod(body.c_str(), nullptr));
        case 'b': return PyValue::from_bool(body == "1");
        case 'q': {
            const std::size_t slash = body.find('/');
            mpq_class q(mpz_class(body.substr(0, slash), 10), mpz_class(body.substr(slash + 1), 10));
            q.canonicalize();
            return ov::new_fraction_value(q);
        }
        default: return ov::new_str_value(body);
    }
}

template <typename T, typename Show>
std::string shown(const ov::Expected<T, ov::PyErr>& result, Show show) {
    if (!result) {
        const std::string error = ov::debug_text(result.error());  // Kind or Kind("message")
        return "error " + error.substr(0, error.find('('));
    }
    return show(*result);
}

std::string shown(const PyResult& result) { return shown(result, ov::repr_value); }

std::string shown_bool(const ov::Expected<bool, ov::PyErr>& result) {
    return shown(result, [](bool b) { return std::string(b ? "True" : "False"); });
}

using Binary = std::function<PyResult(const PyValue&, const PyValue&)>;

const std::map<std::string, Binary, std::less<>> BINARY_OPERATORS = {
    {"+", ov::binary_add}, {"-", ov::binary_sub}, {"*", ov::binary_mul},
    {"/", ov::binary_div}, {"%", ov::binary_mod}, {"**", ov::binary_pow},
};

std::string run_operation(const std::string& op, const std::vector<PyValue>& a) {
    if (const auto binary = BINARY_OPERATORS.find(op); binary != BINARY_OPERATORS.end())
        return shown(binary->second(a.at(0), a.at(1)));
    if (op == "neg") return shown(ov::unary_neg(a.at(0)));
    if (op == "<") return shown_bool(ov::less_than(a.at(0), a.at(1)));
    if (op == "<=") return shown_bool(ov::less_equal(a.at(0), a.at(1)));
    if (op == "==") return ov::values_equal(a.at(0), a.at(1)) ? "True" : "False";
    if (op == "repr") return ov::repr_value(a.at(0));
    if (op == "str") return ov::str_repr(ov::value_to_str(a.at(0)));
    if (op == "float") return shown(ov::builtin_float(a.at(0)));
    if (op == "format") return shown(ov::format_value(a.at(0), a.at(1).text()), ov::str_repr);
    if (op == "math.atan2") return shown(ov::math_atan2(a.at(0), a.at(1)));
    if (op.starts_with("math.")) return shown(ov::math_call(op.substr(5), a.at(0)));
    return "error unknown operation " + op;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string op;
        std::getline(fields, op, '\t');
        std::vector<PyValue> operands;
        for (std::string field; std::getline(fields, field, '\t');) operands.push_back(read_operand(field));
        std::cout << run_operation(op, operands) << '\n';
    }
    return 0;
}
