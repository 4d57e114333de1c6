/*
 * Builds an answer for a reading whose values the solver rejects with no output named, so doubt
 * about the asked output need not hold it back.
 */
#include "ask/refused_values.h"

#include <algorithm>

#include "ask/ask_result.h"
#include "engine/capability/solve.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A doubt only about which output the question asks for, not about the capability or its values.
bool doubts_only_the_asked_output(const Doubt& doubt) {
    switch (doubt.kind) {
        case DoubtKind::NoResultNamed:
        case DoubtKind::NoAskedQuantity:
        case DoubtKind::AskedAsSymbol:
        case DoubtKind::AskedNotCapabilityWord: return true;
        default: return false;
    }
}

}  // namespace

std::optional<JsonValue> refused_whatever_asked(const ModelPack& model, const Reading& reading) {
    // The empty check is needed because all_of holds for an empty list, which would let a reading
    // without doubts through.
    if (!reading.needs.empty() || reading.unread > 0 || reading.doubts.empty() ||
        !std::all_of(reading.doubts.begin(), reading.doubts.end(), doubts_only_the_asked_output) ||
        find_procedure(model.procedures, reading.capability) == nullptr)
        return std::nullopt;
    // Any other outcome, success included, returns nothing.
    if (solve(model, reading.capability, reading.inputs, std::nullopt).outcome != Outcome::InvalidInput)
        return std::nullopt;
    // Doubts are cleared on a copy, leaving the caller's reading unchanged.
    Reading refused = reading;
    refused.doubts.clear();
    return build_ask_result(model, refused, READER_READING, JsonValue::array());
}

}  // namespace ov
