#include "app/widgets/equation_text.h"

#include <imgui.h>

#include <algorithm>

#include "style/imgui_colour.h"

namespace desktop {
namespace {

constexpr float RUN_SIZE = 20.0f;
constexpr float SCRIPT_SIZE = 13.2f;

}  // namespace

void show_equation_runs(const CapData& cap, float width, const FontSet& fonts, Rgb colour) {
    ImDrawList* draw_list = ImGui::GetWindowDrawList();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float line_height = RUN_SIZE * 1.25f;
    float x = 0.0f;
    float y = 0.0f;
    for (const EqRun& run : cap.eq) {
        const bool script = run.style == 1 || run.style == 2;
        ImFont* font = script ? fonts.sans(SCRIPT_SIZE) : fonts.sans(RUN_SIZE);
        const float size = script ? SCRIPT_SIZE : RUN_SIZE;
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, run.text.c_str());
        if (x > 0.0f && x + extent.x > width) {
            x = 0.0f;
            y += line_height;
        }
        const float offset = run.style == 1   ? 0.0f
                             : run.style == 2 ? line_height - extent.y
                                              : (line_height - extent.y) / 2.0f;
        draw_list->PushTextureID(font->ContainerAtlas->TexID);  // each font size has an atlas of its own
        draw_list->AddText(font, size, ImVec2(origin.x + x, origin.y + y + offset), to_imu32(colour), run.text.c_str());
        draw_list->PopTextureID();
        x += extent.x;
    }
    ImGui::Dummy(ImVec2(std::min(width, std::max(x, 1.0f)), y + line_height));
}

}  // namespace desktop
