// Build step: assembles the model pack sources listed in a manifest into the one
// document that the library embeds. Any fault stops the build with its message.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "lib/json_value.h"
#include "pack_assembly.h"

namespace {

std::optional<std::string> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool write_file(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

int fail(const std::string& message)
{
    std::cerr << "assemble_pack: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return fail("usage: assemble_pack MANIFEST OUTPUT");
    const std::filesystem::path manifest_path = argv[1];
    const std::filesystem::path output_path = argv[2];

    std::optional<std::string> manifest = read_file(manifest_path);
    if (!manifest) return fail("cannot read " + manifest_path.string());

    const std::filesystem::path folder = manifest_path.parent_path();
    auto pack = aero::assemble_pack(*manifest, [&](const std::string& name) { return read_file(folder / name); });
    if (!pack) return fail(pack.error());

    if (!write_file(output_path, ov::write_json(*pack))) {
        std::filesystem::remove(output_path);  // never leave a half-written pack for the embed step
        return fail("cannot write " + output_path.string());
    }
    return 0;
}
