// The held-out corpora: questions written from the model pack alone by people who had not read the
// question reader, to measure how the reader does on questions it was never tuned on. Their
// figures are printed, not gated: nothing may be tuned to pass them.
#include <gtest/gtest.h>

#include "corpus_figures.h"

namespace aero {
namespace {

TEST(HeldOutQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_questions.txt", "held-out questions");
}

// Questions in many voices (polite requests, a sentence of context first, pilots' talk,
// non-native English, lower-case chat, numbers in words), written the same way.
TEST(HeldOutVoicesQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_voices_questions.txt", "held-out voices questions");
}

// Questions as people type them over every capability of the pack, half in
// conversational voices, half as exam problems, non-native English and numbers in words.
TEST(HeldOutPeopleQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_people_questions.txt", "held-out people questions");
}

// Questions as people talk them over every capability: greetings and thanks around the question,
// requests, homework with values not needed, pilots' talk, lower-case chat with typos, numbers in words.
TEST(HeldOutTalkQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_talk_questions.txt", "held-out talk questions");
}

// Questions in a mix of voices over every capability: requests with greetings and thanks, homework
// and exam problems, pilots' talk, non-native English, chat, long messages with context, and
// values given as a list or in another order.
TEST(HeldOutMixedQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_mixed_questions.txt", "held-out mixed questions");
}

// Terse calculator input from engineers at a desk (symbols, "given ...; find ...", scientific
// notation, units in any spelling), and the same questions written around with greetings,
// context, chat, non-native English and pilots' talk.
TEST(HeldOutDeskQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_desk_questions.txt", "held-out desk questions");
}

// Questions as people type them on a normal day (a student stuck on homework, a pilot before a
// flight, a model-rocket hobbyist, an engineer in a hurry, a non-native speaker): context and thanks
// around the question, values in any order and unit spelling, numbers in words or as 35k / 3.5e4.
TEST(HeldOutStreetQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_street_questions.txt", "held-out street questions");
}

// Questions as people ask them in a crew room, a study group or a chat: greetings, requests and
// thanks, pasted homework with a value it does not need, pilots' talk (FL, KCAS, fpm, ISA+10, QNH,
// OAT), lower-case chat with typos, context first, numbers as 35k ft, 1.2e5 or in words.
TEST(HeldOutLoungeQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_lounge_questions.txt", "held-out lounge questions");
}

// Questions sent as messages to a friend, a tutor or a crew room: greetings, requests and sign-offs,
// pasted homework, pilots' talk, lower-case phone chat with typos, context before or after the question.
TEST(HeldOutMessagesQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_messages_questions.txt", "held-out messages questions");
}

// Questions in conversation over every capability: greetings, requests and thanks, pasted homework and
// exam problems (some with a value not needed), pilots' talk, lower-case phone chat with everyday
// typos, values first and the question last, numbers as 35k ft, 1.2e5 or in words.
TEST(HeldOutChatterQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_chatter_questions.txt", "held-out chatter questions");
}

// Questions at work and at school: team chat and e-mail to a colleague, an intern asking a senior
// engineer, design-review and flight-test notes, office hours, exam revision, a pilot asking an
// instructor, careful formal English, thinking aloud; pasted homework with a value it does not need.
TEST(HeldOutOfficeQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_office_questions.txt", "held-out office questions");
}

// Questions from notebooks and problem sets: "Given: ... Find: ..." notes, numbered textbook problems
// (some with a value not needed), terse search-box queries, dictation with numbers in words, an old
// hand's symbols, corrections mid-sentence, forum posts that ask last, greetings and sign-offs.
TEST(HeldOutNotebookQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_notebook_questions.txt", "held-out notebook questions");
}

// Questions by mail and phone: e-mails to a tutor or a colleague, a student checking an answer already
// got, English as a second language, text-speak and missing spaces, a pilot in imperial units, asides,
// the question after its values, less common number forms, units written out, quantities asked by a verb.
TEST(HeldOutMailbagQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_mailbag_questions.txt", "held-out mailbag questions");
}

// Questions pasted and dictated: "Given: ... Find: ..." homework, forms and spreadsheet rows of
// "key: value" pairs, numbers the question does not use (dates, flight numbers, head counts), decimal
// commas and spaced thousands, exponents typed in text, speech-to-text, non-engineers asking loosely,
// hedged guesses, "what if" and "suppose", the asked quantity last, emoji and thanks.
TEST(HeldOutClipboardQuestions, FiguresArePrinted) {
    print_corpus_figures(AERO_TEST_CASES_DIR "/heldout_clipboard_questions.txt", "held-out clipboard questions");
}

}  // namespace
}  // namespace aero
