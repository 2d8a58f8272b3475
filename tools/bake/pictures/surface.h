// Pixels in memory: drawing SVG into them, and reading and writing them as PNG or JPEG.
// Everything here throws std::runtime_error when it fails.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bake::pictures {

struct CairoRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* pen) const { cairo_destroy(pen); }
};

/// An image surface of premultiplied ARGB.
using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Pen = std::unique_ptr<cairo_t, CairoRelease>;

[[nodiscard]] Surface blank_surface(int width, int height);
[[nodiscard]] Pen pen_on(const Surface& surface);
[[nodiscard]] Surface render_svg(const std::string& svg, int width, int height);

/// The file's extension chooses the format. JPEG shows what is transparent as black.
void save_surface(const Surface& surface, const std::filesystem::path& file);
[[nodiscard]] Surface load_surface(const std::filesystem::path& file);

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// Read from the file's header alone; 0 by 0 if it is no picture.
[[nodiscard]] PixelSize size_of_file(const std::filesystem::path& file);

}  // namespace bake::pictures
