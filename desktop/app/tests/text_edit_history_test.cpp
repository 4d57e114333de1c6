// The window's frame loop driven as a person drives it, through the toolkit's input: the mouse,
// typed characters and keys, one frame at a time, without a display. Where the program rewrites
// the text behind a text box (Escape in the search box, Reset, opening a capability, a question
// filling a form, Escape keeping what was typed in a form field), the box must not keep an undo
// history of the text it had before: Ctrl+Z would replay it on the new text, past its end, and
// the toolkit stops the program.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "app/shell/frame.h"
#include "app/state/app_state.h"
#include "app/state/navigation.h"

namespace desktop {
namespace {

constexpr std::string_view ROCKET_KEY = "aero_rocket_delta_v";  // its first input: Isp = 300 s
constexpr float SCAN_STEP = 3.0f;

// The keys the window system's backend names for the toolkit.
void map_keys(ImGuiIO& io) {
    const std::pair<ImGuiKey_, int> keys[] = {
        {ImGuiKey_Tab, GLFW_KEY_TAB},
        {ImGuiKey_LeftArrow, GLFW_KEY_LEFT},
        {ImGuiKey_RightArrow, GLFW_KEY_RIGHT},
        {ImGuiKey_UpArrow, GLFW_KEY_UP},
        {ImGuiKey_DownArrow, GLFW_KEY_DOWN},
        {ImGuiKey_Home, GLFW_KEY_HOME},
        {ImGuiKey_End, GLFW_KEY_END},
        {ImGuiKey_Delete, GLFW_KEY_DELETE},
        {ImGuiKey_Backspace, GLFW_KEY_BACKSPACE},
        {ImGuiKey_Enter, GLFW_KEY_ENTER},
        {ImGuiKey_Escape, GLFW_KEY_ESCAPE},
        {ImGuiKey_KeyPadEnter, GLFW_KEY_KP_ENTER},
        {ImGuiKey_A, GLFW_KEY_A},
        {ImGuiKey_C, GLFW_KEY_C},
        {ImGuiKey_V, GLFW_KEY_V},
        {ImGuiKey_X, GLFW_KEY_X},
        {ImGuiKey_Y, GLFW_KEY_Y},
        {ImGuiKey_Z, GLFW_KEY_Z},
    };
    for (const auto& [key, code] : keys) io.KeyMap[key] = code;
}

// A window of 1600 x 1600 points: the application state in a GUI context of its own. Its
// computations answer on a channel the test holds, since figures become textures only in a
// window with OpenGL.
class DrivenWindow : public testing::Test {
public:
    DrivenWindow() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1600.0f, 1600.0f);
        map_keys(io);
        app_.emplace(install_fonts(), false, RepaintHandle(nullptr), make_channel<WorkerMsg>());
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        auto [sender, receiver] = make_channel<WorkerMsg>();
        app_->results_tx = sender;
        answers_.emplace(std::move(receiver));
        frame();
    }

    ~DrivenWindow() override {
        app_.reset();
        ImGui::DestroyContext(context_);
    }

    App& app() { return *app_; }

    void frame() {
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        update_frame(*app_);
        ImGui::Render();
    }

    void click(ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }

    void type(std::string_view text) {
        for (const char c : text) ImGui::GetIO().AddInputCharacter(static_cast<unsigned char>(c));
        frame();
    }

    void press(int key, bool ctrl = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = ctrl;
        io.KeysDown[key] = true;
        frame();
        io.KeysDown[key] = false;
        io.KeyCtrl = false;
        frame();
    }

    // The first point, going down the named window `x_offset` points from its left edge, where
    // `found` holds once the mouse rests there; none when no point of the window does.
    std::optional<ImVec2> scan_down(const char* window_name, float x_offset, const std::function<bool()>& found) {
        const ImGuiWindow* window = ImGui::FindWindowByName(window_name);
        if (window == nullptr) return std::nullopt;
        const ImVec2 top = window->Pos;
        const float bottom = window->Pos.y + window->Size.y;
        for (float y = top.y; y < bottom; y += SCAN_STEP) {
            ImGui::GetIO().MousePos = ImVec2(top.x + x_offset, y);
            frame();
            if (found()) return ImVec2(top.x + x_offset, y + SCAN_STEP);
        }
        return std::nullopt;
    }

