// Grades a corpus of typed questions (cases/*.txt in the typed-question format) against the reader:
// each answer is right, right in value under another headline, wrong, or refused as expected or not.
#pragma once

#include <string>
#include <string_view>

namespace aero {

struct CorpusFigures {
    int questions = 0;
    int answerable = 0;
    int right = 0;
    int wrong = 0;  // solved with another value, or solved where a refusal was due
};

// Asks every question of the corpus at `path`, prints its figures under `title` (and, with
// HELDOUT_LIST set, each question missed) and returns them.
CorpusFigures print_corpus_figures(const std::string& path, std::string_view title);

}  // namespace aero
