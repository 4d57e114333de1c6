#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/lib/expected.h"

namespace ov {

// The functions a formula may call. The two LambertW branches are distinct functions:
// the branch is fixed when the tree is built.
enum class FormulaFn {
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Exp,
    Expm1,
    Log,
    Log1p,
    Abs,
    Sinh,
    Cosh,
    Tanh,
    LambertW0,
    LambertWm1,
};

// The name a formula uses for the function ("LambertW" for both branches).
std::string_view formula_fn_name(FormulaFn function);

// An expression tree of a model pack's formula; each node owns its children.
// Trees are immutable once built and may be read by any number of threads.
struct FormulaTree {
    struct Real {
        double value;
    };
    // The number p / q, kept apart so that a cube root (1/3) can be recognised.
    struct Ratio {
        double p;
        double q;
    };
    struct ComplexConst {
        double re;
        double im;
    };
    struct Var {
        std::string name;
    };
    struct Sum {
        std::vector<FormulaTree> terms;
    };
    struct Product {
        std::vector<FormulaTree> factors;
    };
    // Exactly two operands: the base, then the exponent.
    struct Power {
        std::vector<FormulaTree> operands;
    };
    struct Call {
        FormulaFn function;
        std::vector<FormulaTree> args;
    };

    std::variant<Real, Ratio, ComplexConst, Var, Sum, Product, Power, Call> node;

    static FormulaTree power(FormulaTree base, FormulaTree exponent);
};

inline const FormulaTree& power_base(const FormulaTree::Power& power) { return power.operands[0]; }
inline const FormulaTree& power_exponent(const FormulaTree::Power& power) { return power.operands[1]; }

struct ComplexValue {
    double re = 0.0;
    double im = 0.0;
    friend bool operator==(const ComplexValue&, const ComplexValue&) = default;
};

// Symbol values in SI units, by exact name; built and owned by the caller.
using SymbolValues = std::unordered_map<std::string, double>;

// Building and evaluation report their failures as texts.
template <class T>
using FormulaResult = Expected<T, std::string>;

}  // namespace ov
