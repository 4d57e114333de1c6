#include "style/fonts.h"

#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/data/embedded_assets.h"

namespace desktop {
namespace {

// The characters the program can show: those of its embedded texts (display data, catalog,
// model data, its own labels, the formula layout's operators and delimiters) and those a user
// is likely to type (Latin-1, Greek letters, super- and subscripts, common operators). Anything
// else shows "?". Every font holds all of them, so the fewer, the faster a font is built; and a
// font's lookup table spans every code point up to the highest, which is why U+FFFD is not one.
// Static: an atlas keeps a pointer to its ranges.
constexpr ImWchar GLYPH_RANGES[] = {
    0x0020, 0x007E,                                                                  // ASCII
    0x00A0, 0x00FF,                                                                  // Latin-1: ° ± ² · × µ ½
    0x0121, 0x0121,                                                                  // ġ
    0x0300, 0x0308,                                                                  // combining accents
    0x0391, 0x03C9, 0x03D1, 0x03D1, 0x03D5, 0x03D6, 0x03F0, 0x03F1, 0x03F5, 0x03F5,  // Greek letters
    0x2010, 0x2027, 0x2030, 0x2034, 0x2044, 0x2044,  // dashes, quotes, bullet, ellipsis, primes
    0x2070, 0x209C,                                  // super- and subscripts
    0x2113, 0x2113,                                  // ℓ
    0x2190, 0x2193,                                  // arrows
    0x2202, 0x2202, 0x2208, 0x2208, 0x220F, 0x220F, 0x2211, 0x221A, 0x221E, 0x221E,  // ∂ ∈ ∏ ∑ − ∓ √ ∞
    0x2227, 0x222F, 0x2248, 0x2248, 0x2260, 0x2261, 0x2264, 0x2265,  // ∧ ∨ ∩ ∪ ∫ ∮ ≈ ≠ ≡ ≤ ≥
    0x2294, 0x2299, 0x22C5, 0x22C5,                                  // ⊔ ⊕ ⊗ ⊙ ⋅
    0x2308, 0x230B,                                                  // ⌈ ⌉ ⌊ ⌋
    0x2600, 0x2600, 0x263E, 0x263E,                                  // ☀ ☾ (the theme switch)
    0x27E8, 0x27E9,                                                  // ⟨ ⟩
    0,
};

struct Family {
    const char* name;
    std::initializer_list<const char*> faces;  // fallback order
};

// The first family is the proportional one.
const Family FAMILIES[] = {
    {"sans", {"sans"}},
    {"mono", {"mono", "sans"}},
    {"bold", {"bold", "sans"}},
    {"math", {"serif", "sans"}},
    {"math-it", {"serif-it", "serif", "sans"}},
    {"math-bf", {"serif-bf", "serif", "sans"}},
};

const Family& family_named(std::string_view name) {
    for (const Family& family : FAMILIES) {
        if (family.name == name) return family;
    }
    return FAMILIES[0];
}

int tenths(float size) { return static_cast<int>(std::lround(size * 10.0f)); }

void prepare(ImFontAtlas& atlas) {
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors;  // the window system draws the cursor
}

// One font of a family: its faces merged in order, the first face's glyphs winning.
ImFont* add_family_font(ImFontAtlas& atlas, const Family& family, float size) {
    ImFont* font = nullptr;
    for (const char* face : family.faces) {
        const std::string_view bytes = embedded_font(face).bytes;
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;  // the atlas copies the bytes until it is built
        config.MergeMode = font != nullptr;
        ImFont* added = atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()),
                                                   size, &config, GLYPH_RANGES);
        if (font == nullptr) font = added;
    }
    return font;
}

}  // namespace

FontSet& FontSet::operator=(FontSet&& other) noexcept {
    if (this != &other) {
        release();
        textures_ = other.textures_;
        atlases_ = std::exchange(other.atlases_, {});
        fonts_ = std::exchange(other.fonts_, {});
        last_frame_ = std::exchange(other.last_frame_, {});
        frame_ = other.frame_;
    }
    return *this;
}

FontSet::~FontSet() { release(); }

void FontSet::release() {
    if (textures_) {
        for (const auto& [key, atlas] : atlases_) {
            if (atlas->TexID != nullptr) textures_->destroy(atlas->TexID);
        }
    }
    atlases_.clear();
    fonts_.clear();
    last_frame_.clear();
}

void FontSet::forget_least_recent() {
    std::vector<std::pair<std::uint64_t, Key>> unused;
    for (const auto& [key, frame] : last_frame_) {
        if (frame < frame_) unused.emplace_back(frame, key);
    }
    std::sort(unused.begin(), unused.end());
    for (std::size_t i = 0; i < unused.size() && atlases_.size() > MAX_BUILT_FONTS; ++i) {
        const auto atlas = atlases_.find(unused[i].second);
        if (textures_ && atlas->second->TexID != nullptr) textures_->destroy(atlas->second->TexID);
        atlases_.erase(atlas);
        fonts_.erase(unused[i].second);
        last_frame_.erase(unused[i].second);
    }
    ++frame_;
}

float FontSet::built_size(float size) { return std::max(1.0f, std::floor(size * 10.0f + 1e-3f) / 10.0f); }

ImFont* FontSet::family(std::string_view name, float size) const {
    const Family& family = family_named(name);
    const float built = built_size(size);
    Key key{family.name, tenths(built)};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        if (const auto used = last_frame_.find(key); used != last_frame_.end()) used->second = frame_;
        return found->second;
    }
    auto atlas = std::make_unique<ImFontAtlas>();
    prepare(*atlas);
    ImFont* font = add_family_font(*atlas, family, built);
    if (!atlas->Build()) return ImGui::GetIO().Fonts->Fonts[0];
    atlas->ClearInputData();  // its copies of the faces: a built atlas is never built again
    if (textures_) {
        atlas->SetTexID(textures_->create(*atlas));
        atlas->ClearTexData();  // the texture holds the pixels now
    }
    fonts_.emplace(key, font);
    last_frame_.emplace(key, frame_);
    atlases_.emplace(std::move(key), std::move(atlas));
    return font;
}

FontSet install_fonts(std::optional<AtlasTextures> textures) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    prepare(atlas);
    FontSet fonts(textures);
    fonts.fonts_.emplace(FontSet::Key{FAMILIES[0].name, tenths(FontSet::BODY)},
                         add_family_font(atlas, FAMILIES[0], FontSet::BODY));
    atlas.Build();
    atlas.ClearInputData();
    return fonts;
}

bool has_glyph_for(char32_t character) {
    for (const ImWchar* range = GLYPH_RANGES; range[0] != 0; range += 2) {
        if (character >= range[0] && character <= range[1]) return true;
    }
    return false;
}

}  // namespace desktop
