#include "selftest/offscreen_paint.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr float MARGIN = 4.0f;
constexpr ImU32 OPAQUE_WHITE = IM_COL32(255, 255, 255, 255);

// One glyph as the renderer draws it: a rectangle on screen and the atlas rectangle it shows.
struct GlyphQuad {
    ImVec2 min;
    ImVec2 max;
    ImVec2 uv_min;
    ImVec2 uv_max;
};

// The glyph rectangles the toolkit emits for one text, in the order of its visible glyphs.
std::vector<GlyphQuad> glyph_quads(const TextItem& item, ImVec2 position) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushClipRect(ImVec2(-1e6f, -1e6f), ImVec2(1e6f, 1e6f));
    list.PushTextureID(item.font->ContainerAtlas->TexID);
    list.AddText(item.font, item.size, position, OPAQUE_WHITE, item.text.data(), item.text.data() + item.text.size());
    std::vector<GlyphQuad> quads;
    for (int first = 0; first + 3 < list.VtxBuffer.Size; first += 4) {
        const ImDrawVert& top_left = list.VtxBuffer[first];
        const ImDrawVert& bottom_right = list.VtxBuffer[first + 2];
        quads.push_back({top_left.pos, bottom_right.pos, top_left.uv, bottom_right.uv});
    }
    return quads;
}

// The atlas's coverage at a texture coordinate, filtered linearly between the four nearest
// texels with the edges clamped, as the renderer's sampler filters it.
float coverage_at(const ImFontAtlas& atlas, float u, float v) {
    const float tx = u * static_cast<float>(atlas.TexWidth) - 0.5f;
    const float ty = v * static_cast<float>(atlas.TexHeight) - 0.5f;
    const float fx = std::floor(tx);
    const float fy = std::floor(ty);
    const auto texel = [&](float x, float y) {
        const int cx = std::clamp(static_cast<int>(x), 0, atlas.TexWidth - 1);
        const int cy = std::clamp(static_cast<int>(y), 0, atlas.TexHeight - 1);
        return static_cast<float>(atlas.TexPixelsAlpha8[cy * atlas.TexWidth + cx]);
    };
    const float ax = tx - fx;
    const float ay = ty - fy;
    const float top = texel(fx, fy) * (1.0f - ax) + texel(fx + 1.0f, fy) * ax;
    const float bottom = texel(fx, fy + 1.0f) * (1.0f - ax) + texel(fx + 1.0f, fy + 1.0f) * ax;
    return top * (1.0f - ay) + bottom * ay;
}

// Paints one glyph: every pixel whose centre lies inside the rectangle (left and top edges
// included, right and bottom excluded) takes the coverage sampled there. Returns how many
// pixels it painted with at least the visible coverage.
int paint_glyph(OffscreenImage& image, const ImFontAtlas& atlas, const GlyphQuad& quad) {
    const float width = quad.max.x - quad.min.x;
    const float height = quad.max.y - quad.min.y;
    if (width <= 0.0f || height <= 0.0f) return 0;
    int painted = 0;
    const int first_x = std::max(0, static_cast<int>(std::ceil(quad.min.x - 0.5f)));
    const int first_y = std::max(0, static_cast<int>(std::ceil(quad.min.y - 0.5f)));
    for (int y = first_y; y < image.height && static_cast<float>(y) + 0.5f < quad.max.y; ++y) {
        const float v =
            quad.uv_min.y + (static_cast<float>(y) + 0.5f - quad.min.y) / height * (quad.uv_max.y - quad.uv_min.y);
        for (int x = first_x; x < image.width && static_cast<float>(x) + 0.5f < quad.max.x; ++x) {
            const float u =
                quad.uv_min.x + (static_cast<float>(x) + 0.5f - quad.min.x) / width * (quad.uv_max.x - quad.uv_min.x);
            const auto alpha = static_cast<std::uint8_t>(std::lround(std::min(coverage_at(atlas, u, v), 255.0f)));
            std::uint8_t& pixel = image.alpha[static_cast<std::size_t>(y) * image.width + x];
            pixel = std::max(pixel, alpha);
            if (alpha >= VISIBLE_COVERAGE) ++painted;
        }
    }
    return painted;
}

}  // namespace

PaintedText paint_text_offscreen(const MathBox& box) {
    struct ItemQuads {
        const TextItem* text;
        std::vector<GlyphQuad> quads;
    };
    // Laid out with the box's origin at (0, 0); the image then spans every glyph and the box.
    std::vector<ItemQuads> items;
    ImVec2 low(0.0f, -box.ascent);
    ImVec2 high(box.width, box.descent);
    for (const DrawItem& item : box.items) {
        const TextItem* text = std::get_if<TextItem>(&item);
        if (text == nullptr || text->font == nullptr || text->text.empty()) continue;
        if (text->font->ContainerAtlas->TexPixelsAlpha8 == nullptr) continue;  // its pixels went to a texture
        std::vector<GlyphQuad> quads = glyph_quads(*text, text->position);
        if (quads.empty()) continue;  // only spaces
        for (const GlyphQuad& quad : quads) {
            low = ImVec2(std::min(low.x, quad.min.x), std::min(low.y, quad.min.y));
            high = ImVec2(std::max(high.x, quad.max.x), std::max(high.y, quad.max.y));
        }
        items.push_back({text, std::move(quads)});
    }
    PaintedText painted;
    OffscreenImage& image = painted.image;
    image.origin = ImVec2(MARGIN - std::floor(low.x), MARGIN - std::floor(low.y));
    image.width = static_cast<int>(std::ceil(high.x) - std::floor(low.x) + 2.0f * MARGIN);
    image.height = static_cast<int>(std::ceil(high.y) - std::floor(low.y) + 2.0f * MARGIN);
    image.alpha.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    for (const ItemQuads& item : items) {
        ++painted.items;
        bool every_glyph_shows = true;
        for (GlyphQuad quad : item.quads) {
            quad.min = ImVec2(quad.min.x + image.origin.x, quad.min.y + image.origin.y);
            quad.max = ImVec2(quad.max.x + image.origin.x, quad.max.y + image.origin.y);
            if (paint_glyph(image, *item.text->font->ContainerAtlas, quad) == 0) every_glyph_shows = false;
        }
        if (!every_glyph_shows) painted.lost.push_back({item.text->text, item.text->size});
    }
    return painted;
}

}  // namespace desktop
