#include "model/procedures/topics.h"

#include "model/procedures/input_defaults.h"
#include "model/procedures/stability/stability.h"

namespace aero {

// The rows of the topic Stability in the pack's order.
std::vector<Capability> stability_capabilities() {
    return {
        capability<&compute_neutral_point>(
            "aero_neutral_point",
            {{"h_ac"}, {"a_w"}, {"a_t"}, {"St_S"}, {"lt_c"}, {"deps"}, {"h_cg"}, {"eta_t", default_one}}),
    };
}

}  // namespace aero
