/*
 * Truth tests, collection of an iterable's items and the stepping of for loops are decided here by
 * the tag of a value. iterate_value returns a separate vector, so its callers hold no mark while
 * they work on the items. value_iter builds on it for everything but a list, which the loop state
 * keeps as a value and reads again at each step. Lists, dicts and sets are read under a reader
 * mark that lasts only for that one access.
 */
#include "runtime/pyoperators/iteration.h"

#include <mpfr.h>

#include <algorithm>

#include "base/text/unicode_text.h"
#include "runtime/py/limits.h"
#include "runtime/py/sym_interface.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

Expected<std::vector<PyValue>, PyErr> characters(const std::string& text) {
    // One box per character: a long text is refused before the boxes are made.
    if (text.size() > MAX_SEQUENCE_ITEMS) {
        // The byte length is never below the character count, so a text within the bound in bytes
        // needs no counting. A longer one may still pass, since its characters can take several
        // bytes, and only lead bytes are counted.
        const auto count = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), is_utf8_lead));
        if (std::optional<PyErr> err = size_error(PyTag::List, 1, count)) return fail(std::move(*err));
    }
    std::vector<PyValue> out;
    for (const TextChar& c : text_characters(text)) out.push_back(new_str_value(std::string(c.bytes)));
    return out;
}

}  // namespace

bool is_truthy(const PyValue& v) {
    switch (v.tag()) {
        case PyTag::None: return false;
        case PyTag::Bool:
        case PyTag::Int: return v.as_int() != 0;
        // NaN differs from 0.0 and so counts as true, while -0.0 equals it and is false.
        case PyTag::Float: return v.as_float() != 0.0;
        case PyTag::Complex: return v.as_complex().re != 0.0 || v.as_complex().im != 0.0;
        case PyTag::Fraction: return sgn(v.fraction()) != 0;
        case PyTag::Str: return !v.text().empty();
        case PyTag::List: {
            ListBox& list = v.box_as<ListBox>();
            const ReadMark mark(list.guard);
            return !list.items.empty();
        }
        case PyTag::Tuple: return !v.box_as<TupleBox>().items.empty();
        case PyTag::Dict: {
            DictBox& dict = v.box_as<DictBox>();
            const ReadMark mark(dict.guard);
            return !dict.pairs.empty();
        }
        case PyTag::Set: {
            SetBox& set = v.box_as<SetBox>();
            const ReadMark mark(set.guard);
            return !set.items.empty();
        }
        case PyTag::Expr: {
            const Expr& e = value_expr(v);
            // Only a literal zero number is false; any other expression is true without being
            // evaluated.
            return !(e.kind == ExprKind::Number && sgn(e.number) == 0);
        }
        case PyTag::Poly: return !value_poly(v).coefficients.empty() || value_poly(v).expr_coefficients;
        case PyTag::Mpf: return !mpfr_zero_p(value_mpf(v).get());
        // bigint_to_value makes a BigInt only for a number outside 64 bits, so zero does not
        // arrive in that form.
        case PyTag::BigInt:
        case PyTag::Function:
        case PyTag::Pattern:
        case PyTag::Match: return true;
    }
    return true;
}

Expected<std::vector<PyValue>, PyErr> iterate_value(const PyValue& v) {
    switch (v.tag()) {
        case PyTag::Str: return characters(v.text());
        case PyTag::List: {
            ListBox& list = v.box_as<ListBox>();
            const ReadMark mark(list.guard);
            // The copy is complete before the mark is given up.
            return list.items;
        }
        case PyTag::Tuple: return v.box_as<TupleBox>().items;
        case PyTag::Set: {
            SetBox& set = v.box_as<SetBox>();
            const ReadMark mark(set.guard);
            return set.items;
        }
        case PyTag::Dict: {
            DictBox& dict = v.box_as<DictBox>();
            const ReadMark mark(dict.guard);
            std::vector<PyValue> keys;
            keys.reserve(dict.pairs.size());
            for (const PyPair& pair : dict.pairs) keys.push_back(pair.first);
            return keys;
        }
        default: return fail(PyErrKind::Type, "object is not iterable");
    }
}

std::optional<PyValue> ValueIter::next() {
    if (list_.is(PyTag::List)) {
        ListBox& list = list_.box_as<ListBox>();
        const ReadMark mark(list.guard);
        // The index moves on whatever the list does meanwhile: if the loop body removes the first
        // item of [1, 2, 3] after visiting it, the next step reads index 1 of [2, 3] and yields 3.
        const std::size_t index = index_++;
        if (index < list.items.size()) return list.items[index];
        return std::nullopt;
    }
    if (index_ >= items_.size()) return std::nullopt;
    // Each collected item is handed out once, so it can be moved from the vector.
    return std::move(items_[index_++]);
}

Expected<ValueIter, PyErr> value_iter(const PyValue& v) {
    if (v.is(PyTag::List)) return ValueIter::over_list(v);
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(v);
    if (!items) return fail(items.error());
    return ValueIter::over_items(std::move(*items));
}

Expected<std::int64_t, PyErr> value_to_i64(const PyValue& v) {
    if (v.is(PyTag::Bool) || v.is(PyTag::Int)) return v.as_int();
    // A big int is an integer, so it gets the size error and not the Type error below.
    if (v.is(PyTag::BigInt)) return integer_too_large();
    return fail(PyErrKind::Type, "an integer is required");
}

}  // namespace ov
