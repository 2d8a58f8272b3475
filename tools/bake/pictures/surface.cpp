/*
 * Connects cairo surfaces with librsvg, which draws SVG into them, and with gdk-pixbuf, which
 * reads and writes JPEG. PNG goes through cairo directly, while JPEG takes a detour over a pixbuf,
 * with pair_pixels walking both images in step for either direction. Errors reported by GLib
 * become exceptions in fail, and cairo's status codes in check.
 */
#include "bake/pictures/surface.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <stdexcept>

namespace bake::pictures {
namespace {

// A text, because gdk_pixbuf_save takes its options as strings.
constexpr const char* kJpegQuality = "92";

// Gives back the one reference that the creating function handed over.
template <typename T>
using Owned = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

[[noreturn]] void fail(GError* error) {
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

void check(cairo_status_t status, const std::filesystem::path& file) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

/// Calls `visit` with each pixel of the surface and the RGB bytes at the same place in `pixbuf`.
template <typename Visit>
void pair_pixels(cairo_surface_t* surface, GdkPixbuf* pixbuf, Visit visit) {
  // Cairo has to finish pending drawing before its memory is touched directly, and must be told
  // afterwards that the memory may have changed.
  cairo_surface_flush(surface);
  // Runs through all rows without a break, as 32-bit rows have no padding. This needs a surface
  // exactly as wide as the pixbuf.
  auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
    // Pixbuf rows may be padded: three RGB pixels take 9 bytes, but the next row can start at 12.
    // So each row's start is computed afresh.
    guchar* rgb = gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < width; ++x, rgb += channels) visit(*pixel++, rgb);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The font matcher under the SVG renderer keeps what it has matched until the process ends, which
// the leak checker would otherwise report after every test that draws words.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

// The new surface is fully transparent.
Surface blank_surface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Pen pen_on(const Surface& surface) { return Pen(cairo_create(surface.get())); }

Surface render_svg(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const Owned<RsvgHandle> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!document) fail(error);
  Surface surface = blank_surface(width, height);
  // The drawing is fitted into this rectangle, so the caller's size counts and not the one written
  // in the SVG.
  const RsvgRectangle whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(document.get(), pen_on(surface).get(), &whole, &error))
    fail(error);
  cairo_surface_flush(surface.get());
  return surface;
}

void save_surface(const Surface& surface, const std::filesystem::path& file) {
  // Only exactly ".jpg" means JPEG. Any other extension, ".jpeg" and ".JPG" included, is written
  // as PNG.
  if (file.extension() != ".jpg")
    return check(cairo_surface_write_to_png(surface.get(), file.c_str()), file);
  const Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8,
                                               cairo_image_surface_get_width(surface.get()),
                                               cairo_image_surface_get_height(surface.get())));
  pair_pixels(surface.get(), pixbuf.get(), [](std::uint32_t pixel, guchar* rgb) {
    // Shifts by 16, 8 and 0: 0xff336699 gives 0x33, 0x66, 0x99, and the alpha is dropped.
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<guchar>(pixel >> (16 - 8 * i));
  });
  GError* error = nullptr;
  // The options are pairs of key and value, ended by a null pointer.
  if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), "jpeg", &error, "quality", kJpegQuality,
                       nullptr)) {
    fail(error);
  }
}

Surface load_surface(const std::filesystem::path& file) {
  if (file.extension() != ".jpg") {
    Surface surface(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo returns a surface even on failure, so the status has to be asked for.
    check(cairo_surface_status(surface.get()), file);
    return surface;
  }
  GError* error = nullptr;
  const Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_file(file.c_str(), &error));
  if (!pixbuf) fail(error);
  Surface surface =
      blank_surface(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
  pair_pixels(surface.get(), pixbuf.get(), [](std::uint32_t& pixel, const guchar* rgb) {
    // The opaque alpha is pushed to the top by the three shifts: 0xff, 0xff33, 0xff3366,
    // 0xff336699.
    pixel = 0xff;
    for (int i = 0; i < 3; ++i) pixel = pixel << 8 | rgb[i];
  });
  return surface;
}

PixelSize size_of_file(const std::filesystem::path& file) {
  PixelSize size;
  // A fresh PixelSize is returned on failure, so nothing that the call left in `size` gets out.
  return gdk_pixbuf_get_file_info(file.c_str(), &size.width, &size.height) ? size : PixelSize{};
}

}  // namespace bake::pictures
