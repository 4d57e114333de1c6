#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ask/documented/form_pattern.h"
#include "engine/pack/model_pack.h"

namespace ov {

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
