// The English a question is framed in, taken off before anything reads it: each family of
// framing with questions it takes off and questions it must leave as they are.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "ask/words/framing.h"

namespace ov {
namespace {

// A stand-in for the model: words that state a quantity (with numbers and number words), and words its texts use
// that name none.
const std::unordered_set<std::string> QUANTITY_WORDS{"zorp", "rate", "drag", "not", "km", "one", "er"};
const std::unordered_set<std::string> MODEL_WORDS{"blip", "morning", "study", "day"};

Says says_something(const Token& token) {
    if (token.kind == TokenKind::Number || QUANTITY_WORDS.contains(token.lower)) return Says::Quantity;
    if (token.lower == "titan") return Says::OtherField;
    return MODEL_WORDS.contains(token.lower) ? Says::ModelWord : Says::Nothing;
}

std::string unframed(const std::string& question) {
    return written_text(without_framing(tokenize(question), says_something));
}

struct FramingCase {
    const char* question;
    const char* read;
};

void expect_unframed(std::initializer_list<FramingCase> cases) {
    for (const FramingCase& c : cases) EXPECT_EQ(unframed(c.question), c.read) << c.question;
}

// A sentence that says nothing takes no part: "Hi! X", "X Thanks!", "Quick one: X".
TEST(Framing, SentencesThatSayNothingTakeNoPart) {
    expect_unframed({
        {"Hi! zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"What is the zorp rate at 5 km? Thanks!", "What is the zorp rate at 5 km?"},
        {"Hello, please help me. zorp rate at 5 km? Thank you very much.", "zorp rate at 5 km?"},
        {"Quick one: zorp rate at 5 km", "zorp rate at 5 km"},
        {"Quick one, zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"zorp rate at 5 km? - thanks in advance", "zorp rate at 5 km?"},
        // A full stop inside an abbreviation or before a number ends nothing.
        {"zorp at approx. 5 km", "zorp at approx. 5 km"},
        {"zorp at 20 in. Hg", "zorp at 20 in. Hg"},
        {"Hi. What is the zorp rate at 5 km?", "What is the zorp rate at 5 km?"},
        // Every sentence that says something stays, and so does a question in which nothing does.
        {"The blip is at 5 km. What is its zorp rate?", "The blip is at 5 km. What is its zorp rate?"},
        {"Hi!", "Hi!"},
        // A run of closing marks closes once.
        {"zorp rate at 5 km??", "zorp rate at 5 km?"},
        {"Hi!! zorp rate at 5 km?!", "zorp rate at 5 km?"},
        // A claim to prove asks nothing: the question is what follows "then", or the sentence after it.
        {"Show that the zorp is constant above 11 km, then find the zorp rate at 5 km.", "find the zorp rate at 5 km."},
        {"Prove that the blip is 2 km. Hence find the zorp rate at 5 km.", "Hence find the zorp rate at 5 km."},
        {"Show that the zorp rate at 5 km is 3.", "Show that the zorp rate at 5 km is 3."},
    });
}

// A school exercise's number opening a sentence, and a score in brackets, say nothing: their
// numbers are no values; nor does an exercise word closing a heading.
TEST(Framing, ExerciseLabelsAndScoresTakeNoPart) {
    expect_unframed({
        {"Problem 3 (10 pts). Find the zorp rate at 5 km.", "Find the zorp rate at 5 km."},
        {"HW 4.2 - the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"Exercise 2: zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Hi! Question 7) zorp rate at 5 km? (5 marks)", "zorp rate at 5 km?"},
        {"zorp rate at 5 km (2 points)", "zorp rate at 5 km"},
        {"zorp rate at 5 km? (Problem 8.4)", "zorp rate at 5 km?"},
        {"(Exercise 2) zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"zorp rate at 5 km. Problem 6.1.", "zorp rate at 5 km."},
        // A label before an aside ends where the aside opens; the aside is read as any other.
        {"Problem 8.4 (blip 2). Find the zorp rate at 5 km.", "(blip 2). Find the zorp rate at 5 km."},
        // An exercise word closing an opening heading says only what the exercise is about.
        {"Zorp rate question for my blip class. k = 2 at 5 km.", "Zorp rate for my blip class. k = 2 at 5 km."},
        {"Blip check for the intern: k = 2 at 5 km. Zorp rate?", "Blip for the intern: k = 2 at 5 km. Zorp rate?"},
        {"Blip problem: k = 2 at 5 km. Zorp rate?", "Blip: k = 2 at 5 km. Zorp rate?"},
        {"The question is the zorp rate at 5 km.", "The question is the zorp rate at 5 km."},
        // Not a label: a number with a unit, or a word that names no exercise.
        {"Problem 3 km: zorp rate?", "Problem 3 km: zorp rate?"},
        {"blip 3: zorp rate at 5 km?", "blip 3: zorp rate at 5 km?"},
        {"zorp rate at 5 km (2 km)", "zorp rate at 5 km (2 km)"},
        {"zorp rate at 5 km (blip 2)", "zorp rate at 5 km (blip 2)"},
        // The asker's own answer, where nothing else asks, goes with its sentence; a question asking keeps it.
        {"zorp rate at 5 km, m 3 kg. i got 4.57 km?", "zorp rate at 5 km, m 3 kg."},
        {"What is the zorp rate at 5 km? i got 4.57 km", "What is the zorp rate at 5 km? i got 4.57 km"},
    });
}

// A sentence whose words the model uses but that states no quantity takes no part beside one that
// states a quantity; in a question that states none, every sentence with a word of the model stays.
TEST(Framing, SentencesThatStateNoQuantityTakeNoPart) {
    expect_unframed({
        {"Good morning. zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Working on a blip design. zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"For my blip work at home: zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Hello, zorp rate at 5 km?", "zorp rate at 5 km?"},
        // One mostly of the model's words names what is asked.
        {"Blip study: zorp at 5 km?", "Blip study: zorp at 5 km?"},
        {"For the blip study: zorp at 5 km?", "For the blip study: zorp at 5 km?"},
        {"Consider a blip study. zorp at 5 km?", "Consider a blip study. zorp at 5 km?"},
        {"The drag is high. Blip at 5 km?", "The drag is high. Blip at 5 km?"},
        {"The blip has no drag. zorp study?", "The blip has no drag. zorp study?"},
        {"Good morning. Blip study?", "Good morning. Blip study?"},
        // A word that asks of the asker asks nothing of the model; one asking of the model stays.
        {"zorp rate at 5 km? Flying the blip today, want to know what I'm in for.", "zorp rate at 5 km?"},
        {"Blip at 5 km. What I need is the zorp rate.", "Blip at 5 km. What I need is the zorp rate."},
        {"Hi! Blip study?", "Blip study?"},
    });
}

// An opening clause that says nothing takes no part: "Hey there, X", "Sorry if this is basic, but X",
// "Hello again - X"; "Good day" is a greeting although the model knows "day".
TEST(Framing, OpeningClausesThatSayNothingTakeNoPart) {
    expect_unframed({
        {"Hey there, zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Sorry if this is basic, but what is the zorp rate at 5 km?", "what is the zorp rate at 5 km?"},
        {"Just curious, zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Hello again - zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"blip guy here, zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Hello again -- zorp rate at 5 km?", "zorp rate at 5 km?"},
        {"Good day, kindly tell me the zorp rate at 5 km. Thank you sir", "the zorp rate at 5 km."},
        {"blip - zorp rate at 5 km?", "blip - zorp rate at 5 km?"},
        {"At 5 km, what is the zorp rate?", "At 5 km, what is the zorp rate?"},
        {"C_D,0 = 0.02: zorp rate?", "C_D,0 = 0.02: zorp rate?"},
        {"If not level, what is the zorp rate at 5 km?", "If not level, what is the zorp rate at 5 km?"},
    });
}

// Greetings and requests that open a sentence: "Can you tell me X", "I'd like to know X".
TEST(Framing, GreetingsAndRequestsOpeningASentenceGo) {
    expect_unframed({
        {"Can you tell me the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"Can you say me the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"Hey can you tell me what the zorp rate is at 5 km?", "what the zorp rate is at 5 km?"},
        {"I'd like to know the zorp rate at 5 km, please.", "the zorp rate at 5 km."},
        {"I'd love to know the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"Would you mind working out the zorp rate at 5 km for me?", "the zorp rate at 5 km?"},
        {"Would you mind telling me the zorp rate at 5 km? Cheers", "the zorp rate at 5 km?"},
        {"Please calculate the zorp rate at 5 km.", "calculate the zorp rate at 5 km."},
        {"ok so zorp rate at 5 km?", "zorp rate at 5 km?"},
        // Requests in the words of a learner of English or of a chat: "to" before a request opens it too.
        {"Please to tell me the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"Could you please to tell me the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"Please tell to me the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"Please can u tell the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"I want know the zorp rate at 5 km", "the zorp rate at 5 km"},
        {"Need to know the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"Wondering if someone can tell me the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"Wondering if anyone knows the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"Does anyone know the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"Anyone know the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"I ask you the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"To what zorp rate does it climb at 5 km?", "To what zorp rate does it climb at 5 km?"},
        // Fillers of speech and thinking aloud open a sentence as greetings do; a symbol of the model spelt
        // like a filler stays.
        {"um okay so zorp rate at 5 km", "zorp rate at 5 km"},
        {"I'm trying to figure out the zorp rate at 5 km", "the zorp rate at 5 km"},
        {"curious how much zorp the blip makes at 5 km", "how much zorp the blip makes at 5 km"},
        {"er 3 km, zorp rate?", "er 3 km, zorp rate?"},
        {"The blip is at 5 km. Could you tell me its zorp rate?", "The blip is at 5 km. its zorp rate?"},
        // A check a request asks for asks for the noun after it; a check of a clause asks nothing.
        {"Could you check the zorp rate at 5 km? Cheers", "zorp rate at 5 km?"},
        {"Could you check that the zorp rate at 5 km is 3?", "check that the zorp rate at 5 km is 3?"},
        {"can someone check my answer for zorp rate at 5 km: m 3 kg", "zorp rate at 5 km: m 3 kg"},
        // A later sentence a request opens still asks once the request is gone.
        {"The blip is at 5 km. Tell me its zorp rate.", "The blip is at 5 km. what is its zorp rate."},
        {"The blip is at 5 km. I need the zorp rate, please.", "The blip is at 5 km. what is the zorp rate."},
        {"The blip is at 5 km. Tell me what its zorp rate is.", "The blip is at 5 km. what its zorp rate is."},
        // A request is no framing inside what is asked.
        {"zorp rate the blip would need at 5 km", "zorp rate the blip would need at 5 km"},
    });
}

// Asked how to compute X, a question asks for X: "how", an auxiliary and its subject (or "to") go before a verb of
// computing, and a request after them as it goes opening a sentence.
TEST(Framing, HowToComputeXAsksForX) {
    expect_unframed({
        {"How do I work out the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"how would you compute the zorp rate at 5 km", "compute the zorp rate at 5 km"},
        {"how to find the zorp rate at 5 km", "find the zorp rate at 5 km"},
        {"how can I estimate the zorp rate at 5 km?", "estimate the zorp rate at 5 km?"},
        {"Hi, how should we figure out the zorp rate at 5 km?", "the zorp rate at 5 km?"},
        {"The blip is at 5 km. How do I work out its zorp rate?", "The blip is at 5 km. its zorp rate?"},
        // "how" before no verb of computing asks how: a rate, a manner or what it takes.
        {"how long do I zorp at 5 km?", "how long do I zorp at 5 km?"},
        {"how do I zorp at 5 km?", "how do I zorp at 5 km?"},
        {"how do zorps rate at 5 km?", "how do zorps rate at 5 km?"},
        {"how do I work the zorp rate at 5 km?", "how do I work the zorp rate at 5 km?"},
    });
}

// Thanks and requests that close a sentence: "X please", "X for me, please", "X thx".
TEST(Framing, ThanksAndRequestsClosingASentenceGo) {
    expect_unframed({
        {"zorp rate at 5 km please", "zorp rate at 5 km"},
        {"hello, zorp rate at 5 km thx", "zorp rate at 5 km"},
        {"zorp rate at 5 km? ty", "zorp rate at 5 km?"},
        {"zorp rate at 5 km - thanks in advance", "zorp rate at 5 km"},
        {"zorp rate at 5 km for me, please?", "zorp rate at 5 km?"},
        {"zorp rate at 5 km??", "zorp rate at 5 km?"},
        {"zorp rate at 5 km?! Thanks!!", "zorp rate at 5 km?"},
        {"zorp rate at 5 km - how do I get it?", "zorp rate at 5 km?"},
        {"zorp rate at 5 km, how can I find it?", "zorp rate at 5 km?"},
        {"zorp rate at 5 km? km if you can", "zorp rate at 5 km? km"},
        {"zorp rate at 5 km? km tbh", "zorp rate at 5 km? km"},
        {"zorp rate at 5 km lol", "zorp rate at 5 km"},
    });
}

// An aside in brackets that says nothing: "X (asking for a project)".
TEST(Framing, AsidesThatSayNothingGo) {
    expect_unframed({
        {"zorp rate at 5 km? (asking for a project)", "zorp rate at 5 km?"},
        {"zorp rate at 5 km? (asking for my blip homework)", "zorp rate at 5 km?"},
        {"zorp rate at 5 km (asking for a project)", "zorp rate at 5 km"},
        {"zorp rate at 5 km (a b)", "zorp rate at 5 km (a b)"},
        {"zorp rate in kg/(N s) at 5 km", "zorp rate in kg/(N s) at 5 km"},
        {"zorp rate at 5 km? (for a blip study)", "zorp rate at 5 km? (for a blip study)"},
        {"zorp rate at 5 km? (convex blip)", "zorp rate at 5 km? (convex blip)"},
        {"zorp rate (without drag) at 5 km?", "zorp rate (without drag) at 5 km?"},
        {"blip study (for a morning)", "blip study (for a morning)"},
        // A word of another field or scene is talk in an aside that states no value, and stays in a sentence.
        {"zorp rate at 5 km (sensor was sitting on titan lol)", "zorp rate at 5 km"},
        {"zorp rate at 5 km (on titan at 3 km)", "zorp rate at 5 km (on titan at 3 km)"},
        {"Sitting on titan tonight. zorp rate at 5 km?", "Sitting on titan tonight. zorp rate at 5 km?"},
    });
}

// "how much" (with a unit or none) closing its clause, "what is it" after a comma, or a closing
// "is ?" or "= ?", asks for the words before it, as "what is" (or "how many m/s is") before them does.
TEST(Framing, HowMuchClosingAClauseAsksForTheWordsBeforeIt) {
    expect_unframed({
        {"Blip 4 km. Zorp rate is how much?", "Blip 4 km. what is Zorp rate?"},
        {"Blip 4 km: zorp rate how much?", "Blip 4 km: what is zorp rate?"},
        {"zorp rate at 5 km is how much, blip model?", "what is zorp rate at 5 km, blip model?"},
        {"zorp rate of a blip, 4 km, 3 kg, how many?", "what is zorp rate of a blip, 4 km, 3 kg?"},
        {"zorp rate at 5 km, what is it in a blip?", "what is zorp rate at 5 km in a blip?"},
        {"zorp rate at 5 km, how many m/s?", "how many m/s is zorp rate at 5 km?"},
        {"Zorp angle for blip 3.5, how much degrees?", "how much degrees is Zorp angle for blip 3.5?"},
        {"zorp angle at 5 km is how many degrees?", "how many degrees is zorp angle at 5 km?"},
        {"zorp angle at 5 km - how many degrees?", "how many degrees is zorp angle at 5 km?"},
        // A verb left without its complement asks as "how much" does.
        {"By blip theory, the zorp rate at 5 km is ?", "By blip theory, what is the zorp rate at 5 km"},
        {"Zorp rate corresponding to a blip of 5 km = ?", "what is Zorp rate corresponding to a blip of 5 km"},
        // "by how much" asks what tells two quantities apart; "how much zorp" asks as it is.
        {"the zorp rate rises by how much?", "the zorp rate rises by how much?"},
        {"how much zorp at 5 km?", "how much zorp at 5 km?"},
        {"how much?", "how much?"},
    });
}

// A question embedded after a request in declarative order reads as the direct one; a direct
// question, or "how much" with its noun, stays as it is.
TEST(Framing, EmbeddedHowQuestionReadsAsTheDirectOne) {
    expect_unframed({
        {"Tell me how long a blip can zorp: 5 km.", "how long can a blip zorp: 5 km."},
        {"Can you tell me how far the blip could zorp at 5 km?", "how far could the blip zorp at 5 km?"},
        {"how long can a blip zorp at 5 km?", "how long can a blip zorp at 5 km?"},
        {"how big a zorp does the blip make at 5 km?", "how big a zorp does the blip make at 5 km?"},
        {"how much zorp the blip can take at 5 km?", "how much zorp the blip can take at 5 km?"},
        // A modal before "be" asks as "is" does; an auxiliary before another verb stays where it is.
        {"I wonder what the zorp rate would be at 5 km", "what is the zorp rate at 5 km"},
        {"what zorp rate will the blip need at 5 km?", "what zorp rate will the blip need at 5 km?"},
        {"what the zorp rate is at 5 km?", "what the zorp rate is at 5 km?"},
    });
}

// A clause of no value ruling out what is wanted names nothing asked, where a clause after it says anything.
TEST(Framing, RuledOutRequestNamesNothingAsked) {
    expect_unframed({
        {"I don't want the zorp, I want the zorp rate at 5 km.", "the zorp rate at 5 km."},
        {"The zorp is not what I need; give me its rate at 5 km.", "give me its rate at 5 km."},
        {"I do not need the zorp, just its rate at 5 km.", "its rate at 5 km."},
        {"I don't need the zorp at 5 km, just its rate.", "I don't need the zorp at 5 km, just its rate."},
        {"I don't need the zorp rate at 5 km.", "I don't need the zorp rate at 5 km."},
    });
}

// "I got about 4 km for the zorp at 5 km, is that right?": where nothing else asks, the asker's own result put up to be
// checked names what is asked, by its label before the value, else by the words after it, in its unit; the result is
// then offered after the question as the answer to check. Without a request to check, or where a question word asks,
// nothing changes.
TEST(Framing, AResultPutUpForCheckingAsksForItsQuantity) {
    expect_unframed({
        {"I got about 4 km for the zorp rate at 5 km, is that right?",
         "how many km is the zorp rate at 5 km? i got 4 km ?"},
        {"I got 4 km as zorp rate at 5 km. Can you check?", "how many km is zorp rate at 5 km? i got 4 km ?"},
        {"i have zorp rate ≈ 4 at 5 km, can somebody check?", "what is zorp rate at 5 km? i got 4 ?"},
        {"I calculated zorp = 4,000 km at 5 km -- ok?", "what is zorp at 5 km? i got 4,000 km ?"},
        {"i got like 4 km zorp rate at 5 km is that right", "how many km is zorp rate at 5 km? i got 4 km"},
        {"I got 0.4 for the zorp at 5 km. Correct? Thanks, Ann", "what is the zorp at 5 km? i got 0.4 ?"},
        {"I got 4 km for the zorp rate at 5 km, does that sound right?",
         "how many km is the zorp rate at 5 km? i got 4 km ?"},
        {"I got 4 km for the zorp rate at 5 km - can you double check?",
         "how many km is the zorp rate at 5 km? i got 4 km ?"},
        {"I have zorp = 26 deg for 5 km, am I right?", "what is zorp for 5 km? i got 26 deg ?"},
        {"I got zorp about 4 at 5 km. Yes?", "what is zorp at 5 km? i got 4 ?"},
        // A question of yes or no puts up the value closing it after a word of no stop; one after a preposition, or
        // none closing it, is no result.
        {"is the zorp rate at 5 km about 4 km?", "what is the zorp rate at 5 km ? i got 4 km ?"},
        {"Is the zorp rate at 5 km 4 km?", "what is the zorp rate at 5 km ? i got 4 km ?"},
        {"Is the zorp rate choked at 5 km?", "Is the zorp rate choked at 5 km?"},
        {"Is the zorp rate at blip 2?", "Is the zorp rate at blip 2?"},
        {"Is the zorp rate 4 km at 5 km?", "Is the zorp rate 4 km at 5 km?"},
        // No request to check, one word of one standing in a clause, a result that names nothing, a question asked.
        {"I got about 4 km for the zorp rate at 5 km", "I got about 4 km for the zorp rate at 5 km"},
        {"I got 4 km for the zorp rate turning right", "I got 4 km for the zorp rate turning right"},
        {"zorp rate at 5 km: I got 4 km, is that right?", "zorp rate at 5 km:"},
        {"What is the zorp rate at 5 km? I got 4 km, is that right?",
         "What is the zorp rate at 5 km? I got 4 km, is that right?"},
    });
}

// Documented questions and the ranking pass over framing and the words that lead into the asking.
TEST(Framing, LeadInsAreTrimmedForDocumentedQuestions) {
    const std::vector<Token> tokens = tokenize("Please could you tell me what is the zorp rate?!");
    EXPECT_EQ(written_text(trim_lead_in(tokens)), "zorp rate");
}

}  // namespace
}  // namespace ov
