/*
 * Turns the "phrases" array of a pack's terms into pairs of lower-case words and model phrase,
 * passing over malformed entries.
 */
#include "ask/search/written_phrases.h"

#include "ask/search/token.h"

namespace ov {

std::vector<ModelPhrase> read_written_phrases(const JsonValue& terms) {
    std::vector<ModelPhrase> phrases;
    const JsonValue* member = terms.is_object() ? terms.find("phrases") : nullptr;
    if (member == nullptr || !member->is_array()) return phrases;
    for (const JsonValue& entry : member->items()) {
        const JsonValue* written = entry.is_object() ? entry.find("written") : nullptr;
        const JsonValue* model = entry.is_object() ? entry.find("model") : nullptr;
        // A bad entry is dropped alone, so the entries after it are still read and keep their
        // order.
        if (written == nullptr || !written->is_string() || model == nullptr || !model->is_string()) continue;
        ModelPhrase phrase{{}, model->as_string()};
        // Splitting with the tokenizer keeps only each token's lower-case form.
        for (const Token& token : tokenize(written->as_string())) phrase.written.push_back(token.lower);
        phrases.push_back(std::move(phrase));
    }
    return phrases;
}

}  // namespace ov
