#include "runtime/pyfmt/text_form.h"

#include <algorithm>
#include <cstring>

#include "base/num/float_text.h"
#include "base/text/unicode_text.h"
#include "runtime/py/limits.h"
#include "runtime/py/regex_box.h"
#include "runtime/py/sym_interface.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pympf/mpf.h"

namespace ov {
namespace {

constexpr std::size_t MAX_INT_DIGITS = 4300;

std::string complex_repr(Complex c) {
    std::string im = complex_part_repr(c.im);
    std::uint64_t re_bits = 0;
    std::memcpy(&re_bits, &c.re, sizeof re_bits);
    if (re_bits == 0) return im + "j";
    std::string out = "(";
    out += complex_part_repr(c.re);
    if (im.front() != '-') out += '+';
    out += im;
    out += "j)";
    return out;
}

std::string match_repr(const MatchBox& m) {
    const auto [start, end] = m.spans.at(0).value();
    const std::string& subject = m.subject_text();
    return "<re.Match object; span=(" + std::to_string(characters_before(subject, start)) + ", " +
           std::to_string(characters_before(subject, end)) +
           "), match=" + str_repr(std::string_view(subject).substr(start, end - start)) + ">";
}

std::string big_int_repr(const mpz_class& n) {
    Expected<std::string, PyErr> digits = int_to_decimal_limited(n);
    if (digits) return std::move(*digits);
    return "<int of " + std::to_string(bit_length(n)) + " bits>";
}

// Writes the repr of a value tree in one pass, abbreviating containers already on the
// path (a container holding itself), nesting past the limit and output past the limit.
class ReprWriter {
public:
    std::string take() { return std::move(out_); }

    void write(const PyValue& v) {
        switch (v.tag()) {
            case PyTag::List: return write_sequence(v, v.box_as<ListBox>().items, &v.box_as<ListBox>().guard, "[", "]");
            case PyTag::Tuple: return write_tuple(v);
            case PyTag::Set: return write_set(v);
            case PyTag::Dict: return write_dict(v);
            default: append(repr_scalar(v));
        }
    }

private:
    // The text of a value alone is taken over, not copied: an expression's may be mebibytes.
    void append(std::string text) {
        if (out_.empty())
            out_ = std::move(text);
        else
            out_ += text;
    }

    // Opens a container; false when it is abbreviated instead.
    bool enter(const PyValue& v, const char* abbreviation) {
        const PyBox* box = v.box_identity();
        if (path_.size() >= MAX_NESTING_DEPTH || out_.size() > MAX_STR_BYTES ||
            std::find(path_.begin(), path_.end(), box) != path_.end()) {
            out_ += abbreviation;
            return false;
        }
        path_.push_back(box);
        return true;
    }
    void leave() { path_.pop_back(); }

    // Separator before the item at `index`; false when the output is full and the rest is cut.
    bool next_item(std::size_t index) {
        if (index == 0) return true;
        if (out_.size() > MAX_STR_BYTES) {
            out_ += ", ...";
            return false;
        }
        out_ += ", ";
        return true;
    }

    void write_items(const std::vector<PyValue>& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!next_item(i)) break;
            write(items[i]);
        }
    }

    void write_sequence(const PyValue& v, const std::vector<PyValue>& items, ContainerGuard* guard, const char* open,
                        const char* close) {
        if (!enter(v, (std::string(open) + "..." + close).c_str())) return;
        std::optional<ReadMark> mark;
        if (guard) mark.emplace(*guard);
        out_ += open;
        write_items(items);
        out_ += close;
        leave();
    }

    void write_tuple(const PyValue& v) {
        const std::vector<PyValue>& items = v.box_as<TupleBox>().items;
        if (items.size() != 1) return write_sequence(v, items, nullptr, "(", ")");
        if (!enter(v, "(...)")) return;
        out_ += "(";
        write(items[0]);
        out_ += ",)";
        leave();
    }

    void write_set(const PyValue& v) {
        SetBox& set = v.box_as<SetBox>();
        const ReadMark mark(set.guard);
        if (set.items.empty()) {
            out_ += "set()";
            return;
        }
        write_sequence(v, set.items, nullptr, "{", "}");
    }

    void write_dict(const PyValue& v) {
        DictBox& dict = v.box_as<DictBox>();
        if (!enter(v, "{...}")) return;
        const ReadMark mark(dict.guard);
        out_ += "{";
        for (std::size_t i = 0; i < dict.pairs.size(); ++i) {
            if (!next_item(i)) break;
            write(dict.pairs[i].first);
            out_ += ": ";
            write(dict.pairs[i].second);
        }
        out_ += "}";
        leave();
    }

    static std::string repr_scalar(const PyValue& v) {
        switch (v.tag()) {
            case PyTag::None: return "None";
            case PyTag::Bool: return v.as_bool() ? "True" : "False";
            case PyTag::Int: return std::to_string(v.as_int());
            case PyTag::BigInt: return big_int_repr(v.bigint());
            case PyTag::Float: return float_repr(v.as_float());
            case PyTag::Complex: return complex_repr(v.as_complex());
            case PyTag::Fraction:
                return "Fraction(" + v.fraction().get_num().get_str() + ", " + v.fraction().get_den().get_str() + ")";
            case PyTag::Str: return str_repr(v.text());
            case PyTag::Function: return "<function>";
            case PyTag::Pattern: return "re.compile(" + str_repr(v.box_as<PatternBox>().pattern_text) + ")";
            case PyTag::Match: return match_repr(v.box_as<MatchBox>());
            case PyTag::Expr: return expr_to_string(value_expr(v));
            case PyTag::Poly: {
                const Poly& p = value_poly(v);
                return "Poly(" + expr_to_string(poly_to_expr(p)) + ", " + *p.generator + ", domain='QQ')";
            }
            case PyTag::Mpf: return "mpf('" + float_repr(mpf_to_f64(value_mpf(v))) + "')";
            default: return "";
        }
    }

    std::string out_;
    std::vector<const PyBox*> path_;
};

}  // namespace

std::string repr_value(const PyValue& v) {
    ReprWriter writer;
    writer.write(v);
    return writer.take();
}

std::string value_to_str(const PyValue& v) {
    if (v.is(PyTag::Str)) return v.text();
    if (v.is(PyTag::Fraction)) {
        const mpq_class& q = v.fraction();
        if (q.get_den() == 1) return q.get_num().get_str();
        return q.get_num().get_str() + "/" + q.get_den().get_str();
    }
    return repr_value(v);
}

std::string str_repr(std::string_view text) {
    const bool has_single = text.find('\'') != std::string_view::npos;
    const bool has_double = text.find('"') != std::string_view::npos;
    const char quote = has_single && !has_double ? '"' : '\'';
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == quote) {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += quote;
    return out;
}

Expected<std::string, PyErr> int_to_decimal_limited(const mpz_class& n) {
    // 14284 bits always fit in 4300 digits and 14289 never do; only between them do
    // the digits decide, so larger numbers are refused before GMP writes them.
    if (bit_length(n) < 14289) {
        std::string text = n.get_str();
        const std::size_t digits = text.size() - (sgn(n) < 0 ? 1 : 0);
        if (digits <= MAX_INT_DIGITS) return text;
    }
    return fail(PyErrKind::Value, "Exceeds the limit (" + std::to_string(MAX_INT_DIGITS) +
                                      " digits) for integer string conversion; use sys.set_int_max_str_digits() "
                                      "to increase the limit");
}

std::string complex_part_repr(double x) {
    std::string text = float_repr(x);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace ov
