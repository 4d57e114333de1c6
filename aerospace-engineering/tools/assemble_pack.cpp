// Build step: assembles the model pack sources listed in a manifest into the one
// document that the library embeds. Any fault stops the build with its message.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "base/lib/json_value.h"
#include "pack_assembly.h"
#include "tool_files.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "assemble_pack: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: assemble_pack MANIFEST OUTPUT");
    const std::filesystem::path manifest_path = argv[1];
    const std::filesystem::path output_path = argv[2];

    std::optional<std::string> manifest = aero::read_text_file(manifest_path);
    if (!manifest) return fail("cannot read " + manifest_path.string());

    const std::filesystem::path folder = manifest_path.parent_path();
    auto pack =
        aero::assemble_pack(*manifest, [&](const std::string& name) { return aero::read_text_file(folder / name); });
    if (!pack) return fail(pack.error());

    if (!aero::write_text_file(output_path, ov::write_json(*pack))) return fail("cannot write " + output_path.string());
    return 0;
}
