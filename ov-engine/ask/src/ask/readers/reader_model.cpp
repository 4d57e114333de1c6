#include "ask/readers/reader_model.h"

#include <deque>
#include <mutex>

#include "ask/search/search_index.h"
#include "base/lib/fatal.h"

namespace ov {
namespace {

constexpr size_t READER_CACHE_SIZE = 64;

struct ReaderCacheEntry {
    const ModelPack* model;
    uint64_t fingerprint;
    std::shared_ptr<const ReaderModel> reader;
};

// The reader models built in this process, oldest first.
struct ReaderCache {
    std::mutex lock;
    std::deque<ReaderCacheEntry> entries;
};

ReaderCache& reader_cache() {
    static ReaderCache cache;
    return cache;
}

ReaderModel build_reader_model(const ModelPack& model) {
    ReaderModel reader{read_model_vocabulary(model.terms), {}};
    for (const ProcedureSpec& procedure : model.procedures)
        reader.capabilities.emplace(procedure.key, gather_capability_words(procedure, reader.vocabulary));
    return reader;
}

}  // namespace

const CapabilityWords& ReaderModel::words_of(const ProcedureSpec& procedure) const {
    const auto words = capabilities.find(procedure.key);
    if (words == capabilities.end()) fatal_stop("no gathered words for the capability " + procedure.key);
    return words->second;
}

std::shared_ptr<const ReaderModel> reader_model(const ModelPack& model) {
    const uint64_t fingerprint = model_fingerprint(model);
    ReaderCache& cache = reader_cache();
    {
        const std::lock_guard<std::mutex> hold(cache.lock);
        for (const ReaderCacheEntry& entry : cache.entries)
            if (entry.model == &model && entry.fingerprint == fingerprint) return entry.reader;
    }
    // Built outside the lock: two threads that miss together both build, and both results are sound.
    auto reader = std::make_shared<const ReaderModel>(build_reader_model(model));
    const std::lock_guard<std::mutex> hold(cache.lock);
    if (cache.entries.size() >= READER_CACHE_SIZE) cache.entries.pop_front();
    cache.entries.push_back({&model, fingerprint, reader});
    return reader;
}

}  // namespace ov
