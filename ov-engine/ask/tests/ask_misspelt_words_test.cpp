// Words that miss a word of the model by one letter, read as that word with a note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/search/search_index.h"
#include "ask/words/model_phrases.h"

namespace ov {
namespace {

// One letter wrong, one missing, one too many but the first, or two next to each other swapped:
// "velocty", "velociity" and "velociaty" of velocity.
TEST(MisspeltWords, OneLetterOff) {
    struct Case {
        const char* written;
        const char* word;
        bool off;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"velocty", "velocity", true},      // missing
             {"velocitx", "velocity", true},     // wrong
             {"velcoity", "velocity", true},     // swapped
             {"elocity", "velocity", true},      // the first missing
             {"velocit", "velocity", true},      // the last missing
             {"velocity", "velocity", false},    // the word itself
             {"vleocity", "velocity", true},     // swapped at the start
             {"velcotiy", "velocity", false},    // two swaps
             {"velociity", "velocity", true},    // a letter typed twice
             {"vellociity", "velocity", false},  // two typed twice
             {"velociaty", "velocity", true},    // a letter too many inside
             {"velocityx", "velocity", true},    // a letter too many at the end
             {"dvelocity", "velocity", false},   // a letter too many, as in a symbol ("dalpha")
             {"valocitx", "velocity", false},    // two wrong
         })
        EXPECT_EQ(one_letter_off(c.written, c.word), c.off) << c.written << " / " << c.word;
}

std::string read_as(const std::string& question, std::vector<std::string>& notes) {
    SearchIndex index;
    index.idf = {{"velocity", 1.0f}, {"pressure", 1.0f}, {"thrust", 1.0f}, {"induced", 1.0f},
                 {"rotor", 1.0f},    {"radius", 1.0f},   {"radio", 1.0f},  {"drag", 1.0f}};
    const JsonValue terms = parse_json(R"({"english_near_words": ["pleasure", "thirst"]})").value();
    return written_text(read_misspelt_words(tokenize(question), index, empty_vocabulary(), terms, notes));
}

// A word of the model of five letters or more, misspelt by a letter, is read as it with a note, a
// plural as its plural and each piece of a hyphened word as a word; English words, short words, capitals and words as
// near to two words of the model stay; so does a piece of a ratio's symbol ("drag/velocty"), its "star" written as "*".
TEST(MisspeltWords, ReadAsTheModelWordWithANote) {
    struct Case {
        const char* question;
        const char* read;
        std::vector<std::string> notes;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"induced velocty of the rotor", "induced velocity of the rotor", {"'velocty' read as 'velocity'"}},
             {"Velcoity of the rotor", "velocity of the rotor", {"'Velcoity' read as 'velocity'"}},
             {"the pleasure of thirst", "the pleasure of thirst", {}},  // English words
             {"the rotr radius", "the rotor radius", {"'rotr' read as 'rotor'"}},
             {"the thrusst", "the thrust", {"'thrusst' read as 'thrust'"}},              // a letter typed twice
             {"the velocties", "the velocities", {"'velocties' read as 'velocities'"}},  // a plural stays one
             {"the induced-velocty", "the induced-velocity", {"'induced-velocty' read as 'induced-velocity'"}},
             {"the preassure", "the pressure", {"'preassure' read as 'pressure'"}},  // one too many
             {"the dreg", "the dreg", {}},                                           // a model word of four letters
             {"the VELOCTY", "the VELOCTY", {}},                                     // capitals
             {"the radiu", "the radiu", {}},                                         // radius and radio
             {"the drag/velocty", "the drag/velocty", {}},                           // a piece of a ratio's symbol
             {"Astar/A 2", "A*/A 2", {}},                                            // a starred piece of one
         }) {
        std::vector<std::string> notes;
        EXPECT_EQ(read_as(c.question, notes), c.read) << c.question;
        EXPECT_EQ(notes, c.notes) << c.question;
    }
}

}  // namespace
}  // namespace ov
