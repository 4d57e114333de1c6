#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ask/documented/match_form.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"

namespace ov {

// One documented question of the model ("forms" entry) made into a pattern: the
// positions and shapes of its values are learned from its documented inputs and
// confirmed by its checks. None when the entry cannot serve as a pattern.
std::optional<FormPattern> read_forms(const JsonValue& entry, const ModelPack& model);

// What matching a question against the model's documented questions needs: each documented
// question made into a pattern.
struct DocumentedForms {
    std::vector<FormPattern> patterns;  // in model order
};

DocumentedForms build_documented_forms(const ModelPack& model);

// The documented forms of this model, built once and then shared from a process-wide cache, as
// the search index is.
std::shared_ptr<const DocumentedForms> documented_forms(const ModelPack& model);
// The same, for a model whose fingerprint (model_fingerprint) the caller holds.
std::shared_ptr<const DocumentedForms> documented_forms(const ModelPack& model, uint64_t fingerprint);

}  // namespace ov
