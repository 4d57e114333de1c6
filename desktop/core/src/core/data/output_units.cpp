#include "core/data/output_units.h"

#include <algorithm>

#include "core/data/registry.h"

namespace desktop {

std::string declared_output_unit(std::string_view key, std::string_view symbol) {
    const ov::ModelPack& pack = registered_models()[0]->model();
    const auto procedure = std::find_if(pack.procedures.begin(), pack.procedures.end(),
                                        [&](const ov::ProcedureSpec& spec) { return spec.key == key; });
    if (procedure == pack.procedures.end()) return {};
    const auto output = std::find_if(procedure->outputs.begin(), procedure->outputs.end(),
                                     [&](const ov::OutputSpec& spec) { return spec.symbol == symbol; });
    return output == procedure->outputs.end() ? std::string() : output->unit;
}

}  // namespace desktop
