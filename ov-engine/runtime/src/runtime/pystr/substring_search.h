#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace ov {

// Finds one non-empty needle again and again in linear time (Boyer-Moore), so scanning a
// text for every occurrence never costs the product of the two lengths.
class SubstringFinder {
public:
    explicit SubstringFinder(std::string_view needle) : size_(needle.size()), searcher_(needle.begin(), needle.end()) {}

    // The byte offset of the first occurrence in `text` at or after `from`, or npos.
    std::size_t find(std::string_view text, std::size_t from) const {
        if (from > text.size() || text.size() - from < size_) return std::string_view::npos;
        const auto found = searcher_(text.begin() + static_cast<std::ptrdiff_t>(from), text.end()).first;
        if (found == text.end()) return std::string_view::npos;
        return static_cast<std::size_t>(found - text.begin());
    }

private:
    std::size_t size_;
    std::boyer_moore_searcher<std::string_view::const_iterator> searcher_;
};

}  // namespace ov
