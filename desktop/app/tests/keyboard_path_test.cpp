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
