#include "runtime/pyre/translate.h"

#include <algorithm>
#include <optional>

#include "base/text/ascii_text.h"
#include "runtime/pyre/re_error.h"

namespace ov {
namespace {

constexpr std::string_view END_OF_TEXT = "(?:\\z|(?=\\n\\z))";

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

// The inner text of a repetition that opens at `open` ("3", "3,", "3,5" or ",5"), or
// nothing when the brace is a literal one.
std::optional<std::string_view> repetition_at(std::string_view pattern, std::size_t open) {
    const std::size_t close = pattern.find('}', open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inner = pattern.substr(open + 1, close - open - 1);
    const std::size_t comma = inner.find(',');
    if (comma == std::string_view::npos) {
        if (all_digits(inner)) return inner;
        return std::nullopt;
    }
    const std::string_view low = inner.substr(0, comma);
    const std::string_view high = inner.substr(comma + 1);
    const bool low_ok = low.empty() || all_digits(low);
    const bool high_ok = high.empty() || all_digits(high);
    if (low_ok && high_ok && !(low.empty() && high.empty())) return inner;
    return std::nullopt;
}

class Translator {
public:
    Translator(std::string_view pattern, bool multiline) : p_(pattern), multiline_(multiline) {}

    Expected<std::string, PyErr> run() {
        while (i_ < p_.size()) {
            const char c = p_[i_];
            if (c == '\\') {
                if (!copy_escape(true)) return re_error("bad escape (end of pattern)");
            } else if (c == '[') {
                if (!copy_class()) return re_error("bad escape (end of pattern)");
            } else if (c == '$') {
                out_ += multiline_ ? std::string_view("$") : END_OF_TEXT;
                ++i_;
            } else if (c == '{') {
                copy_brace();
            } else if (c == '}') {
                out_ += "\\}";
                ++i_;
            } else {
                out_ += c;
                ++i_;
            }
        }
        return std::move(out_);
    }

private:
    // Copies a backslash and the character after it; false when the pattern ends first.
    bool copy_escape(bool outside_class) {
        if (i_ + 1 >= p_.size()) return false;
        const char next = p_[i_ + 1];
        out_ += '\\';
        out_ += outside_class && next == 'Z' ? 'z' : next;
        i_ += 2;
        return true;
    }

    bool copy_class() {
        out_ += '[';
        ++i_;
        if (i_ < p_.size() && p_[i_] == '^') {
            out_ += '^';
            ++i_;
        }
        if (i_ < p_.size() && p_[i_] == ']') {
            out_ += "\\]";
            ++i_;
        }
        while (i_ < p_.size()) {
            const char c = p_[i_];
            if (c == ']') {
                out_ += ']';
                ++i_;
                return true;
            }
            if (c == '\\') {
                if (!copy_escape(false)) return false;
                continue;
            }
            if (c == '[')
                out_ += "\\[";
            else
                out_ += c;
            ++i_;
        }
        return true;
    }

    void copy_brace() {
        const std::optional<std::string_view> inner = repetition_at(p_, i_);
        if (!inner) {
            out_ += "\\{";
            ++i_;
            return;
        }
        out_ += '{';
        if (inner->front() == ',') out_ += '0';
        out_ += *inner;
        out_ += '}';
        i_ += inner->size() + 2;
    }

    std::string_view p_;
    bool multiline_;
    std::size_t i_ = 0;
    std::string out_;
};

}  // namespace

Expected<std::string, PyErr> translate_pattern(std::string_view pattern, bool multiline) {
    return Translator(pattern, multiline).run();
}

}  // namespace ov
