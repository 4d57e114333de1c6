#include <optional>

#include "base/text/unicode_text.h"
#include "runtime/py/method_args.h"
#include "runtime/pyre/re.h"

namespace ov {
namespace {

const MatchBox& match_box(const PyValue& match) { return match.box_as<MatchBox>(); }

// The group number that `key` names, or nothing when it names none.
std::optional<std::size_t> group_number(const MatchBox& m, const PyValue& key) {
    const CompiledPattern& pattern = compiled_pattern(m.pattern);
    if (key.is(PyTag::Int)) {
        const std::int64_t n = key.as_int();
        if (n >= 0 && static_cast<std::uint64_t>(n) <= pattern.group_count) return static_cast<std::size_t>(n);
        return std::nullopt;
    }
    if (key.is(PyTag::Str)) {
        for (const auto& [name, number] : pattern.group_names)
            if (name == key.text()) return number;
    }
    return std::nullopt;
}

std::int64_t character_index(const MatchBox& m, std::size_t byte_offset) {
    return static_cast<std::int64_t>(characters_before(m.subject_text(), byte_offset));
}

PyResult position_method(const MatchBox& m, std::string_view name, MethodArgs args) {
    std::size_t group = 0;
    if (!args.empty()) {
        const std::optional<std::size_t> number = group_number(m, args[0]);
        if (!number) return fail(PyErrKind::Index);
        group = *number;
    }
    const GroupSpan& span = m.spans[group];
    const std::int64_t start = span ? character_index(m, span->first) : -1;
    const std::int64_t end = span ? character_index(m, span->second) : -1;
    if (name == "start") return PyValue::from_int(start);
    if (name == "end") return PyValue::from_int(end);
    return new_tuple_value({PyValue::from_int(start), PyValue::from_int(end)});
}

PyResult groups_method(const MatchBox& m, MethodArgs args) {
    const PyValue missing = args.empty() ? PyValue() : args[0];
    std::vector<PyValue> groups;
    for (std::size_t g = 1; g < m.spans.size(); ++g)
        groups.push_back(m.spans[g] ? group_value(m.subject_text(), m.spans[g]) : missing);
    return new_tuple_value(std::move(groups));
}

PyResult group_method(const PyValue& match, MethodArgs args) {
    if (args.empty()) return group_value(match_box(match).subject_text(), match_box(match).spans[0]);
    if (args.size() == 1) return match_group(match, args[0]);
    std::vector<PyValue> groups;
    for (const PyValue& key : args) {
        PyResult group = match_group(match, key);
        if (!group) return group;
        groups.push_back(std::move(*group));
    }
    return new_tuple_value(std::move(groups));
}

}  // namespace

PyValue group_value(const std::string& subject, const GroupSpan& span) {
    if (!span) return PyValue();
    return new_str_value(subject.substr(span->first, span->second - span->first));
}

PyResult match_group(const PyValue& match, const PyValue& key) {
    const MatchBox& m = match_box(match);
    const std::optional<std::size_t> number = group_number(m, key);
    if (!number) return fail(PyErrKind::Index);
    return group_value(m.subject_text(), m.spans[*number]);
}

PyResult match_method(const PyValue& match, std::string_view name, MethodArgs args) {
    if (name == "group") return group_method(match, args);
    if (name == "groups") return groups_method(match_box(match), args);
    if (name == "start" || name == "end" || name == "span") return position_method(match_box(match), name, args);
    return unknown_method("Match.", name);
}

}  // namespace ov
