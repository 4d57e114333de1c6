#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "ask/search/search_index.h"
#include "engine/pack/model_pack.h"

namespace ov {

// What is built once for a model and then shared read-only by every thread: kept for the last
// `SIZE` models, keyed by the model's address and fingerprint, so a pack changed in place is
// built anew.
template <class Value, std::size_t SIZE>
class ModelCache {
public:
    template <class Build>
    std::shared_ptr<const Value> get(const ModelPack& model, uint64_t fingerprint, Build&& build) {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            for (const Entry& entry : entries_)
                if (entry.model == &model && entry.fingerprint == fingerprint) return entry.value;
        }
        // Built outside the lock: two threads that miss together both build, and both results are sound.
        auto value = std::make_shared<const Value>(build(model));
        const std::lock_guard<std::mutex> hold(lock_);
        if (entries_.size() >= SIZE) entries_.pop_front();
        entries_.push_back({&model, fingerprint, value});
        return value;
    }

private:
    struct Entry {
        const ModelPack* model;
        uint64_t fingerprint;
        std::shared_ptr<const Value> value;
    };
    std::mutex lock_;
    std::deque<Entry> entries_;  // oldest first
};

// The value `build` makes of the model, from the one cache of its type in this process; the
// model's fingerprint (model_fingerprint) is taken anew unless the caller holds it.
template <class Value>
std::shared_ptr<const Value> cached_for_model(const ModelPack& model, std::optional<uint64_t> fingerprint,
                                              Value (*build)(const ModelPack&)) {
    static ModelCache<Value, 64> cache;
    return cache.get(model, fingerprint ? *fingerprint : model_fingerprint(model), build);
}

}  // namespace ov
