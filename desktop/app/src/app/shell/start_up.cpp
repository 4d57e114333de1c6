#include "app/shell/start_up.h"

#include <imgui.h>

#include <iostream>

#include "app/pages/asking.h"
#include "app/shell/command_line.h"
#include "app/shell/frame.h"
#include "app/shell/identity.h"
#include "app/state/app_state.h"
#include "app/state/navigation.h"
#include "app/widgets/atlas_textures.h"
#include "app/window/window_shell.h"
#include "base/lib/debug_text.h"
#include "core/compute/workers.h"
#include "core/data/embedded_assets.h"
#include "style/fonts.h"
#include "style/theme.h"

namespace desktop {
namespace {

class AppWindow final : public WindowClient {
public:
    explicit AppWindow(std::unique_ptr<App> app) : app_(std::move(app)) {}
    bool update_frame() override { return desktop::update_frame(*app_); }

private:
    std::unique_ptr<App> app_;
};

bool chosen_theme_dark(const std::optional<std::string>& theme) {
    if (theme == "dark") return true;
    if (theme == "light") return false;
    return TOOLKIT_DEFAULT_DARK;
}

// "aerospace_engineering/aero_isa_properties" opens that capability and computes it; the model id
// alone (with or without "/") shows the model's overview; another model changes nothing.
void open_from_command_line(App& app, const std::string& open) {
    const std::size_t slash = open.find('/');
    const std::string model = open.substr(0, slash);
    const std::string key = slash == std::string::npos ? "" : open.substr(slash + 1);
    if (model != aero::MODEL_ENTRY.id) return;
    if (key.empty()) {
        app.page = OverviewPage{aero::MODEL_ENTRY.id};
    } else {
        open_capability(app, model, key, true);
    }
}

std::unique_ptr<WindowClient> create_app(const LaunchOptions& options, const RepaintHandle& repaint) {
    FontSet fonts = install_fonts(window_atlas_textures());
    const bool dark = chosen_theme_dark(options.theme);
    apply_theme(dark);
    auto app = std::make_unique<App>(std::move(fonts), dark, repaint, make_channel<WorkerMsg>());
    app->workers.post(WorkerPool::Kind::WarmUp, warm_up);
    if (options.ask) {
        app->ask_text.write(*options.ask);
        submit_question(*app);
    } else if (options.open) {
        open_from_command_line(*app, *options.open);
    }
    return std::make_unique<AppWindow>(std::move(app));
}

// Output that standard output did not take whole (a full disk, a closed pipe) fails the run.
int after_output(int status) {
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << "ORVENA could not write its output\n";
    return 1;
}

}  // namespace

int run_main(const std::vector<std::string>& arguments, SelfTestRun run_selftest) {
    const LaunchRequest request = read_command_line(arguments);
    switch (request.mode) {
        case LaunchMode::PrintVersion: std::cout << version_line() << '\n'; return after_output(0);
        case LaunchMode::PrintUsage: std::cout << usage_line() << '\n'; return after_output(0);
        case LaunchMode::SelfTest: return after_output(run_selftest());
        case LaunchMode::OpenWindow: break;
    }
    const std::string_view icon = embedded_icon_png();
    const WindowOptions window{window_title(),
                               app_id(),
                               1320,
                               860,
                               760,
                               520,
                               {reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()}};
    const std::optional<std::string> error =
        run_window_shell(window, [&](const RepaintHandle& repaint) { return create_app(request.options, repaint); });
    if (error) {
        // The error can quote the DISPLAY variable, which may hold any bytes.
        std::cerr << "ORVENA could not open its window: " << ov::debug_escaped(*error) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace desktop
