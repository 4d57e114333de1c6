#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "ask/search/search_index.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The value `build` makes of the model, built once and then shared read-only by every thread: one cache per type of
// value keeps it for the last 64 models, keyed by the model's address and fingerprint (model_fingerprint, taken anew
// unless the caller holds it), so a pack changed in place is built anew.
template <class Value>
std::shared_ptr<const Value> cached_for_model(const ModelPack& model, std::optional<uint64_t> known_fingerprint,
                                              Value (*build)(const ModelPack&)) {
    constexpr std::size_t MODELS_KEPT = 64;
    struct Entry {
        const ModelPack* model;
        uint64_t fingerprint;
        std::shared_ptr<const Value> value;
    };
    static std::mutex lock;
    static std::deque<Entry> entries;  // oldest first
    const uint64_t fingerprint = known_fingerprint ? *known_fingerprint : model_fingerprint(model);
    {
        const std::lock_guard<std::mutex> hold(lock);
        for (const Entry& entry : entries)
            if (entry.model == &model && entry.fingerprint == fingerprint) return entry.value;
    }
    // Built outside the lock: two threads that miss together both build, and both results are sound.
    auto value = std::make_shared<const Value>(build(model));
    const std::lock_guard<std::mutex> hold(lock);
    if (entries.size() >= MODELS_KEPT) entries.pop_front();
    entries.push_back({&model, fingerprint, value});
    return value;
}

}  // namespace ov
