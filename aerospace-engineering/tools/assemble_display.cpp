// Build step: assembles the capability display document and the catalog from the display
// manifest, its topic sources and the assembled model pack. Any fault stops the build.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "base/lib/json_value.h"
#include "display_assembly.h"
#include "tool_files.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "assemble_display: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return fail("usage: assemble_display MANIFEST MODEL_PACK CAPS_OUTPUT CATALOG_OUTPUT");
    const std::filesystem::path manifest_path = argv[1];
    const std::filesystem::path pack_path = argv[2];

    std::optional<std::string> manifest = aero::read_text_file(manifest_path);
    if (!manifest) return fail("cannot read " + manifest_path.string());
    std::optional<std::string> pack_text = aero::read_text_file(pack_path);
    if (!pack_text) return fail("cannot read " + pack_path.string());
    auto pack = ov::parse_json(*pack_text);
    if (!pack) return fail(pack_path.string() + ": " + pack.error().text());

    const std::filesystem::path folder = manifest_path.parent_path();
    auto documents = aero::assemble_display(
        *manifest, *pack, [&](const std::string& name) { return aero::read_text_file(folder / name); });
    if (!documents) return fail(documents.error());

    for (const auto& [path, document] :
         {std::pair{argv[3], &documents->capabilities}, {argv[4], &documents->catalog}}) {
        if (!aero::write_text_file(path, ov::write_json(*document))) return fail("cannot write " + std::string(path));
    }
    return 0;
}
