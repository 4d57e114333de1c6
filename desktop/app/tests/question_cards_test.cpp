// The cards a question leaves above the pages go when the user moves on: opening a capability
// from the side panel, the home page or a link, the brand, the overview, or a card's close button.
#include <gtest/gtest.h>

#include <functional>

#include "app/state/app_state.h"
#include "app/state/navigation.h"

namespace desktop {
namespace {

constexpr std::string_view ROUTED_KEY = "aero_isa_properties";
constexpr std::string_view OTHER_KEY = "aero_density_altitude";

// An App after a question routed to ROUTED_KEY, with the card of an earlier question that
// chose nothing still shown.
App app_after_question() {
    App app(FontSet{}, false, RepaintHandle(nullptr), make_channel<WorkerMsg>());
    QuestionRoute route;
    route.row.model_id = aero::MODEL_ENTRY.id;
    route.row.key = std::string(ROUTED_KEY);
    app.route = route;
    app.ask_results = AskResults{"No model reads this question.", {}};
    open_capability(app, aero::MODEL_ENTRY.id, ROUTED_KEY, false);
    app.routed_key = CapabilityRef{std::string(aero::MODEL_ENTRY.id), std::string(ROUTED_KEY)};
    app.ask_results = AskResults{"No model reads this question.", {}};
    app.scroll_to_top = false;
    return app;
}

TEST(QuestionCards, MovingOnClearsThem) {
    struct Case {
        const char* action;
        std::function<void(App&)> act;
        bool route_kept;  // the question's route stays (its readings card shows only where routing opened)
    };
    const Case cases[] = {
        {"open from the side panel or a link",
         [](App& app) { open_capability(app, aero::MODEL_ENTRY.id, OTHER_KEY, false); }, true},
        {"the brand", [](App& app) { go_home(app); }, false},
        {"the overview row", [](App& app) { open_overview(app, aero::MODEL_ENTRY.id); }, true},
        {"a card's close button", [](App& app) { dismiss_question(app); }, false},
    };
    for (const Case& c : cases) {
        App app = app_after_question();
        ASSERT_TRUE(std::holds_alternative<CapPage>(app.page));
        c.act(app);
        EXPECT_FALSE(app.ask_results) << c.action;
        EXPECT_FALSE(app.routed_key && std::holds_alternative<CapPage>(app.page)) << c.action;
        EXPECT_EQ(app.route.has_value(), c.route_kept) << c.action;
    }
}

TEST(QuestionCards, TheHomePageStartsAtItsTop) {
    App app = app_after_question();
    go_home(app);
    EXPECT_TRUE(std::holds_alternative<HomePage>(app.page));
    EXPECT_TRUE(app.scroll_to_top);
}

TEST(QuestionCards, AnUnknownCapabilityChangesNothing) {
    App app = app_after_question();
    open_capability(app, aero::MODEL_ENTRY.id, "aero_no_such_capability", false);
    EXPECT_TRUE(app.ask_results);
    EXPECT_TRUE(app.routed_key);
}

}  // namespace
}  // namespace desktop
