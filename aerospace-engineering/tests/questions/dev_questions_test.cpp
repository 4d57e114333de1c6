// The development corpora: questions in people's own voices, written from the model pack alone by
// people who had not read the question reader, and read openly while it is mended. Their figures
// are printed; none may be answered with another value.
#include <gtest/gtest.h>

#include "corpus_figures.h"

namespace aero {
namespace {

class DevelopmentQuestions : public testing::TestWithParam<const char*> {};

TEST_P(DevelopmentQuestions, NoneIsAnsweredWrong) {
    const std::string name = GetParam();
    const CorpusFigures figures = print_corpus_figures(std::string(AERO_TEST_CASES_DIR "/") + name, name);
    EXPECT_EQ(figures.wrong, 0) << "HELDOUT_LIST=1 lists the questions answered wrong";
}

INSTANTIATE_TEST_SUITE_P(
    Corpora, DevelopmentQuestions,
    testing::Values("dev_conversation_questions.txt", "dev_chat_questions.txt", "dev_exam_questions.txt",
                    "dev_talk_questions.txt", "dev_paraphrase_questions.txt", "dev_forum_questions.txt",
                    "dev_mobile_questions.txt", "dev_casual_questions.txt", "dev_work_questions.txt",
                    "dev_hangar_questions.txt", "dev_study_questions.txt", "dev_spoken_questions.txt",
                    "dev_hobby_questions.txt", "dev_words_questions.txt", "dev_lesson_questions.txt",
                    "dev_inbox_questions.txt", "dev_shop_questions.txt", "dev_names_questions.txt",
                    "dev_jotted_questions.txt", "dev_letters_questions.txt", "dev_sheets_questions.txt"));

// Questions written to tempt another answer (a qualifier the model has not, a condition it assumes
// away). Their figures are printed, and the wrong ones may only become fewer.
TEST(TrapQuestions, WrongAnswersOnlyBecomeFewer) {
    constexpr int WRONG_TODAY = 0;
    const CorpusFigures figures =
        print_corpus_figures(AERO_TEST_CASES_DIR "/dev_traps_questions.txt", "dev_traps_questions.txt");
    EXPECT_LE(figures.wrong, WRONG_TODAY) << "HELDOUT_LIST=1 lists the questions answered wrong";
}

// Questions as they arrive inside other text (quoted replies, transcripts, radio shorthand). Their figures are
// printed, and the wrong ones may only become fewer.
TEST(ThreadQuestions, WrongAnswersOnlyBecomeFewer) {
    constexpr int WRONG_TODAY = 0;
    const CorpusFigures figures =
        print_corpus_figures(AERO_TEST_CASES_DIR "/dev_thread_questions.txt", "dev_thread_questions.txt");
    EXPECT_LE(figures.wrong, WRONG_TODAY) << "HELDOUT_LIST=1 lists the questions answered wrong";
}

}  // namespace
}  // namespace aero
