/*
 * Turns a reading whose solve left out the asked output into an incomplete one, with the unstated
 * optional inputs as needs and a doubt naming the output.
 */
#include "ask/asked_not_given.h"

#include <algorithm>

#include "engine/solve/find_procedure.h"

namespace ov {

Reading reading_lacking_output(const ModelPack& model, const Reading& reading, const OutputSpec& asked) {
    Reading lacking = reading;
    // A capability that is no procedure gains only the doubt.
    if (const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability))
        for (const InputSpec& input : procedure->inputs)
            if (!input.required && std::none_of(reading.inputs.begin(), reading.inputs.end(),
                                                [&](const auto& stated) { return stated.first == input.symbol; }))
                lacking.needs.push_back(input.symbol);
    lacking.doubts.push_back({DoubtKind::AskedNotGiven, {asked.meaning}});
    return lacking;
}

}  // namespace ov
