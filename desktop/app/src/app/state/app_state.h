#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/widgets/box_text.h"
#include "app/widgets/edited_form.h"
#include "app/widgets/figure_textures.h"
#include "app/window/window_shell.h"
#include "core/compute/channel.h"
#include "core/compute/compute_result.h"
#include "core/compute/worker_message.h"
#include "core/compute/worker_pool.h"
#include "core/data/cap_form.h"
#include "core/data/caps_file.h"
#include "core/search/question_route.h"
#include "model/dispatch/model_entry.h"
#include "style/fonts.h"

// The application state: the one object the UI thread owns. Workers reach it only through the
// results channel, which each frame drains before it draws.
namespace desktop {

struct CapPage {
    std::string key;
    std::string title;
    std::string topic;
    EditedForm form;
    CapForm computed_form;  // the form as the latest computation took it
    std::vector<ShownFigure> figures;
    std::optional<ComputeResult> result;
    const aero::ModelEntry* model = nullptr;
    const CapData* cap_data = nullptr;
    bool figures_dark = false;
    bool busy = false;
};

struct HomePage {};
struct OverviewPage {
    std::string_view model_id;
};
using Page = std::variant<HomePage, OverviewPage, CapPage>;

// A capability of a model: (model id, capability key).
using CapabilityRef = std::pair<std::string, std::string>;

// Workers for the window's engine work: a computation that is already stale may still run
// while the newest one starts at once on another.
constexpr unsigned WINDOW_WORKER_THREADS = 3;

struct App {
    App(FontSet fonts, bool dark, RepaintHandle repaint, std::pair<WorkerSender, Receiver<WorkerMsg>> channel);

    Page page = HomePage{};
    WorkerSender results_tx;
    Receiver<WorkerMsg> results_rx;
    BoxText search_text;
    std::size_t search_selection = 0;  // the highlighted search result
    BoxText ask_text;
    std::optional<QuestionRoute> route;       // the last question that chose a capability
    std::optional<AskResults> ask_results;    // the last question that chose none
    std::optional<std::string> focus_input;   // the form input that takes keyboard focus next frame
    std::optional<CapabilityRef> routed_key;  // the page that routing opened
    // A one-shot request to reveal this capability in the topic browser.
    std::optional<CapabilityRef> current_key;
    std::uint64_t generation = 0;
    bool dark = false;
    bool focus_search = false;  // Ctrl+K: the search box takes the keyboard focus
    bool about_open = false;
    bool scroll_to_top = false;
    // Once the input taking the keyboard for its note has it, the page scrolls to show that
    // note down to the outcome card, what explains why nothing was computed, until the user
    // takes over.
    bool reveal_outcome = false;

    FontSet fonts;
    RepaintHandle repaint;
    WorkerPool workers{WINDOW_WORKER_THREADS};
};

}  // namespace desktop
