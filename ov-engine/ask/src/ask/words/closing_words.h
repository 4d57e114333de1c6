#pragma once

#include <string>
#include <vector>

#include "ask/words/question_words.h"

namespace ov {

// "zib flow k 2.5 glim ratio", "zib flow k 2.5, glim ratio": the words that close a question with no
// intent word after its last value, or after a mark that sets them off after it, normalised; none
// when the question has an intent word, states no value, or holds anything else after its last
// words (a closing "?" or "." aside).
std::vector<std::string> closing_words(const QuestionWords& question);

}  // namespace ov
