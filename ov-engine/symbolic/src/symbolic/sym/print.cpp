#include <algorithm>

#include "runtime/py/limits.h"
#include "symbolic/sym/canonical.h"
#include "symbolic/sym/node_memo.h"

namespace ov {
namespace {

std::string number_text(const mpq_class& q) {
    if (is_integer(q)) return q.get_num().get_str();
    return q.get_num().get_str() + "/" + q.get_den().get_str();
}

// Orders the printed terms of a sum: higher degree in the symbols first.
mpq_class print_degree(const Expr& t) {
    switch (t.kind) {
        case ExprKind::Symbol: return 1;
        case ExprKind::Pow:
            if (pow_base(t).kind == ExprKind::Symbol && pow_exponent(t).kind == ExprKind::Number)
                return pow_exponent(t).number;
            return 0;
        case ExprKind::Mul: {
            mpq_class degree = 0;
            for (const Expr& f : *t.children) degree += print_degree(f);
            return degree;
        }
        default: return 0;
    }
}

bool print_before(const Expr& a, const Expr& b) {
    const mpq_class da = print_degree(a);
    const mpq_class db = print_degree(b);
    if (da != db) return da > db;
    return a.kind != ExprKind::Number && b.kind == ExprKind::Number;
}

bool base_needs_parentheses(const Expr& b) {
    switch (b.kind) {
        case ExprKind::Add:
        case ExprKind::Mul:
        case ExprKind::Pow: return true;
        case ExprKind::Number: return b.number < 0 || !is_integer(b.number);
        default: return false;
    }
}

// Writes the text of a tree into one buffer. A subtree met again is copied from where its text
// was first written, so a tree holding the same subtree many times over costs the length of its
// text, and the text stops at `limit` bytes, its end shown as "...".
class ExprWriter {
public:
    explicit ExprWriter(std::size_t limit) : limit_(limit) {}

    std::string take() {
        if (full_) out_.replace(out_.size() - 3, 3, "...");
        return std::move(out_);
    }

    void write(const Expr& e) {
        if (full_) return;
        if (const std::size_t* known = span_index_.find(e); known && spans_[*known].whole) return copy(spans_[*known]);
        const std::size_t start = out_.size();
        write_node(e);
        if (full_ || !e.children) return;
        span_index_.keep(e, spans_.size());
        spans_.push_back({start, out_.size() - start, true});
    }

private:
    // Where a subtree's text was written; not whole once a sum has moved its first byte away.
    struct Span {
        std::size_t start;
        std::size_t length;
        bool whole;
    };

    void text(std::string_view t) {
        if (full_) return;
        const std::size_t room = limit_ - out_.size();
        full_ = t.size() > room;
        make_room(std::min(t.size(), room));
        out_.append(t.substr(0, room));
    }

    // A copy comes from the buffer itself, so its room is made before it is read.
    void copy(Span span) {
        const std::size_t room = limit_ - out_.size();
        full_ = span.length > room;
        const std::size_t length = std::min(span.length, room);
        make_room(length);
        out_.append(out_.data() + span.start, length);
    }

    // Room for `n` more bytes: doubling, and past a mebibyte the whole limit at once, so a text
    // that grows by copies of itself is not moved again and again on its way there.
    void make_room(std::size_t n) {
        constexpr std::size_t LARGE_TEXT_BYTES = std::size_t{1} << 20;
        const std::size_t needed = out_.size() + n;
        if (needed <= out_.capacity()) return;
        out_.reserve(needed > LARGE_TEXT_BYTES ? std::max(needed, limit_) : std::max(needed, 2 * out_.capacity()));
    }

    void write_node(const Expr& e) {
        switch (e.kind) {
            case ExprKind::Number: return text(number_text(e.number));
            case ExprKind::Pi: return text("pi");
            case ExprKind::E: return text("E");
            case ExprKind::Symbol: return text(*e.name);
            case ExprKind::Add: return write_sum(e);
            case ExprKind::Mul: return write_product(e);
            case ExprKind::Pow: return write_power(e);
            case ExprKind::Function: text(*e.name); return parenthesised(function_argument(e));
            case ExprKind::ComplexInfinity: return text("zoo");
            case ExprKind::NaN: return text("nan");
        }
    }

