#include "core/compute/rasterize_svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/compute/svg_fonts.h"
#include "core/compute/svg_sanitize.h"
#include "figures/svg/figure_stylesheet.h"

namespace desktop {
namespace {

// Releases a GLib or cairo object at the end of its scope.
template <class T, void (*Release)(T*)>
struct Owned {
    T* object;
    explicit Owned(T* o) : object(o) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (object) Release(object);
    }
};

void release_gobject(RsvgHandle* handle) { g_object_unref(handle); }
void release_error(GError* error) { g_error_free(error); }
using Handle = Owned<RsvgHandle, release_gobject>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Error = Owned<GError, release_error>;

// A side in pixels: the scaled size rounded up, kept within 1 … RASTER_MAX_SIDE.
uint32_t raster_side(double size, float scale) {
    const double side = std::ceil(size * static_cast<double>(scale));
    if (!(side >= 1.0)) return 1;
    return static_cast<uint32_t>(std::min(side, static_cast<double>(RASTER_MAX_SIDE)));
}

// The document's own size: its width and height, else its view box.
bool intrinsic_size(RsvgHandle* handle, double& width, double& height) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return true;
    gboolean has_width = FALSE, has_height = FALSE, has_view_box = FALSE;
    RsvgLength unused_width, unused_height;
    RsvgRectangle view_box;
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &unused_width, &has_height, &unused_height, &has_view_box,
                                         &view_box);
    if (!has_view_box) return false;
    width = view_box.width;
    height = view_box.height;
    return true;
}

// Cairo's premultiplied native-endian ARGB as straight-alpha RGBA bytes.
uint8_t unpremultiply(uint32_t channel, uint32_t alpha) {
    const double straight = static_cast<double>(channel) / (static_cast<double>(alpha) / 255.0) + 0.5;
    return static_cast<uint8_t>(std::trunc(std::min(255.0, std::max(0.0, straight))));
}

std::vector<uint8_t> straight_rgba(const unsigned char* data, int stride, uint32_t width, uint32_t height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    uint8_t* out = pixels.data();
    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t column = 0; column < width; ++column, out += 4) {
            uint32_t argb;
            std::memcpy(&argb, data + static_cast<size_t>(row) * stride + column * 4, 4);
            const uint32_t a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            if (a == 255) {
                out[0] = r, out[1] = g, out[2] = b;
            } else if (a > 0) {
                out[0] = unpremultiply(r, a), out[1] = unpremultiply(g, a), out[2] = unpremultiply(b, a);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return pixels;
}

}  // namespace

std::shared_ptr<const Raster> rasterize_svg(std::string_view svg, bool dark, float scale) {
    if (svg.empty()) return nullptr;
    std::string text = sanitize_svg(svg);
    if (dark) text = ov::dark_figure(std::move(text));

    load_svg_options();
    GError* parse_error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &parse_error));
    Error parse_failure(parse_error);
    double width = 0.0, height = 0.0;
    if (!handle.object || !intrinsic_size(handle.object, width, height)) return nullptr;

    auto raster = std::make_shared<Raster>();
    raster->width = raster_side(width, scale);
    raster->height = raster_side(height, scale);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(raster->width),
                                               static_cast<int>(raster->height)));
    Context cairo(cairo_create(surface.object));
    cairo_scale(cairo.object, scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    GError* render_error = nullptr;
    const bool rendered = rsvg_handle_render_document(handle.object, cairo.object, &viewport, &render_error);
    Error render_failure(render_error);
    if (!rendered || cairo_status(cairo.object) != CAIRO_STATUS_SUCCESS) return nullptr;

    cairo_surface_flush(surface.object);
    raster->pixels = straight_rgba(cairo_image_surface_get_data(surface.object),
                                   cairo_image_surface_get_stride(surface.object), raster->width, raster->height);
    return raster;
}

}  // namespace desktop
