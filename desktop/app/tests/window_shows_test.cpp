// The window as a person meets it, frame by frame without a display: the About window after a
// theme switch, what asking shows wherever the page was scrolled, and inputs the answer names.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include "app/pages/asking.h"
#include "app/shell/identity.h"
#include "app/state/navigation.h"
#include "headless_window.h"

namespace desktop {
namespace {

constexpr double READABLE_CONTRAST = 4.5;

// The centre of the theme switch, left of About at the right end of the top bar.
ImVec2 theme_switch_centre(const App& app) {
    const ImGuiWindow* top = HeadlessWindow::window("##top");
    const ImGuiStyle& style = ImGui::GetStyle();
    const char* label = app.dark ? "\u2600 Light" : "\u263e Dark";
    const float about_width = ImGui::CalcTextSize("About").x + 2.0f * style.FramePadding.x;
    const float theme_width = ImGui::CalcTextSize(label).x + 2.0f * style.FramePadding.x;
    const float right = top->ContentRegionRect.Max.x;
    return ImVec2(right - about_width - style.ItemSpacing.x - theme_width / 2.0f, top->Pos.y + top->Size.y / 2.0f);
}

TEST(WindowShows, TheAboutWindowReadsAfterAThemeSwitchEitherWay) {
    for (const bool started_dark : {false, true}) {
        HeadlessWindow window(1320.0f, 860.0f, started_dark);
        window.frame();
        window.click(theme_switch_centre(window.app()));
        ASSERT_NE(window.app().dark, started_dark) << "the theme switch was not clicked";
        window.app().about_open = true;
        window.frame();
        window.frame();
        ASSERT_NE(HeadlessWindow::window(("About " + window_title()).c_str()), nullptr);
        const ImVec4* colours = ImGui::GetStyle().Colors;
        EXPECT_GE(contrast_ratio(colours[ImGuiCol_Text], colours[ImGuiCol_WindowBg]), READABLE_CONTRAST)
            << (started_dark ? "dark to light" : "light to dark");
    }
}

// A page scrolled down to its figures, at the smallest window.
HeadlessWindow& scrolled_down(HeadlessWindow& window) {
    open_capability(window.app(), aero::MODEL_ENTRY.id, "aero_isa_properties", true);
    window.frames_until_idle();
    const ImGuiWindow* page = HeadlessWindow::window("##page");
    window.scroll(ImVec2(page->Pos.x + page->Size.x / 2.0f, page->Pos.y + page->Size.y / 2.0f), -40.0f);
    EXPECT_GT(HeadlessWindow::window("##page")->Scroll.y, 100.0f) << "the page did not scroll";
    return window;
}

TEST(WindowShows, AQuestionNothingReadsIsShownWhereverThePageWasScrolled) {
    HeadlessWindow window(760.0f, 520.0f, false);
    scrolled_down(window);
    window.app().ask_text.write("qqq zzz www");
    submit_question(window.app());
    window.frame();
    window.frame();
    ASSERT_TRUE(window.app().ask_results);
    // The card is the first thing of the page: in view when the page is at its top.
    EXPECT_EQ(HeadlessWindow::window("##page")->Scroll.y, 0.0f);
}

TEST(WindowShows, AnInputAnAnswerNamesIsMarkedAndTakesTheKeyboard) {
    HeadlessWindow window(760.0f, 520.0f, true);
    App& app = window.app();
    open_capability(app, aero::MODEL_ENTRY.id, "aero_rocket_delta_v", true);
    window.frames_until_idle();
    CapPage& page = std::get<CapPage>(app.page);
    page.form.rewrite([](CapForm& form) {
        for (FormField& field : form.fields) {
            if (field.symbol == "m0") field.value = "1e999";
        }
    });
    start_compute(app);
    window.frames_until_idle();
    const CapPage& answered = std::get<CapPage>(app.page);
    ASSERT_TRUE(answered.result);
    EXPECT_EQ(answered.result->field_notes, (std::vector<FieldNote>{{"m0", "not a finite number"}}));
    EXPECT_FALSE(app.focus_input) << "the focus request was taken by the form";
    EXPECT_NE(ImGui::GetActiveID(), 0u) << "no field has the keyboard";
}

// Isp empty, m0 too large to be finite, mf negative: each field is marked with its own note,
// and the message says all three.
TEST(WindowShows, EveryInputAtFaultIsMarked) {
    HeadlessWindow window(760.0f, 520.0f, false);
    App& app = window.app();
    open_capability(app, aero::MODEL_ENTRY.id, "aero_rocket_delta_v", true);
    window.frames_until_idle();
    std::get<CapPage>(app.page).form.rewrite([](CapForm& form) {
        for (FormField& field : form.fields) {
            if (field.symbol == "Isp") field.value = "";
            if (field.symbol == "m0") field.value = "1e999";
            if (field.symbol == "mf") field.value = "-5";
        }
    });
    start_compute(app);
    window.frames_until_idle();
    const CapPage& answered = std::get<CapPage>(app.page);
    ASSERT_TRUE(answered.result);
    std::vector<std::string> marked;
    for (const FieldNote& note : answered.result->field_notes) marked.push_back(note.symbol + ": " + note.text);
    ASSERT_EQ(marked.size(), 3u) << answered.result->message;
    EXPECT_EQ(marked[0], "Isp: needed");
    EXPECT_EQ(marked[1], "m0: not a finite number");
    EXPECT_EQ(marked[2].substr(0, 4), "mf: ") << marked[2];
    EXPECT_FALSE(answered.result->solved);
    EXPECT_TRUE(answered.figures.empty());
    EXPECT_NE(answered.result->message.find("needs the specific impulse Isp (s)."), std::string::npos)
        << answered.result->message;
}

const FormField& field_named(const CapPage& page, std::string_view symbol) {
    for (const FormField& field : page.form.form().fields) {
        if (field.symbol == symbol) return field;
    }
    ADD_FAILURE() << "no field " << symbol;
    return page.form.form().fields.front();
}

TEST(WindowShows, EscapeInAFieldKeepsWhatWasTyped) {
    HeadlessWindow window(1320.0f, 860.0f, false);
    App& app = window.app();
    open_capability(app, aero::MODEL_ENTRY.id, "aero_rocket_delta_v", true);
    window.frames_until_idle();
    app.focus_input = "m0";
    window.frame();
    window.frame();
    ASSERT_NE(ImGui::GetActiveID(), 0u) << "the field did not take the keyboard";
    window.type("5");
    const std::string typed = field_named(std::get<CapPage>(app.page), "m0").value;
    ASSERT_NE(typed, field_named(std::get<CapPage>(app.page), "m0").example_value) << "nothing was typed";
    window.press(ImGuiKey_Escape);
    EXPECT_EQ(ImGui::GetActiveID(), 0u) << "Escape leaves the field";
    EXPECT_EQ(field_named(std::get<CapPage>(app.page), "m0").value, typed);
}

// A question that lacks an input opens its page without computing: the missing input is marked
// where the keyboard goes, and the outcome says what is needed in the capability's words.
TEST(WindowShows, AQuestionThatLacksAnInputMarksIt) {
    HeadlessWindow window(760.0f, 520.0f, false);
    App& app = window.app();
    QuestionRoute route;
    route.row.model_id = aero::MODEL_ENTRY.id;
    route.row.key = "aero_rocket_delta_v";
    route.inputs = {{"m0", "1000", "kg"}, {"mf", "400", "kg"}};
    route.needs = {"Isp"};
    app.route = route;
    open_routed_capability(app, aero::MODEL_ENTRY.id, "aero_rocket_delta_v");
    window.frames_until_idle();
    const CapPage& page = std::get<CapPage>(app.page);
    EXPECT_FALSE(page.busy);
    ASSERT_TRUE(page.result);
    EXPECT_EQ(page.result->outcome, ov::Outcome::NeedsInput);
    EXPECT_EQ(page.result->field_notes, (std::vector<FieldNote>{{"Isp", "needed"}}));
    EXPECT_NE(page.result->message.find("needs the specific impulse Isp (s)."), std::string::npos)
        << page.result->message;
    EXPECT_NE(ImGui::GetActiveID(), 0u) << "no field has the keyboard";
}

}  // namespace
}  // namespace desktop
