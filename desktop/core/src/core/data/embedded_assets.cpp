#include "core/data/embedded_assets.h"

#include <array>

#include "base/lib/fatal.h"

#define DECLARE_EMBEDDED(symbol)    \
    extern "C" const char symbol[]; \
    extern "C" const unsigned long symbol##_size;

DECLARE_EMBEDDED(FONT_DEJAVU_SANS)
DECLARE_EMBEDDED(FONT_DEJAVU_SANS_BOLD)
DECLARE_EMBEDDED(FONT_DEJAVU_SANS_MONO)
DECLARE_EMBEDDED(FONT_DEJAVU_SERIF)
DECLARE_EMBEDDED(FONT_DEJAVU_SERIF_BOLD)
DECLARE_EMBEDDED(FONT_DEJAVU_SERIF_ITALIC)
DECLARE_EMBEDDED(WINDOW_ICON_PNG)

namespace desktop {
namespace {

#define EMBEDDED_BYTES(symbol) std::string_view(symbol, symbol##_size)

const std::array<EmbeddedFont, 6> FONTS{{
    {"sans", EMBEDDED_BYTES(FONT_DEJAVU_SANS)},
    {"bold", EMBEDDED_BYTES(FONT_DEJAVU_SANS_BOLD)},
    {"mono", EMBEDDED_BYTES(FONT_DEJAVU_SANS_MONO)},
    {"serif", EMBEDDED_BYTES(FONT_DEJAVU_SERIF)},
    {"serif-bf", EMBEDDED_BYTES(FONT_DEJAVU_SERIF_BOLD)},
    {"serif-it", EMBEDDED_BYTES(FONT_DEJAVU_SERIF_ITALIC)},
}};

}  // namespace

std::span<const EmbeddedFont> embedded_fonts() { return FONTS; }

const EmbeddedFont& embedded_font(std::string_view name) {
    for (const EmbeddedFont& font : FONTS) {
        if (font.name == name) return font;
    }
    ov::fatal_stop("no embedded font named " + std::string(name));
}

std::string_view embedded_icon_png() { return EMBEDDED_BYTES(WINDOW_ICON_PNG); }

}  // namespace desktop
