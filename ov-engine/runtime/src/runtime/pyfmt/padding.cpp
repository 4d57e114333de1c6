#include "runtime/pyfmt/padding.h"

#include "base/text/unicode_text.h"

namespace ov {

std::string fill_run(std::size_t count, std::string_view character) {
    std::string run;
    run.reserve(count * character.size());
    for (std::size_t i = 0; i < count; ++i) run.append(character);
    return run;
}

std::string pad_aligned(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                        char default_align) {
    // Without a width nothing is padded, and long digit runs need not be counted.
    const std::size_t length =
        spec.width == 0 ? 0 : character_count(body) + character_count(prefix) + (sign.empty() ? 0 : 1);
    std::string signed_prefix = std::string(sign).append(prefix);
    if (spec.width <= length) return signed_prefix.append(body);

    const std::size_t missing = spec.width - length;
    switch (spec.align.value_or(default_align)) {
        case '<': return signed_prefix.append(body).append(fill_run(missing, spec.fill));
        case '=': return signed_prefix.append(fill_run(missing, spec.fill)).append(body);
        case '^': {
            const std::size_t left = missing / 2;
            return fill_run(left, spec.fill)
                .append(signed_prefix)
                .append(body)
                .append(fill_run(missing - left, spec.fill));
        }
        default: return fill_run(missing, spec.fill).append(signed_prefix).append(body);
    }
}

}  // namespace ov
