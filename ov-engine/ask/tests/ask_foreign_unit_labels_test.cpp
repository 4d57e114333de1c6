#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/unit_run.h"
#include "ask/words/unit_variants.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// The units read after each number of `typed` once the labels are set apart, as written.
std::vector<std::string> units_read(const std::string& typed, const std::vector<Dimension>& model) {
    const std::vector<Token> tokens = tokenize(typed);
    std::vector<std::optional<UnitRun>> units = units_after_numbers(tokens);
    drop_foreign_unit_labels(tokens, model, units);
    std::vector<std::string> read;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::Number) read.push_back(units[k] ? units[k]->text : "-");
    return read;
}

// A unit word apart from its number, of a dimension no quantity of the model has, labels the
// number or written ratio it runs into; a unit of the model's quantities, a unit nothing
// follows, and a unit set off by a comma stay the units of their numbers.
TEST(AskForeignUnitLabels, AUnitOfNoQuantityOfTheModelLabelsWhatFollows) {
    const std::vector<Dimension> model = {parse_unit("m")->dim, parse_unit("m/s")->dim, parse_unit("kg")->dim,
                                          Dimension{}};
    const struct {
        const char* typed;
        std::vector<std::string> units;
    } cases[] = {
        {"zib .8 cd .045", {"-", "-"}}, {"zorp 300 kg cd 1.2 A 0.8 m", {"kg", "-", "m"}},
        {"glim 2 fL*/D?", {"-"}},       {"zib 8000 ft 250 kt", {"ft", "kt"}},
        {"a lamp of 5 cd", {"cd"}},     {"zib 5 cd, 3 m", {"cd", "m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(units_read(c.typed, model), c.units);
    }
    // Without the model's dimensions nothing is set apart.
    EXPECT_EQ(units_read("zib .8 cd .045", {}), (std::vector<std::string>{"cd", "-"}));
    // A unit word that opens the ratio labelling the next value is that label's, whatever it measures.
    const std::vector<Dimension> with_volume = {parse_unit("m^3")->dim, Dimension{}};
    EXPECT_EQ(units_read("zib .58 l/d 17", with_volume), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(units_read("zib 5 l, 2 l", with_volume), (std::vector<std::string>{"L", "L"}));
}

// A word that spells a unit only in another letter case ("a" as amperes, "w/w" as W/W) is no unit
// where the model has no quantity of its dimension, nor where it would make a pure number, nor where
// the next value's unit measures the same ("zib 20 pa 100 kPa": "pa" labels that value).
TEST(AskForeignUnitLabels, AUnitReadInAnotherCaseMeasuresAQuantityOfTheModel) {
    const std::vector<Dimension> model = {parse_unit("Pa")->dim, parse_unit("N")->dim, Dimension{}};
    const struct {
        const char* typed;
        std::vector<std::string> units;
    } cases[] = {
        {"zib 850 hpa", {"hPa"}},
        {"zib 5 n", {"N"}},
        {"zorp 2 a day", {"-"}},
        {"zib 0.4 w/w*", {"-"}},
        {"zib 300 w", {"-"}},
        {"zib 3 Pa", {"Pa"}},
        {"zib 20 pa 100 kPa", {"-", "kPa"}},
        {"zib 20 pa 100 N", {"Pa", "N"}},
        {"zib 20 Pa 100 kPa", {"Pa", "kPa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(units_read(c.typed, model), c.units);
    }
}

}  // namespace
}  // namespace ov
