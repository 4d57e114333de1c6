#pragma once

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The fonts of one GUI context: the embedded DejaVu faces merged into font families, each a
// list of faces in fallback order (a character the first face lacks comes from the next):
//   "sans" (the proportional family): Sans
//   "mono": Sans Mono, Sans
//   "bold": Sans Bold, Sans
//   "math": Serif, Sans
//   "math-it": Serif Italic, Serif, Sans
//   "math-bf": Serif Bold, Serif, Sans
// The toolkit draws a font crisply only at the size it was built for, and a font drawn smaller
// than that loses its thin strokes (a minus sign one pixel high can miss every pixel). So each
// size asked for is drawn from a font built at that size rounded down to a tenth of a point,
// never from a larger one; each such font is built the first time it is asked for, in an atlas
// of its own, so that start-up builds only what the first frame shows. Formulas shrunk to fit
// the window ask for sizes that follow its width, so the fonts drawn least recently go again
// once more than MAX_BUILT_FONTS are built.
namespace desktop {

// Where a built atlas's pixels go: a texture of the window, after which the atlas lets its
// pixels go; or nowhere (no renderer: the atlas keeps its pixels, which the self-test paints with).
struct AtlasTextures {
    ImTextureID (*create)(const ImFontAtlas& atlas);
    void (*destroy)(ImTextureID texture);
};

class FontSet {
public:
    FontSet() = default;
    explicit FontSet(std::optional<AtlasTextures> textures) : textures_(textures) {}
    FontSet(FontSet&& other) noexcept { *this = std::move(other); }
    FontSet& operator=(FontSet&& other) noexcept;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    ImFont* sans(float size) const { return family("sans", size); }
    ImFont* bold(float size) const { return family("bold", size); }
    ImFont* mono(float size) const { return family("mono", size); }

    // The family's font for text of this size (an unknown family gives the proportional one),
    // built now when no text of its size was drawn before. UI thread only.
    ImFont* family(std::string_view name, float size) const;

    // The size of the font that draws text of `size`: rounded down to a tenth of a point.
    static float built_size(float size);

    // Between two frames: lets go of the fonts drawn least recently while more than
    // MAX_BUILT_FONTS are built, keeping every font the frame before asked for (its textures
    // are drawn until the next frame begins). UI thread only.
    void forget_least_recent();
    static constexpr std::size_t MAX_BUILT_FONTS = 40;
    std::size_t built_count() const { return atlases_.size(); }  // beside the body font

    // The body text style: the toolkit's default font.
    static constexpr float BODY = 14.5f;
    static constexpr float SMALL = 12.0f;

private:
    friend FontSet install_fonts(std::optional<AtlasTextures> textures);

    using Key = std::pair<std::string, int>;  // family, size in tenths of a point
    void release();

    std::optional<AtlasTextures> textures_;
    // Built on first use; what a family name and size give never changes.
    mutable std::map<Key, std::unique_ptr<ImFontAtlas>, std::less<>> atlases_;
    mutable std::map<Key, ImFont*, std::less<>> fonts_;
    mutable std::map<Key, std::uint64_t, std::less<>> last_frame_;  // of each built atlas
    std::uint64_t frame_ = 0;                                       // counts forget_least_recent's calls
};

// Installs the fonts into the current GUI context: its own atlas gets the body font, which
// the toolkit uploads and uses by default; every other font is built when first asked for and
// its atlas made a texture through `textures`. A second call builds the same fonts afresh.
FontSet install_fonts(std::optional<AtlasTextures> textures = std::nullopt);

// Whether the fonts have a glyph for this character; any other shows as "?".
bool has_glyph_for(char32_t character);

}  // namespace desktop
