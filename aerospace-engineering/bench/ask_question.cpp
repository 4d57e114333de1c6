// Questions through the whole question pipeline, on the real model: one documented question,
// and every question of the typed-question corpus with the median time per question.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/typed_question_corpus.h"

namespace {

void BM_AskDocumentedQuestion(benchmark::State& state) {
    const ov::ModelPack& model = aero::domain_model();
    const std::string question = model.forms.front().find("q")->as_string();
    ov::ask_question(model, question);  // builds and caches the search index
    for (auto _ : state) benchmark::DoNotOptimize(ov::ask_question(model, question));
}
BENCHMARK(BM_AskDocumentedQuestion)->Unit(benchmark::kMicrosecond);

// The slowest kinds of question: one word repeated, up to the longest question read (2,000
// characters); the shorter ones show how the time grows with the words. The words are an acronym
// the model reads as a quantity, a sum word (each may open a sum of values) and a word of a
// quantity's name.
constexpr const char* REPEATED_WORDS[] = {"KIAS", "total", "altitude"};
constexpr size_t LONGEST_QUESTION = 2000;

void BM_AskRepeatedWord(benchmark::State& state) {
    const ov::ModelPack& model = aero::domain_model();
    const std::string word = REPEATED_WORDS[state.range(0)];
    std::string question;
    for (int64_t k = 0; k < state.range(1) && question.size() + word.size() + 1 < LONGEST_QUESTION; ++k)
        question += word + " ";
    ov::ask_question(model, question);  // builds and caches the search index
    for (auto _ : state) benchmark::DoNotOptimize(ov::ask_question(model, question));
    state.SetLabel(word + " x" + std::to_string(question.size() / (word.size() + 1)));
}
BENCHMARK(BM_AskRepeatedWord)->ArgsProduct({{0, 1, 2}, {100, 200, 400}})->Unit(benchmark::kMillisecond);

// One iteration asks every corpus question once; the counter is the median over all asks.
void BM_AskTypedQuestions(benchmark::State& state) {
    const ov::ModelPack& model = aero::domain_model();
    const ov::test::TypedCorpus corpus = ov::test::read_typed_corpus(AERO_TYPED_QUESTIONS_FILE);
    if (corpus.questions.empty()) {
        state.SkipWithError("the typed-question corpus could not be read");
        return;
    }
    ov::ask_question(model, corpus.questions.front().text);  // builds and caches the search index
    std::vector<double> seconds;
    for (auto _ : state) {
        for (const ov::test::TypedQuestion& question : corpus.questions) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ov::ask_question(model, question.text));
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    state.counters["median_ms_per_question"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["questions"] = static_cast<double>(corpus.questions.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus.questions.size()));
}
BENCHMARK(BM_AskTypedQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
