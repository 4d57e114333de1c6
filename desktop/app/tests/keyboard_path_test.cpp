// The form as a keyboard reaches it: the input a page opened for filling gives the keyboard, a
// search result chosen with Enter putting typing and Tab in the form, and an answer marked as
// outdated once an input changes after it.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>

#include "app/state/navigation.h"
#include "headless_window.h"

namespace desktop {
namespace {

constexpr std::string_view ROCKET_KEY = "aero_rocket_delta_v";  // Isp = 300 s, m0, mf

FormField field(std::string symbol, std::string input_type, std::string value, bool required = true) {
    FormField made;
    made.symbol = std::move(symbol);
    made.input_type = std::move(input_type);
    made.value = std::move(value);
    made.required = required;
    return made;
}

TEST(FormFocus, TheFirstEmptyRequiredTextBoxElseTheFirstTextBox) {
    struct Case {
        const char* what;
        std::vector<FormField> fields;
        std::optional<std::string> target;
        std::optional<std::string> focus;
    };
    const Case cases[] = {
        {"all filled: the first box", {field("a", "number", "1"), field("b", "number", "2")}, {}, "a"},
        {"the first empty one",
         {field("a", "number", "1"), field("b", "number", " "), field("c", "number", "")},
         {},
         "b"},
        {"an empty optional one is no gap", {field("a", "number", "1"), field("b", "number", "", false)}, {}, "a"},
        {"lists are no text boxes",
         {field("k", "choice", ""), field("t", "boolean", ""), field("v", "vector", "1, 2")},
         {},
         "v"},
        {"the quantity to find has no box", {field("x", "number", ""), field("y", "number", "3")}, "x", "y"},
        {"no text box at all", {field("k", "choice", "a")}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        CapForm form;
        form.fields = c.fields;
        form.target = c.target;
        EXPECT_EQ(first_input_to_fill(form), c.focus) << c.what;
    }
}

TEST(FormFocus, AnAnswerIsStaleOnceTheFormDiffersFromTheOneComputed) {
    CapPage page;
    CapForm form;
    form.fields = {field("a", "number", "1")};
    form.target = "b";
    page.form = EditedForm(form);
    page.computed_form = form;
    EXPECT_FALSE(answer_is_stale(page)) << "no answer yet";
    page.result = ComputeResult{};
    EXPECT_FALSE(answer_is_stale(page));
    const std::function<void(CapForm&)> edits[] = {
        [](CapForm& f) { f.fields[0].value = "2"; },
        [](CapForm& f) { f.fields[0].unit = "km"; },
        [](CapForm& f) { f.target = "a"; },
    };
    for (const auto& edit : edits) {
        page.form = EditedForm(form);
        page.form.rewrite(edit);
        EXPECT_TRUE(answer_is_stale(page));
    }
}

// Which field's value or unit the last keys changed, as "symbol" or "symbol unit".
std::string changed_input(const CapForm& before, const CapForm& after) {
    for (std::size_t i = 0; i < before.fields.size(); ++i) {
        if (before.fields[i].value != after.fields[i].value) return before.fields[i].symbol;
        if (before.fields[i].unit != after.fields[i].unit) return before.fields[i].symbol + " unit";
    }
    return "(none)";
}

const CapForm& shown_form(App& app) { return std::get<CapPage>(app.page).form.form(); }

TEST(KeyboardPath, TypingAndTabGoOnInTheFormOfAChosenSearchResult) {
    HeadlessWindow window(1320.0f, 860.0f, false);
    App& app = window.app();
    window.frame();
    app.focus_search = true;  // Ctrl+K
    for (int i = 0; i < 3; ++i) window.frame();
    window.type("rocket delta");
    window.press(ImGuiKey_Enter);
    window.frames_until_idle();
    ASSERT_TRUE(std::holds_alternative<CapPage>(app.page));
    ASSERT_EQ(std::get<CapPage>(app.page).key, ROCKET_KEY);

    CapForm before = shown_form(app);
    window.type("9");
    EXPECT_EQ(changed_input(before, shown_form(app)), "Isp") << "typing went elsewhere";
    EXPECT_EQ(shown_form(app).fields.front().value, "9") << "the box's text is replaced as a whole";
    EXPECT_EQ(app.search_text.text(), "rocket delta");

    const std::vector<std::string> walk = {"Isp unit", "m0", "m0 unit", "mf", "mf unit"};
    for (const std::string& expected : walk) {
        window.press(ImGuiKey_Tab);
        before = shown_form(app);
        window.type("7");
        EXPECT_EQ(changed_input(before, shown_form(app)), expected);
    }
}

// After the last input, Tab reaches Compute, where Enter or Space computes and typing edits
// nothing; Shift+Tab goes back to the last input, Tab from Compute round to the first.
TEST(KeyboardPath, TabReachesComputeAfterTheLastInput) {
    struct Case {
        const char* what;
        ImGuiKey_ key;
    };
    for (const Case& c : {Case{"Enter", ImGuiKey_Enter}, Case{"Space", ImGuiKey_Space}}) {
        HeadlessWindow window(760.0f, 520.0f, c.key == ImGuiKey_Space);
        App& app = window.app();
        open_capability(app, aero::MODEL_ENTRY.id, ROCKET_KEY, true);
        window.frames_until_idle();
        app.focus_input = "mf";
        window.frame();
        window.frame();
        window.press(ImGuiKey_Tab);  // mf's unit
        window.press(ImGuiKey_Tab);  // Compute

        CapForm before = shown_form(app);
        window.type("7");
        EXPECT_EQ(changed_input(before, shown_form(app)), "(none)") << c.what << ": a box still has the keyboard";
        const std::uint64_t generation = app.generation;
        window.press(c.key);
        EXPECT_EQ(app.generation, generation + 1) << c.what << " on Compute";
        window.frames_until_idle();

        window.press(ImGuiKey_Tab, true);
        before = shown_form(app);
        window.type("7");
        EXPECT_EQ(changed_input(before, shown_form(app)), "mf unit") << c.what << ": Shift+Tab";
        window.press(ImGuiKey_Tab);
        window.press(ImGuiKey_Tab);
        before = shown_form(app);
        window.type("7");
        EXPECT_EQ(changed_input(before, shown_form(app)), "Isp") << c.what << ": Tab from Compute";
    }
}

// Page Down, Page Up, End and Home move the page while no text box has the keyboard; in a box
// they are the box's own keys and the page stays put.
TEST(KeyboardPath, PageKeysScrollThePageUnlessABoxIsEdited) {
    HeadlessWindow window(760.0f, 520.0f, false);
    App& app = window.app();
    open_capability(app, aero::MODEL_ENTRY.id, ROCKET_KEY, true);
    window.frames_until_idle();
    const ImGuiWindow* page = HeadlessWindow::window("##page");
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->ScrollMax.y, page->Size.y) << "the page must be longer than two views";

    window.press(ImGuiKey_PageDown);
    const float one_page = page->Scroll.y;
    EXPECT_GT(one_page, 0.0f);
    window.press(ImGuiKey_PageDown);
    EXPECT_GT(page->Scroll.y, one_page);
    window.press(ImGuiKey_PageUp);
    EXPECT_FLOAT_EQ(page->Scroll.y, one_page);
    window.press(ImGuiKey_End);
    EXPECT_FLOAT_EQ(page->Scroll.y, page->ScrollMax.y);
    window.press(ImGuiKey_Home);
    EXPECT_FLOAT_EQ(page->Scroll.y, 0.0f);

    app.focus_input = "Isp";
    window.frame();
    window.frame();
    const float with_box = page->Scroll.y;
    for (ImGuiKey_ key : {ImGuiKey_PageDown, ImGuiKey_End}) {
        window.press(key);
        EXPECT_FLOAT_EQ(page->Scroll.y, with_box) << key;
    }
}

TEST(KeyboardPath, AnEditedInputMarksTheAnswerStaleUntilComputed) {
    HeadlessWindow window(760.0f, 520.0f, true);
    App& app = window.app();
    open_capability(app, aero::MODEL_ENTRY.id, ROCKET_KEY, true);
    window.frames_until_idle();
    ASSERT_TRUE(std::get<CapPage>(app.page).result);
    EXPECT_FALSE(answer_is_stale(std::get<CapPage>(app.page)));

    app.focus_input = "m0";
    window.frame();
    window.frame();
    window.type("5");
    window.press(ImGuiKey_Tab);  // leaving the field computes nothing
    EXPECT_TRUE(answer_is_stale(std::get<CapPage>(app.page)));
    EXPECT_FALSE(std::get<CapPage>(app.page).busy);

    window.press(ImGuiKey_Enter);
    window.frames_until_idle();
    EXPECT_FALSE(answer_is_stale(std::get<CapPage>(app.page)));
}

}  // namespace
}  // namespace desktop
