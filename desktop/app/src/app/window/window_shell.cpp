#include "app/window/window_shell.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <stb_image.h>

#include <mutex>
#include <vector>

#include "app/window/key_event_queue.h"

namespace desktop {

struct RepaintHandle::State {
    std::mutex mutex;
    bool window_alive = true;
};

void RepaintHandle::request_repaint() const {
    if (!state_) return;
    std::lock_guard lock(state_->mutex);
    if (state_->window_alive) glfwPostEmptyEvent();
}

namespace {

// A newly opened popup or a changed layout settles within a few frames.
constexpr int FRAMES_UNTIL_STABLE = 3;
// While something moves, frames come at about 30 a second.
constexpr double ANIMATION_FRAME_SECONDS = 1.0 / 30.0;

KeyEventQueue& key_queue_of(GLFWwindow* window) {
    return *static_cast<KeyEventQueue*>(glfwGetWindowUserPointer(window));
}

void queue_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    const bool modifier = key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER;
    key_queue_of(window).push(
        {KeyEvent::Kind::Key, key, scancode, static_cast<KeyEvent::Action>(action), mods, 0, modifier});
}

void queue_character(GLFWwindow* window, unsigned codepoint) {
    key_queue_of(window).push({KeyEvent::Kind::Character, 0, 0, KeyEvent::Action::Press, 0, codepoint});
}

// Hands the toolkit this frame's share of the queued keyboard events.
void feed_key_events(GLFWwindow* window) {
    for (const KeyEvent& event : key_queue_of(window).take_frame_batch()) {
        if (event.kind == KeyEvent::Kind::Character) {
            ImGui_ImplGlfw_CharCallback(window, event.codepoint);
        } else {
            ImGui_ImplGlfw_KeyCallback(window, event.key, event.scancode, static_cast<int>(event.action), event.mods);
        }
    }
}

std::string last_glfw_error() {
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "the window system is not available";
}

void set_icon(GLFWwindow* window, std::span<const std::uint8_t> png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    if (!pixels) return;
    const GLFWimage image{width, height, pixels};
    glfwSetWindowIcon(window, 1, &image);
    stbi_image_free(pixels);
}

GLFWwindow* open_window(const WindowOptions& options) {
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);  // shown once its limits and icon are set
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
    GLFWwindow* window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!window) return nullptr;
    glfwSetWindowSizeLimits(window, options.min_width, options.min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
    set_icon(window, options.icon_png);
    glfwShowWindow(window);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    return window;
}

// Draws one frame; true while something on it moves.
bool draw_frame(GLFWwindow* window, WindowClient& client) {
    feed_key_events(window);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    const bool moving = client.update_frame();
    ImGui::Render();
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
    return moving;
}

void run_frames(GLFWwindow* window, WindowClient& client) {
    int frames_left = FRAMES_UNTIL_STABLE;
    bool moving = false;
    while (!glfwWindowShouldClose(window)) {
        if (frames_left > 0 || !key_queue_of(window).empty()) {
            glfwPollEvents();
        } else {
            if (moving) {
                glfwWaitEventsTimeout(ANIMATION_FRAME_SECONDS);
            } else {
                glfwWaitEvents();
            }
            frames_left = moving ? 1 : FRAMES_UNTIL_STABLE;  // a moving page draws again soon anyway
        }
        moving = draw_frame(window, client);
        --frames_left;
    }
}

}  // namespace

std::optional<std::string> run_window_shell(const WindowOptions& options, const ClientFactory& create) {
    if (!glfwInit()) return last_glfw_error();
    GLFWwindow* window = open_window(options);
    if (!window) {
        std::string error = last_glfw_error();
        glfwTerminate();
        return error;
    }
    auto repaint_state = std::make_shared<RepaintHandle::State>();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program writes nothing to disk
    io.LogFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;  // a blinking cursor would keep an idle window drawing
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    KeyEventQueue key_queue;
    glfwSetWindowUserPointer(window, &key_queue);
    glfwSetKeyCallback(window, queue_key);  // in place of the toolkit's, which the queue feeds
    glfwSetCharCallback(window, queue_character);
    ImGui_ImplOpenGL3_Init("#version 330");
    {
        std::unique_ptr<WindowClient> client = create(RepaintHandle(repaint_state));
        run_frames(window, *client);
    }  // the client and its textures go while the context is still current

    {
        std::lock_guard lock(repaint_state->mutex);
        repaint_state->window_alive = false;
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return std::nullopt;
}

}  // namespace desktop
