// The display document and catalog linked into the program, read strictly and checked
// against the model pack: a faulty document fails here, loudly.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "base/lib/fatal.h"
#include "base/text/ascii_text.h"
#include "core/compute/compute_request.h"
#include "core/data/cap_form.h"
#include "core/data/display_tables.h"
#include "core/data/registry.h"
#include "engine/solve/answer_json.h"
#include "model/dispatch/capability_table.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

const ov::ProcedureSpec& procedure(const std::string& key) {
    const auto& procedures = aero::domain_model().procedures;
    const auto found = std::find_if(procedures.begin(), procedures.end(), [&](const auto& p) { return p.key == key; });
    if (found == procedures.end()) ov::fatal_stop("no procedure " + key);
    return *found;
}

TEST(EmbeddedDisplayDataTest, DocumentsReadStrictly) {
    const auto caps = read_caps_file(aero::MODEL_ENTRY.caps_json);
    ASSERT_TRUE(caps) << caps.error();
    EXPECT_EQ(caps->id, "aerospace_engineering");
    EXPECT_EQ(caps->dist, "aerospace-engineering-orvena");
    EXPECT_EQ(caps->display, "Aerospace Engineering");
    EXPECT_EQ(caps->version, "1.0.3");
    EXPECT_EQ(caps->caps.size(), 80u);
    EXPECT_EQ(caps->explain.size(), 80u);
    EXPECT_EQ(caps_of(0).caps.size(), 80u);

    ASSERT_EQ(catalog().size(), 1u);
    const IndexModel& entry = catalog()[0];
    EXPECT_EQ(entry.id, "aerospace_engineering");
    EXPECT_EQ(entry.display, "Aerospace Engineering");
    EXPECT_EQ(entry.field, "Engineering");
    EXPECT_EQ(entry.version, "1.0.3");
    // The catalog's topics hold the pack's procedures, counted by the first part of their topic.
    std::map<std::string, size_t> pack_counts;
    for (const ov::ProcedureSpec& spec : aero::domain_model().procedures) {
        ++pack_counts[spec.topic.substr(0, spec.topic.find(" / "))];
    }
    std::map<std::string, size_t> read;
    for (const IndexTopic& topic : entry.topics) read[ov::ascii_lowered(topic.name)] = topic.caps.size();
    EXPECT_EQ(read, pack_counts);
}

// Every catalog row has a display record named as the row and the pack procedure, whose
// outputs are the procedure's and whose worked example fills its form and computes.
TEST(EmbeddedDisplayDataTest, EveryRecordMatchesItsCatalogRowAndPackProcedure) {
    size_t rows = 0;
    for (const IndexTopic& topic : catalog()[0].topics) {
        for (const CatalogRow& row : topic.caps) {
            SCOPED_TRACE(row.key);
            ++rows;
            const CapData* data = find_cap_data(caps_of(0), row.key);
            ASSERT_NE(data, nullptr);
            const ov::ProcedureSpec& spec = procedure(row.key);
            EXPECT_EQ(data->name, row.title);
            EXPECT_EQ(data->name, spec.name);
            EXPECT_EQ(row.kind, "procedure");
            ASSERT_EQ(data->outputs.size(), spec.outputs.size());
            for (size_t i = 0; i < spec.outputs.size(); ++i) EXPECT_EQ(data->outputs[i].symbol, spec.outputs[i].symbol);
            for (const auto& [symbol, example] : data->example) {
                EXPECT_TRUE(std::any_of(spec.inputs.begin(), spec.inputs.end(),
                                        [&](const ov::InputSpec& input) { return input.symbol == symbol; }))
                    << symbol << " is not an input";
            }

            const std::optional<CapForm> form = build_form(row.key);
            ASSERT_TRUE(form);
            const auto [result, request] = compute_request(aero::MODEL_ENTRY, *form);
            if (aero::find_capability(row.key)->compute == nullptr) {
                EXPECT_EQ(result.outcome, ov::Outcome::InternalError) << "a capability still to be built declines";
                continue;
            }
            ASSERT_TRUE(result.solved) << request << ": " << ov::outcome_text(result.outcome) << " " << result.message;
            // Outputs that need an optional input the example leaves out are not answered.
            auto output = data->outputs.begin();
            for (const ValueRow& value : result.rows) {
                output =
                    std::find_if(output, data->outputs.end(), [&](const Output& o) { return o.symbol == value.name; });
                ASSERT_NE(output, data->outputs.end()) << value.name << " is not a declared output, in order";
                const bool is_input = std::any_of(form->fields.begin(), form->fields.end(),
                                                  [&](const FormField& f) { return f.symbol == value.name; });
                if (!is_input) {
                    EXPECT_EQ(value.meaning, output->meaning);
                }
            }
            EXPECT_FALSE(result.rows.empty());
            EXPECT_EQ(result.explanation.has_value(), find_cap_explain(caps_of(0), row.key) != nullptr);
        }
    }
    EXPECT_EQ(rows, 80u);
}

TEST(EmbeddedDisplayDataTest, LookupsAreExactAndFollowTheCatalog) {
    EXPECT_NE(find_cap_data(caps_of(0), "aero_critical_mach"), nullptr);
    EXPECT_EQ(find_cap_data(caps_of(0), "AERO_CRITICAL_MACH"), nullptr);
    EXPECT_EQ(find_cap_data(caps_of(0), "other_model_key"), nullptr);
    EXPECT_NE(find_cap_explain(caps_of(0), "aero_mach_from_pitot"), nullptr);
    EXPECT_EQ(find_cap_explain(caps_of(0), "AERO_MACH_FROM_PITOT"), nullptr);
    const auto listing = catalog_listing("aerospace_engineering", "aero_critical_mach");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->title, "Critical Mach number of an airfoil");
    EXPECT_EQ(listing->topic, "Aerodynamics");
    EXPECT_FALSE(catalog_listing("aerospace_engineering", "aero_unknown"));
    EXPECT_FALSE(catalog_listing("other_model", "aero_critical_mach"));
    EXPECT_EQ(catalog_entry("other_model"), nullptr);
    EXPECT_EQ(model_index("aerospace_engineering"), 0u);
    EXPECT_FALSE(model_index("Aerospace_engineering"));
}

std::string fatal_text(std::string_view catalog_text) {
    try {
        registered_catalog(catalog_text);
    } catch (const ov::FatalStop& stop) {
        return stop.what();
    }
    return "no stop";
}

TEST(EmbeddedDisplayDataTest, CatalogKeepsRegisteredModelsAndStopsOnAFault) {
    const std::string other = R"({"id":"chemistry","display":"C","field":"F","summary":"S","version":"1","topics":[]})";
    const std::string ours =
        R"({"id":"aerospace_engineering","display":"A","field":"F","summary":"S","version":"1","topics":[]})";
    const std::vector<IndexModel> kept = registered_catalog("[" + other + "," + ours + "]");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].display, "A");
    EXPECT_TRUE(registered_catalog("[" + other + "]").empty());

    EXPECT_EQ(fatal_text(R"([{"id":"a","display":"A","field":"F","version":"1","topics":[]}])"),
              "the bundled index is valid: missing field `summary` at line 1 column 63");
    EXPECT_EQ(fatal_text("[\n" + ours + "\n] ]"), "the bundled index is valid: trailing characters at line 3 column 3");
    EXPECT_EQ(fatal_text(R"([["a","A","F","S","1"]])"),
              "the bundled index is valid: invalid length 5, expected struct IndexModel with 6 elements at line 1 "
              "column 22");
}

}  // namespace
}  // namespace desktop
