#include "model/support/zip_rows.h"

#include <span>

#include "model/support/try.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {

ov::Expected<std::vector<std::vector<ov::PyValue>>, ov::PyErr> zip_rows(std::initializer_list<ov::PyValue> lists) {
    AERO_TRY(zipped, ov::builtin_zip(std::span<const ov::PyValue>(lists.begin(), lists.size())));
    AERO_TRY(tuples, ov::iterate_value(zipped));
    std::vector<std::vector<ov::PyValue>> rows;
    rows.reserve(tuples.size());
    for (const ov::PyValue& tuple : tuples) {
        AERO_TRY(items, ov::iterate_value(tuple));
        rows.push_back(std::move(items));
    }
    return rows;
}

}  // namespace aero
