#pragma once

// Dense polynomials in one generator with exact rational coefficients, and the
// conversion of an expression into one.

#include <optional>
#include <variant>
#include <vector>

#include "symbolic/sym/canonical.h"

namespace ov {

using Coefficients = std::vector<mpq_class>;
using ExprCoefficients = std::vector<Expr>;

Poly poly_from_coeffs(Coefficients coefficients, SharedText generator);
Poly poly_add(const Poly& p, const Coefficients& q);
Poly poly_mul(const Poly& p, const Coefficients& q);
Poly poly_pow(const Poly& p, std::uint32_t n);

bool expr_contains_symbol(const Expr& e, const std::string& name);
// The coefficients of e as a polynomial in the generator, none when it is not one, or the
// Value error of a conversion that would take more work than a polynomial product may.
using ExprPolyConversion = Expected<std::optional<ExprCoefficients>, PyErr>;
ExprPolyConversion expr_to_poly(const Expr& e, const std::string& generator);
ExprCoefficients coeff_product(const ExprCoefficients& a, const ExprCoefficients& b);

enum class NotPolynomial { NotPolynomial, NonRational };
using RationalConversion = std::variant<Poly, NotPolynomial>;
// The polynomial with rational coefficients, why there is none, or the error of expr_to_poly.
Expected<RationalConversion, PyErr> to_rational_poly(const Expr& e, SharedText generator);

}  // namespace ov
