#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/py/value.h"

namespace ov {

// A compiled pattern. The regular-expression module derives its compiled form from this
// box; the runtime itself needs only the pattern text.
struct PatternBox : PyBox {
    explicit PatternBox(std::string text) : pattern_text(std::move(text)) {}
    const std::string pattern_text;
};

// Byte offsets of one group in the subject; empty when the group did not take part.
using GroupSpan = std::optional<std::pair<std::size_t, std::size_t>>;

// A match: the span of every group (group 0 first) over the subject, a str value that the
// match shares rather than copies.
struct MatchBox : PyBox {
    MatchBox(PyValue pattern_value, PyValue subject_str, std::vector<GroupSpan> group_spans)
        : pattern(std::move(pattern_value)), subject(std::move(subject_str)), spans(std::move(group_spans)) {}
    const std::string& subject_text() const { return subject.text(); }
    const PyValue pattern;
    const PyValue subject;
    const std::vector<GroupSpan> spans;
};

}  // namespace ov
