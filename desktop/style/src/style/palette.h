#pragma once

#include <array>
#include <cstdint>

// The ten colours of one look; the panels paint with them and the toolkit's style is built from them.
namespace desktop {

struct Rgb {
    std::uint8_t r, g, b;
};

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

struct Palette {
    Rgb background;
    Rgb surface;
    Rgb card;
    Rgb border;
    Rgb text;
    Rgb muted;
    Rgb accent;
    Rgb positive;
    Rgb negative;
    Rgb inset;
};

inline constexpr Palette DARK_PALETTE{
    {18, 17, 23},    {23, 22, 29},   {29, 28, 37},   {48, 46, 59},    {232, 230, 239},
    {160, 157, 172}, {255, 92, 147}, {61, 214, 155}, {255, 138, 122}, {20, 19, 26},
};

inline constexpr Palette LIGHT_PALETTE{
    {245, 244, 248}, {238, 236, 243}, {255, 255, 255}, {224, 222, 232}, {29, 27, 38},
    {107, 104, 120}, {210, 40, 102},  {15, 128, 87},   {180, 58, 42},   {250, 249, 252},
};

inline const Palette& palette_of(bool dark) { return dark ? DARK_PALETTE : LIGHT_PALETTE; }

// The accent of the look, alpha included, scaled by `factor` and rounded: a premultiplied colour.
Rgba scaled_accent(bool dark, double factor);

// The selection fill: the accent scaled by 0.45 (dark) or 0.25 (light).
inline Rgba selection_fill(bool dark) { return scaled_accent(dark, dark ? 0.45 : 0.25); }

// The highlighted search result: the accent scaled by 0.22 (dark) or 0.1 (light).
inline Rgba search_highlight(bool dark) { return scaled_accent(dark, dark ? 0.22 : 0.1); }

}  // namespace desktop
