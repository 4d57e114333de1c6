#include "core/data/catalog.h"

#include <array>

#include "core/data/record_reader.h"

namespace desktop {
namespace {

constexpr std::array<std::string_view, 6> INDEX_MODEL_FIELDS{"id", "display", "field", "summary", "version", "topics"};
constexpr std::array<bool, 6> INDEX_MODEL_REQUIRED{true, true, true, true, true, true};
constexpr RecordShape INDEX_MODEL{"IndexModel", INDEX_MODEL_FIELDS, INDEX_MODEL_REQUIRED};

constexpr std::array<std::string_view, 2> INDEX_TOPIC_FIELDS{"name", "caps"};
constexpr std::array<bool, 2> INDEX_TOPIC_REQUIRED{true, true};
constexpr RecordShape INDEX_TOPIC{"IndexTopic", INDEX_TOPIC_FIELDS, INDEX_TOPIC_REQUIRED};

CatalogRow read_row(RecordReader& reader) {
    CatalogRow row;
    reader.read_tuple(3, [&](size_t element) {
        std::string* elements[] = {&row.key, &row.title, &row.kind};
        *elements[element] = reader.read_text();
    });
    return row;
}

IndexTopic read_topic(RecordReader& reader) {
    IndexTopic topic;
    reader.read_record(INDEX_TOPIC, [&](size_t field) {
        if (field == 0)
            topic.name = reader.read_text();
        else
            reader.read_list([&] { topic.caps.push_back(read_row(reader)); });
    });
    return topic;
}

IndexModel read_model(RecordReader& reader) {
    IndexModel model;
    reader.read_record(INDEX_MODEL, [&](size_t field) {
        if (field == 5) {
            reader.read_list([&] { model.topics.push_back(read_topic(reader)); });
            return;
        }
        std::string* texts[] = {&model.id, &model.display, &model.field, &model.summary, &model.version};
        *texts[field] = reader.read_text();
    });
    return model;
}

}  // namespace

ov::Expected<std::vector<IndexModel>, std::string> read_catalog(std::string_view text) {
    RecordReader reader(text);
    std::vector<IndexModel> models;
    reader.read_list([&] { models.push_back(read_model(reader)); });
    if (!reader.ok()) return ov::Unexpected{reader.fault()->text()};
    return models;
}

}  // namespace desktop
