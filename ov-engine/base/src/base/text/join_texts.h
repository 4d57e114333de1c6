#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ov {

// The texts joined by the separator, for the lists that messages show.
inline std::string join_texts(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace ov
