#include <optional>

#include "runtime/py/function.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyre/re.h"
#include "runtime/pyre/sub_template.h"

namespace ov {

PyResult re_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject) {
    const CompiledPattern& compiled = compiled_pattern(pattern);
    const std::string& text = subject.text();
    Expected<std::vector<GroupSpans>, PyErr> matches = re_captures_all(compiled, text);
    if (!matches) return fail(matches.error());
    if (matches->empty()) return subject;

    std::optional<SubTemplate> replacement_template;
    if (repl.is(PyTag::Str)) {
        Expected<SubTemplate, PyErr> parsed = SubTemplate::parse(repl.text(), compiled);
        if (!parsed) return fail(parsed.error());
        replacement_template = std::move(*parsed);
    } else if (!repl.is(PyTag::Function)) {
        return fail(PyErrKind::Type, "repl must be a str or a function");
    }

    std::string out;
    std::size_t previous_end = 0;
    for (GroupSpans& spans : *matches) {
        const auto [start, end] = spans[0].value();
        out.append(text, previous_end, start - previous_end);
        previous_end = end;
        if (replacement_template) {
            replacement_template->expand(text, spans, out);
            continue;
        }
        const PyValue match = make_match(pattern, subject, std::move(spans));
        const PyResult replaced = repl.box_as<FunctionBox>().callable(std::span<const PyValue>(&match, 1));
        if (!replaced) return fail(replaced.error());
        out += value_to_str(*replaced);
    }
    out.append(text, previous_end);
    return new_str_value(std::move(out));
}

}  // namespace ov
