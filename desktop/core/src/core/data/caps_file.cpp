#include "core/data/caps_file.h"

#include <array>

#include "core/data/record_reader.h"

namespace desktop {
namespace {

constexpr std::array<std::string_view, 6> CAPS_FILE_FIELDS{"id", "dist", "display", "version", "caps", "explain"};
constexpr std::array<bool, 6> CAPS_FILE_REQUIRED{true, false, true, false, true, false};
constexpr RecordShape CAPS_FILE{"CapsFile", CAPS_FILE_FIELDS, CAPS_FILE_REQUIRED, false};

constexpr std::array<std::string_view, 11> CAP_DATA_FIELDS{
    "name", "kind", "purpose", "eq", "math", "conditions", "cond_math", "outputs", "question", "target", "example"};
constexpr std::array<bool, 11> CAP_DATA_REQUIRED{true};
constexpr RecordShape CAP_DATA{"CapData", CAP_DATA_FIELDS, CAP_DATA_REQUIRED};

constexpr std::array<std::string_view, 3> OUTPUT_FIELDS{"symbol", "meaning", "unit"};
constexpr std::array<bool, 3> OUTPUT_REQUIRED{};
constexpr RecordShape OUTPUT{"Output", OUTPUT_FIELDS, OUTPUT_REQUIRED};

constexpr std::array<std::string_view, 2> EXPLAIN_FIELDS{"standard", "short"};
constexpr std::array<bool, 2> EXPLAIN_REQUIRED{};
constexpr RecordShape EXPLAIN{"Explain", EXPLAIN_FIELDS, EXPLAIN_REQUIRED};

std::vector<std::string> read_texts(RecordReader& reader) {
    std::vector<std::string> texts;
    reader.read_list([&] { texts.push_back(reader.read_text()); });
    return texts;
}

std::vector<EqRun> read_eq(RecordReader& reader) {
    std::vector<EqRun> runs;
    reader.read_list([&] {
        EqRun& run = runs.emplace_back();
        reader.read_tuple(2, [&](size_t element) {
            if (element == 0)
                run.text = reader.read_text();
            else
                run.style = reader.read_byte();
        });
    });
    return runs;
}

Output read_output(RecordReader& reader) {
    Output output;
    reader.read_record(OUTPUT, [&](size_t field) {
        std::string* fields[] = {&output.symbol, &output.meaning, &output.unit};
        *fields[field] = reader.read_text();
    });
    return output;
}

std::unordered_map<std::string, ExampleValue> read_example(RecordReader& reader) {
    std::unordered_map<std::string, ExampleValue> example;
    reader.read_table([&](std::string symbol) {
        ExampleValue pair;
        reader.read_tuple(2, [&](size_t element) { (element == 0 ? pair.value : pair.unit) = reader.read_text(); });
        example.insert_or_assign(std::move(symbol), std::move(pair));
    });
    return example;
}

CapData read_cap_data(RecordReader& reader) {
    CapData cap;
    reader.read_record(CAP_DATA, [&](size_t field) {
        switch (field) {
            case 0: cap.name = reader.read_text(); break;
            case 1: cap.kind = reader.read_text(); break;
            case 2: cap.purpose = reader.read_text(); break;
            case 3: cap.eq = read_eq(reader); break;
            case 4: cap.math = reader.read_optional_value(); break;
            case 5: cap.conditions = read_texts(reader); break;
            case 6: reader.read_list([&] { cap.cond_math.push_back(reader.read_optional_value()); }); break;
            case 7: reader.read_list([&] { cap.outputs.push_back(read_output(reader)); }); break;
            case 8: cap.question = reader.read_text(); break;
            case 9: cap.target = reader.read_optional_text(); break;
            case 10: cap.example = read_example(reader); break;
        }
    });
    return cap;
}

Explain read_explain(RecordReader& reader) {
    Explain explain;
    reader.read_record(
        EXPLAIN, [&](size_t field) { (field == 0 ? explain.standard : explain.short_) = reader.read_optional_text(); });
    return explain;
}

}  // namespace

ov::Expected<CapsFile, std::string> read_caps_file(std::string_view text) {
    RecordReader reader(text);
    CapsFile file;
    reader.read_record(CAPS_FILE, [&](size_t field) {
        switch (field) {
            case 0: file.id = reader.read_text(); break;
            case 1: file.dist = reader.read_text(); break;
            case 2: file.display = reader.read_text(); break;
            case 3: file.version = reader.read_text(); break;
            case 4:
                reader.read_table(
                    [&](std::string key) { file.caps.insert_or_assign(std::move(key), read_cap_data(reader)); });
                break;
            case 5:
                reader.read_table(
                    [&](std::string key) { file.explain.insert_or_assign(std::move(key), read_explain(reader)); });
                break;
        }
    });
    if (!reader.ok()) return ov::Unexpected{reader.fault()->text()};
    return file;
}

}  // namespace desktop
