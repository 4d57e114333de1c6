#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

// The window and its event loop: GLFW with an OpenGL 3 context and Dear ImGui on top. The loop
// draws only while something changes or moves and otherwise sleeps until an event or a repaint
// request. Keyboard events reach the toolkit through a queue, so that a key tapped between two
// frames is still seen pressed.
namespace desktop {

struct WindowOptions {
    std::string title;
    std::string app_id;
    int width = 1320;
    int height = 860;
    int min_width = 760;
    int min_height = 520;
    std::span<const std::uint8_t> icon_png;  // decoded to RGBA; a PNG that does not decode gives no icon
};

// Wakes the UI thread from any thread; does nothing once the window is gone, nor for a handle
// made without a window (a null state), as the frames of the tests are.
class RepaintHandle {
public:
    struct State;
    explicit RepaintHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void request_repaint() const;

private:
    std::shared_ptr<State> state_;
};

// What the shell runs once per frame, between the toolkit's new frame and its rendering.
class WindowClient {
public:
    virtual ~WindowClient() = default;
    // True while something drawn moves (a spinner): the next frame then follows shortly even
    // without an event. An idle window draws nothing.
    virtual bool update_frame() = 0;
};

using ClientFactory = std::function<std::unique_ptr<WindowClient>(const RepaintHandle&)>;

// Opens the window, calls `create` once with the GUI context current, runs frames until the
// window is closed. Returns the error text when no window could be opened.
std::optional<std::string> run_window_shell(const WindowOptions& options, const ClientFactory& create);

}  // namespace desktop