    std::optional<ImVec2> first_text_box(const char* window_name, float x_offset) {
        return scan_down(window_name, x_offset, [] { return ImGui::GetMouseCursor() == ImGuiMouseCursor_TextInput; });
    }

    // The first field of the capability page's form and its Reset button.
    ImVec2 first_field() {
        const std::optional<ImVec2> at = first_text_box("##page", 120.0f);
        if (!at) ADD_FAILURE() << "no text box on the page";
        return at.value_or(ImVec2());
    }
    ImVec2 reset_button() {
        const ImGuiID reset = ImGui::FindWindowByName("##page")->GetID("Reset");
        for (float x_offset = 200.0f; x_offset < 500.0f; x_offset += 40.0f) {
            if (const std::optional<ImVec2> at =
                    scan_down("##page", x_offset, [&] { return GImGui->HoveredId == reset; })) {
                return *at;
            }
        }
        ADD_FAILURE() << "no Reset button on the page";
        return ImVec2();
    }

    // Waits for the answer of the computation started last: one computation at a time runs.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::optional<WorkerMsg> message = answers_->try_receive()) {
                const auto* result = std::get_if<ResultMessage>(&*message);
                if (result && result->generation == app_->generation) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        FAIL() << "the computation did not answer";
    }

    std::string first_value() {
        const CapPage* page = std::get_if<CapPage>(&app_->page);
        return page ? page->form.form().fields.front().value : "(no page)";
    }

private:
    ImGuiContext* context_;
    std::optional<App> app_;
    std::optional<Receiver<WorkerMsg>> answers_;
};

TEST_F(DrivenWindow, UndoAfterEscapeClearedTheSearchBox) {
    const std::optional<ImVec2> box = first_text_box("##side", 40.0f);
    ASSERT_TRUE(box);
    click(*box);
    type("wing");
    press(GLFW_KEY_ENTER);  // opens the first result; the box keeps "wing"
    settle();
    ASSERT_TRUE(std::holds_alternative<CapPage>(app().page));
    ASSERT_EQ(app().search_text.text(), "wing");

    click(*box);
    type("x");
    press(GLFW_KEY_ESCAPE);
    EXPECT_EQ(app().search_text.text(), "");
    click(*box);
    press(GLFW_KEY_Z, true);
    frame();
    EXPECT_EQ(app().search_text.text(), "");
}

TEST_F(DrivenWindow, UndoAfterTheProgramRewroteAFormField) {
    struct Case {
        const char* rewrite;
        std::function<void(DrivenWindow&)> act;
        const char* value_after;
        bool computes = true;
    };
    const Case cases[] = {
        {"Reset", [](DrivenWindow& w) { w.click(w.reset_button()); }, "300"},
        {"Escape keeping what was typed", [](DrivenWindow& w) { w.press(GLFW_KEY_ESCAPE); }, "3000000000000", false},
        {"opening the capability again",
         [](DrivenWindow& w) { open_capability(w.app(), aero::MODEL_ENTRY.id, ROCKET_KEY, true); }, "300"},
        {"a question filling the form",
         [](DrivenWindow& w) {
             const std::optional<ImVec2> ask_box = w.first_text_box("##top", 300.0f);
             ASSERT_TRUE(ask_box);
             w.click(*ask_box);
             w.type("Rocket delta-v: Isp = 450 s, m0 = 120 t, mf = 30 t");
             w.press(GLFW_KEY_ENTER);
         },
         "450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewrite);
        open_capability(app(), aero::MODEL_ENTRY.id, ROCKET_KEY, true);
        settle();
        frame();
        click(first_field());
        type("0000000000");
        c.act(*this);
        if (c.computes) settle();
        frame();
        click(first_field());  // a readings card may now stand above the form
        press(GLFW_KEY_Z, true);
        press(GLFW_KEY_Z, true);
        EXPECT_EQ(first_value(), c.value_after);
        type("7");  // where the cursor is: within the text the box shows
        std::string typed = first_value();
        const std::size_t seven = typed.rfind('7');
        ASSERT_NE(seven, std::string::npos) << typed;
        EXPECT_EQ(typed.erase(seven, 1), c.value_after);
    }
}

}  // namespace
}  // namespace desktop
