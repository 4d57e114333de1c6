#include "headless_window.h"

#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/shell/frame.h"
#include "style/theme.h"

namespace desktop {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int IDLE_FRAMES_AT_MOST = 600;

double channel_luminance(float channel) {
    const double c = channel;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const ImVec4& colour) {
    return 0.2126 * channel_luminance(colour.x) + 0.7152 * channel_luminance(colour.y) +
           0.0722 * channel_luminance(colour.z);
}

}  // namespace

HeadlessWindow::HeadlessWindow(float width, float height, bool dark)
    : previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = FRAME_SECONDS;
    // The keys by the window backend's codes, as the application reads them.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    FontSet fonts = install_fonts();
    unsigned char* pixels = nullptr;
    int atlas_width = 0;
    int atlas_height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &atlas_width, &atlas_height);  // no renderer takes it
    apply_theme(dark);
    app_ = std::make_unique<App>(std::move(fonts), dark, RepaintHandle(nullptr), make_channel<WorkerMsg>());
}

HeadlessWindow::~HeadlessWindow() {
    app_.reset();
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

void HeadlessWindow::frame() {
    ImGui::NewFrame();
    update_frame(*app_);
    ImGui::Render();
    ImGui::GetIO().MouseWheel = 0.0f;
}

void HeadlessWindow::frames_until_idle() {
    for (int i = 0; i < IDLE_FRAMES_AT_MOST; ++i) {
        frame();
        const CapPage* page = std::get_if<CapPage>(&app_->page);
        if (!page || !page->busy) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    frame();
    frame();
}

void HeadlessWindow::click(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
}

void HeadlessWindow::scroll(ImVec2 at, float wheel) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseWheel = wheel;
    frame();
    frame();
}

void HeadlessWindow::type(const char* text) {
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frame();
}

void HeadlessWindow::press(ImGuiKey_ key, bool shift) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = shift;
    io.KeysDown[key] = true;
    frame();
    io.KeysDown[key] = false;
    frame();
    io.KeyShift = false;
}

ImGuiWindow* HeadlessWindow::window(const char* name) { return ImGui::FindWindowByName(name); }

double contrast_ratio(const ImVec4& a, const ImVec4& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace desktop
