#include "app/state/app_state.h"

#include <utility>

namespace desktop {

App::App(FontSet fonts_in, bool dark_in, RepaintHandle repaint_in, std::pair<WorkerSender, Receiver<WorkerMsg>> channel)
    : results_tx(std::move(channel.first)),
      results_rx(std::move(channel.second)),
      dark(dark_in),
      fonts(std::move(fonts_in)),
      repaint(std::move(repaint_in)) {}

}  // namespace desktop