    void parenthesised(const Expr& e) {
        text("(");
        write(e);
        text(")");
    }

    void write_sum(const Expr& e) {
        std::vector<const Expr*> terms;
        for (const Expr& t : *e.children) terms.push_back(&t);
        std::stable_sort(terms.begin(), terms.end(), [](const Expr* a, const Expr* b) { return print_before(*a, *b); });
        write(*terms[0]);
        for (std::size_t k = 1; k < terms.size(); ++k) {
            const std::size_t separator = out_.size();
            const std::size_t first_span = spans_.size();
            text(" + ");
            write(*terms[k]);
            if (out_.size() > separator + 3 && out_[separator + 3] == '-') drop_minus(separator, first_span);
        }
    }

    // " + -t" becomes " - t": the term's minus moves into the separator. The texts written
    // within the term, from `first_span` on, move one byte back with it, and those that began
    // with that minus are no longer whole.
    void drop_minus(std::size_t separator, std::size_t first_span) {
        const std::size_t minus = separator + 3;
        out_.replace(separator, 4, " - ");
        for (std::size_t k = first_span; k < spans_.size(); ++k) {
            if (spans_[k].start == minus)
                spans_[k].whole = false;
            else
                --spans_[k].start;
        }
    }

    void write_factor(const Expr& f) {
        if (f.kind == ExprKind::Add) return parenthesised(f);
        write(f);
    }

    void write_product(const Expr& e) {
        const mpq_class c = split_coeff(e).first;
        std::vector<const Expr*> numerator;
        std::vector<Expr> denominator;
        for (const Expr& f : *e.children) {
            if (f.kind == ExprKind::Number) continue;
            if (f.kind == ExprKind::Pow && pow_exponent(f).kind == ExprKind::Number && pow_exponent(f).number < 0)
                denominator.push_back(make_pow(pow_base(f), expr_number(-pow_exponent(f).number)));
            else
                numerator.push_back(&f);
        }
        if (c < 0) text("-");
        const mpz_class magnitude = abs(c.get_num());
        const bool shows_magnitude = magnitude != 1 || numerator.empty();
        if (shows_magnitude) text(magnitude.get_str());
        for (std::size_t k = 0; k < numerator.size(); ++k) {
            if (k > 0 || shows_magnitude) text("*");
            write_factor(*numerator[k]);
        }
        const bool has_denominator_number = c.get_den() != 1;
        const std::size_t parts = denominator.size() + (has_denominator_number ? 1 : 0);
        if (parts == 0) return;
        text(parts == 1 ? "/" : "/(");
        if (has_denominator_number) text(c.get_den().get_str());
        for (std::size_t k = 0; k < denominator.size(); ++k) {
            if (k > 0 || has_denominator_number) text("*");
            write_factor(denominator[k]);
        }
        if (parts > 1) text(")");
    }

    void write_base(const Expr& b) {
        if (base_needs_parentheses(b)) return parenthesised(b);
        write(b);
    }

    void write_power(const Expr& e) {
        const Expr& b = pow_base(e);
        const Expr& x = pow_exponent(e);
        if (x.kind != ExprKind::Number) {
            write_base(b);
            text("**");
            if (x.kind == ExprKind::Pi || x.kind == ExprKind::E || x.kind == ExprKind::Symbol) return write(x);
            return parenthesised(x);
        }
        const mpq_class& q = x.number;
        if (q == mpq_class(1, 2)) {
            text("sqrt");
            return parenthesised(b);
        }
        if (q == -1 || q == mpq_class(-1, 2)) {
            text(q == -1 ? "1/" : "1/sqrt");
            return q == -1 ? write_base(b) : parenthesised(b);
        }
        write_base(b);
        if (is_integer(q) && q >= 0) return text("**" + number_text(q));
        text("**(" + number_text(q) + ")");
    }

    std::size_t limit_;
    std::string out_;
    bool full_ = false;
    std::vector<Span> spans_;
    NodeMemo<std::size_t> span_index_;
};

}  // namespace

std::string expr_to_string(const Expr& e) {
    ExprWriter writer(MAX_STR_BYTES);
    writer.write(e);
    return writer.take();
}

}  // namespace ov
