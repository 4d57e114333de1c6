#pragma once

#include "engine/pack/model_pack.h"

#include "ask/words/question_words.h"

namespace ov {

// "Zorp duct, M 0.4, glim ratio g/g* please": a question whose last written quantity is a
// ratio, stated with no value, after a comma or in a question with no asking word, asks for
// the one output the ratio spells; none when it spells no output, several, or an input too.
const OutputSpec* output_of_closing_ratio(const ProcedureSpec& procedure, const QuestionWords& question);

}  // namespace ov
