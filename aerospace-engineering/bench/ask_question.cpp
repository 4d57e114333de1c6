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

// The slowest kind of question: one word repeated, up to the 399 tokens a question may hold;
// the shorter ones show how the time grows with the words.
void BM_AskRepeatedWord(benchmark::State& state) {
    const ov::ModelPack& model = aero::domain_model();
    std::string question;
    for (int64_t k = 0; k < state.range(0); ++k) question += "KIAS ";
    ov::ask_question(model, question);  // builds and caches the search index
    for (auto _ : state) benchmark::DoNotOptimize(ov::ask_question(model, question));
}
BENCHMARK(BM_AskRepeatedWord)->Arg(100)->Arg(200)->Arg(399)->Unit(benchmark::kMillisecond);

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
