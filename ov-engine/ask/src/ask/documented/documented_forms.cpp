#include "ask/documented/documented_forms.h"

#include <optional>

#include "ask/documented/read_forms.h"
#include "ask/search/model_cache.h"

namespace ov {
namespace {

// The documented forms built in this process.
ModelCache<DocumentedForms, 64>& forms_cache() {
    static ModelCache<DocumentedForms, 64> cache;
    return cache;
}

}  // namespace

DocumentedForms build_documented_forms(const ModelPack& model) {
    DocumentedForms forms;
    for (const JsonValue& entry : model.forms)
        if (std::optional<FormPattern> pattern = read_forms(entry, model))
            forms.patterns.push_back(std::move(*pattern));
    return forms;
}

std::shared_ptr<const DocumentedForms> documented_forms(const ModelPack& model) {
    return forms_cache().get(model, build_documented_forms);
}

std::shared_ptr<const DocumentedForms> documented_forms(const ModelPack& model, uint64_t fingerprint) {
    return forms_cache().get(model, fingerprint, build_documented_forms);
}

}  // namespace ov
