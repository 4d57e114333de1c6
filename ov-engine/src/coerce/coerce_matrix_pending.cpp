// Matrix and edge inputs are not read by this build yet; both are refused with a message
// until their readers replace this file.
#include "coerce/coerce_matrix.h"

namespace ov {
namespace {

CoerceResult not_supported(const InputSpec& spec) {
    return coerce_failure(spec.symbol + ": a " + spec.type + " input is not supported by this build");
}

}  // namespace

CoerceResult coerce_matrix(const InputSpec& spec, const InputValue&) { return not_supported(spec); }

CoerceResult coerce_edges(const InputSpec& spec, const InputValue&) { return not_supported(spec); }

}  // namespace ov
