#pragma once

#include <imgui.h>

#include <memory>

#include "app/state/app_state.h"

struct ImGuiWindow;

namespace desktop {

// The application's frames without a window: a GUI context of its own with the application's
// fonts and theme, the App, and a mouse to click and scroll with. The context is current from
// construction to destruction; nest such windows, never interleave them.
class HeadlessWindow {
public:
    HeadlessWindow(float width, float height, bool dark);
    ~HeadlessWindow();
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    App& app() { return *app_; }

    // One frame of the application, drawn and rendered.
    void frame();
    // Frames until the worker threads' answers arrived (or a few seconds passed).
    void frames_until_idle();
    // The left button pressed and released at `at`, over three frames.
    void click(ImVec2 at);
    // The mouse wheel turned over `at` (negative: down the page).
    void scroll(ImVec2 at, float wheel);
    // Characters typed into the box that has the keyboard, one frame.
    void type(const char* text);
    // A key of the toolkit's named keys pressed and released, over two frames, Shift held when asked.
    void press(ImGuiKey_ key, bool shift = false);

    // A window of the frame by its name ("##page"), or null.
    static ImGuiWindow* window(const char* name);

private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
    std::unique_ptr<App> app_;
};

// The contrast ratio of two colours, 1 to 21, as the accessibility guidelines define it.
double contrast_ratio(const ImVec4& a, const ImVec4& b);

}  // namespace desktop
