// The font families: each family's first face wins, and characters it lacks come from the next.
#include <gtest/gtest.h>

#include <imgui.h>

#include <cfloat>
#include <string>
#include <vector>

#include "base/text/unicode_text.h"
#include "core/data/display_tables.h"
#include "model/dispatch/embedded_pack.h"
#include "selftest/hidden_gui_context.h"

namespace desktop {
namespace {

TEST(FontsTest, FamiliesFallBackThroughTheirFaces) {
    const HiddenGuiContext gui;
    const FontSet& fonts = gui.fonts();
    // The serif faces have the Greek letters and the integral; the weather sign comes from Sans.
    for (const char* family : {"math", "math-it", "math-bf"}) {
        ImFont* font = fonts.family(family, 21.0f);
        for (const ImWchar c : {ImWchar(u'γ'), ImWchar(u'∫'), ImWchar(u'√'), ImWchar(0x2600)}) {
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << family << ' ' << c;
        }
    }
    EXPECT_NE(fonts.mono(14.0f)->FindGlyphNoFallback(u'x'), nullptr);
    EXPECT_EQ(fonts.family("prose-or-anything", 14.5f), fonts.sans(14.5f));
    EXPECT_NE(fonts.family("math-it", 21.0f), fonts.family("math", 21.0f));
}

// Text of any size is drawn from the font built at its size rounded down to a tenth of a point,
// so a glyph is never drawn smaller than it was built and no thin stroke is lost.
TEST(FontsTest, TextIsDrawnFromAFontBuiltAtOrJustBelowItsSize) {
    const HiddenGuiContext gui;
    const FontSet& fonts = gui.fonts();
    const struct {
        float size;
        float built;
    } cases[] = {{11.005f, 11.0f}, {14.91f, 14.9f}, {10.5861f, 10.5f}, {13.2f, 13.2f}, {21.0f, 21.0f}, {36.75f, 36.7f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(FontSet::built_size(c.size), c.built) << c.size;
        EXPECT_FLOAT_EQ(fonts.family("math", c.size)->FontSize, c.built) << c.size;
    }
    EXPECT_EQ(fonts.family("math", 14.91f), fonts.family("math", 14.95f));
    EXPECT_NE(fonts.family("math", 14.91f), fonts.family("math", 15.5f));
    EXPECT_EQ(fonts.sans(FontSet::BODY), ImGui::GetIO().Fonts->Fonts[0]);  // the toolkit's default font
}

// The characters of every embedded text have glyphs; others, typed ones included, show as "?".
TEST(FontsTest, EmbeddedTextsHaveGlyphsAndOthersShowTheReplacement) {
    std::vector<std::string> texts{std::string(aero::embedded_capability_display()),
                                   std::string(aero::embedded_model_pack())};
    for (const IndexModel& model : catalog()) {
        for (const IndexTopic& topic : model.topics) {
            for (const CatalogRow& row : topic.caps) texts.push_back(topic.name + row.title);
        }
    }
    for (const std::string& text : texts) {
        for (const char32_t character : ov::decode_utf8(text)) {
            if (character >= 0x20) {
                EXPECT_TRUE(has_glyph_for(character)) << std::hex << std::uint32_t(character);
            }
        }
    }
    for (const char32_t interface_character : {U'☀', U'☾', U'·', U'…', U'•', U'—', U'↑', U'↓', U'−', U'⟨', U'⌋'}) {
        EXPECT_TRUE(has_glyph_for(interface_character)) << std::hex << std::uint32_t(interface_character);
    }
    const HiddenGuiContext gui;
    ImFont* sans = gui.fonts().sans(FontSet::BODY);
    EXPECT_FALSE(has_glyph_for(U'€'));
    EXPECT_EQ(sans->FindGlyphNoFallback(0x20AC), nullptr);
    EXPECT_EQ(sans->FindGlyph(0x20AC)->Codepoint, '?');
    EXPECT_GT(sans->CalcTextSizeA(FontSet::BODY, FLT_MAX, 0.0f, "\xe2\x82\xac 5").x, 0.0f);
}

// Each window width can ask for sizes of its own: the fonts drawn least recently go once more
// than MAX_BUILT_FONTS are built, and those the last frame drew stay as they are.
TEST(FontsTest, FontsDrawnLeastRecentlyGoBeyondTheLimit) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    {
        FontSet fonts = install_fonts();
        const std::size_t count = FontSet::MAX_BUILT_FONTS + 5;
        for (std::size_t i = 0; i < count; ++i) fonts.family("math", static_cast<float>(80 + i) / 10.0f);
        fonts.forget_least_recent();  // every one was drawn in the frame before
        EXPECT_EQ(fonts.built_count(), count);
        ImFont* recent = fonts.family("math", 8.4f);
        fonts.forget_least_recent();
        EXPECT_EQ(fonts.built_count(), FontSet::MAX_BUILT_FONTS);
        EXPECT_EQ(fonts.family("math", 8.4f), recent);
        EXPECT_EQ(fonts.built_count(), FontSet::MAX_BUILT_FONTS);
        EXPECT_FLOAT_EQ(fonts.family("math", 8.0f)->FontSize, 8.0f);  // built again when asked for
        EXPECT_EQ(fonts.built_count(), FontSet::MAX_BUILT_FONTS + 1);
    }
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
}

// A second installation builds the same atlas afresh.
TEST(FontsTest, InstallingTwiceGivesTheSameFonts) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    { const FontSet first = install_fonts(); }
    const int fonts_before = ImGui::GetIO().Fonts->Fonts.Size;
    const FontSet again = install_fonts();
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, fonts_before);
    EXPECT_EQ(again.family("math", 21.0f)->FontSize, 21.0f);
    EXPECT_LE(again.family("math", 40.0f)->ContainerAtlas->TexHeight, 8192);  // a texture every OpenGL driver takes
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
}

}  // namespace
}  // namespace desktop
