#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/pyfmt/format_spec.h"

namespace ov {

// `count` copies of one UTF-8 character.
std::string fill_run(std::size_t count, std::string_view character);

// Sign, prefix and body padded to the format's width with its fill, placed by its alignment
// (or `default_align` when it has none).
std::string pad_aligned(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                        char default_align);

}  // namespace ov
