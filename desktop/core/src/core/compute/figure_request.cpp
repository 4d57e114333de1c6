#include "core/compute/figure_request.h"

#include "entry/engine_entries.h"

namespace desktop {

std::string request_figures(const ov::ModelPack& pack, std::string_view request_text) {
    return ov::figures_json(pack, request_text);
}

}  // namespace desktop
