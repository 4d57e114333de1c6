#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

// A rasterised figure: rows top to bottom, 4 bytes R, G, B, A per pixel, straight alpha.
struct Raster {
    std::vector<uint8_t> pixels;
    uint32_t width = 0;   // 1 to 4096
    uint32_t height = 0;  // 1 to 4096
};

// One figure of an answer with its image, shared read-only between copies and threads.
struct RenderedFigure {
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg;
    std::shared_ptr<const Raster> raster;  // null when the SVG cannot be drawn
};

}  // namespace desktop
