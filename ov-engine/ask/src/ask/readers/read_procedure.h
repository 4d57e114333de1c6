#pragma once

#include <span>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// One question read for one procedure: the stated values placed on its inputs, what is
// missing or unsettled, and the asked output. Never fails; the score is left at 0.
Reading read_procedure(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                       const ProcedureSpec& procedure, const QuestionWords& question);
Reading read_procedure(const ModelPack& model, const SearchIndex& index, const ProcedureSpec& procedure,
                       std::span<const Token> tokens);

}  // namespace ov
