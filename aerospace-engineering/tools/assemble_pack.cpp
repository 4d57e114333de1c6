// Build step: assembles the model pack sources listed in a manifest into the one
// document that the library embeds, with the English words one letter away from its words
// (english_near_words.h) read from an English word list. Any fault stops the build with its message.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "base/lib/json_value.h"
#include "english_near_words.h"
#include "pack_assembly.h"
#include "tool_files.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "assemble_pack: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: assemble_pack MANIFEST ENGLISH_WORD_LIST OUTPUT");
    const std::filesystem::path manifest_path = argv[1];
    const std::filesystem::path output_path = argv[3];

    std::optional<std::string> manifest = aero::read_text_file(manifest_path);
    if (!manifest) return fail("cannot read " + manifest_path.string());

    const std::filesystem::path folder = manifest_path.parent_path();
    auto pack =
        aero::assemble_pack(*manifest, [&](const std::string& name) { return aero::read_text_file(folder / name); });
    if (!pack) return fail(pack.error());

    const std::optional<std::string> english = aero::read_text_file(argv[2]);
    if (!english) return fail(std::string("cannot read the English word list ") + argv[2]);
    ov::JsonValue near = ov::JsonValue::array();
    for (std::string& word : aero::english_words_near_model(*pack, aero::dictionary_words(*english)))
        near.push_back(ov::JsonValue::string(std::move(word)));
    for (auto& [name, value] : pack->members())
        if (name == "terms") value.add_member("english_near_words", std::move(near));

    if (!aero::write_text_file(output_path, ov::write_json(*pack))) return fail("cannot write " + output_path.string());
    return 0;
}
