#include "symbolic/symparse/sympify.h"

#include "runtime/pyfmt/text_form.h"
#include "symbolic/symparse/normalise.h"
#include "symbolic/symparse/parser.h"
#include "symbolic/symparse/tokenize.h"

namespace ov {

Expected<Expr, std::string> sympify(std::string_view text) {
    Expected<std::string, std::string> normalised = sympify_normalise(text);
    if (!normalised) return Unexpected{std::move(normalised.error())};
    const std::string cannot_read = "cannot read the expression " + str_repr(text);
    const std::optional<std::vector<ExprToken>> tokens = sympify_tokenize(*normalised);
    if (!tokens) return Unexpected{cannot_read};
    const std::optional<ParseNode> tree = parse_expression(*tokens);
    if (!tree) return Unexpected{cannot_read};
    if (parse_node_weight(*tree) >= MAX_PARSE_WEIGHT) return Unexpected{std::string("the expression is too complex")};
    Expected<Expr, std::string> e = ast_to_expr(*tree, text);
    if (e && expr_is_undefined(*e)) return Unexpected{std::string("the expression is undefined")};
    return e;
}

}  // namespace ov
