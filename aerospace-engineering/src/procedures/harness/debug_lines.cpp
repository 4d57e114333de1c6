#include "procedures/harness/debug_lines.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace aero {
namespace {

const char* kind_name(ov::PyErrKind kind) {
    switch (kind) {
        case ov::PyErrKind::Value: return "Value";
        case ov::PyErrKind::ZeroDivision: return "ZeroDivision";
        case ov::PyErrKind::Overflow: return "Overflow";
        case ov::PyErrKind::Type: return "Type";
        case ov::PyErrKind::Key: return "Key";
        case ov::PyErrKind::Index: return "Index";
        case ov::PyErrKind::Unsupported: return "Unsupported";
        case ov::PyErrKind::Other: return "Other";
    }
    return "Other";
}

bool carries_text(ov::PyErrKind kind) {
    return kind != ov::PyErrKind::ZeroDivision && kind != ov::PyErrKind::Overflow && kind != ov::PyErrKind::Index;
}

void append_code_point(std::string& out, unsigned code) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), HEX[code % 16]);
        code /= 16;
    } while (code != 0);
    out += "\\u{" + digits + "}";
}

// The text between the quotes: quotes and backslashes escaped, control characters named
// or written by their code (C1 controls arrive as two UTF-8 bytes).
std::string escaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\0': out += "\\0"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7f) {
            append_code_point(out, c);
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0 &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            append_code_point(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void debug_line(const std::string& text) {
    if (std::getenv("OV_DEBUG") == nullptr) return;
    const std::string line = text + "\n";
    // One write call keeps lines of concurrent workers whole.
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
        if (n <= 0) return;
        written += static_cast<size_t>(n);
    }
}

std::string error_debug_form(const ov::PyErr& err) {
    std::string out = kind_name(err.kind);
    if (carries_text(err.kind)) out += "(\"" + escaped(err.message) + "\")";
    return out;
}

std::string residual_decimal_form(double residual) {
    if (std::isnan(residual)) return "NaN";
    if (std::isinf(residual)) return residual > 0 ? "inf" : "-inf";
    char digits[400];
    auto end = std::to_chars(digits, digits + sizeof digits, residual, std::chars_format::fixed).ptr;
    return std::string(digits, end);
}

}  // namespace aero
