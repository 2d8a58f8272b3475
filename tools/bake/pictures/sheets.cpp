/*
 * Lays baked pictures out on square pages and saves each page as a PNG. write_sheets picks and
 * sorts the files and feeds them one at a time to a SheetWriter, which shrinks each into a cell,
 * places it in the current row and saves the page once a cell no longer fits below. The writer's
 * pen and cursor belong to the current page and are replaced together with it.
 */
#include "bake/pictures/sheets.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bake/pictures/caption.h"
#include "bake/pictures/surface.h"
#include "base/data.h"
#include "base/text.h"

namespace bake::pictures {
namespace {

namespace fs = std::filesystem;

constexpr int kSheetSide = 1600;
constexpr int kGap = 6;
constexpr int kLabelSize = 11;
constexpr int kLabelHeight = 16;
/// Two screens fit below each other at no less than half size.
constexpr double kLargestCell = 750;

// With no flags set, a star in a pattern also matches a slash. The name still has its extension
// here, so "tree" does not match "tree.png", but "tree*" does.
bool matches(const fs::path& name, const std::string& patterns) {
  return patterns.empty() ||
         std::ranges::any_of(base::split(patterns, ','), [&](std::string_view piece) {
           const std::string pattern(piece);
           return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 ||
                  fnmatch(pattern.c_str(), name.filename().c_str(), 0) == 0;
         });
}

/// Fills sheets in rows from the top left.
class SheetWriter {
 public:
  SheetWriter(fs::path directory, double zoom) : directory_(std::move(directory)), zoom_(zoom) {}

  void add(const Surface& picture, const std::string& label) {
    const double full_width = cairo_image_surface_get_width(picture.get());
    const double full_height = cairo_image_surface_get_height(picture.get());
    // Without a large zoom, a 1000 by 500 picture gets min(1, 750 / 1000) = 0.75 and becomes 750
    // by 375.
    const double scale = std::min(zoom_, kLargestCell / std::max(full_width, full_height));
    const int width = static_cast<int>(full_width * scale);
    const int height = static_cast<int>(full_height * scale);
    cairo_text_extents_t text;
    cairo_text_extents(pen_.get(), label.c_str(), &text);
    // A label wider than its picture widens the cell, so that neighbouring labels do not run into
    // each other.
    const int cell_width = std::max(width, static_cast<int>(text.x_advance)) + kGap;

    if (x_ + cell_width > kSheetSide) x_ = kGap, y_ = bottom_;
    // A tall picture can end the page in the middle of a row. finish() also resets the cursor, so
    // the picture then starts at the top left. An empty page has room for any cell, as 16 + 750 +
    // 6 is below 1600.
    if (y_ + kLabelHeight + height + kGap > kSheetSide) finish();
    draw(picture, label, scale, width, height);
    x_ += cell_width;
    // Pictures in a row differ in height, and the next row must start below the tallest.
    bottom_ = std::max(bottom_, y_ + kLabelHeight + height + kGap);
  }

  /// Writes what has been added since the last sheet.
  void finish() {
    // The page is transparent where nothing was drawn, so the dark ground goes onto the trimmed
    // copy first and the page over it.
    const Surface trimmed = blank_surface(kSheetSide, bottom_);
    const Pen pen = pen_on(trimmed);
    cairo_set_source_rgb(pen.get(), 0.25, 0.29, 0.31);
    cairo_paint(pen.get());
    cairo_set_source_surface(pen.get(), sheet_.get(), 0, 0);
    cairo_paint(pen.get());
    const fs::path file = directory_ / fmt::format("sheet-{}.png", ++written_);
    save_surface(trimmed, file);
    fmt::print("{}\n", file.string());

    sheet_ = blank_surface(kSheetSide, kSheetSide);
    // The old pen still draws on the old page, so it has to be replaced after the page.
    pen_ = label_pen(sheet_);
    x_ = kGap, y_ = bottom_ = 0;
  }

 private:
  static Pen label_pen(const Surface& sheet) {
    Pen pen = pen_on(sheet);
    cairo_select_font_face(pen.get(), kTypeface, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), kLabelSize);
    return pen;
  }

  /// The picture stands on a middle green, against which both dark and pale edges show.
  void draw(const Surface& picture, const std::string& label, double scale, int width, int height) {
    cairo_t* pen = pen_.get();
    cairo_save(pen);
    cairo_translate(pen, x_, y_ + kLabelHeight);
    cairo_set_source_rgb(pen, 1, 1, 1);
    // The baseline lies at 11 - 16 + 1 = -4, four pixels above the picture.
    cairo_move_to(pen, 0, kLabelSize - kLabelHeight + 1);
    cairo_show_text(pen, label.c_str());
    cairo_set_source_rgb(pen, 0.58, 0.69, 0.55);
    cairo_rectangle(pen, 0, 0, width, height);
    cairo_fill(pen);
    // Scaling starts only now, because the green rectangle's width and height are already scaled.
    cairo_scale(pen, scale, scale);
    cairo_set_source_surface(pen, picture.get(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
  }

  fs::path directory_;
  double zoom_;
  Surface sheet_ = blank_surface(kSheetSide, kSheetSide);
  // Must be declared after sheet_, which its initializer reads.
  Pen pen_ = label_pen(sheet_);
  int x_ = kGap;
  int y_ = 0;
  int bottom_ = 0;
  int written_ = 0;
};

}  // namespace

void write_sheets(const Folders& folders, const fs::path& directory, const std::string& names,
                  const std::string& zoom) {
  const double factor = zoom.empty() ? 1 : base::parse_double(zoom).value_or(0);
  // Written this way round, the test also turns away NaN. Text that is no number has become 0
  // above.
  if (!(factor > 0)) throw base::DataError(fmt::format("\"{}\" is not a zoom factor", zoom));
  const fs::path baked = folders.assets / "pictures";
  std::vector<fs::path> files = files_below(baked);
  std::erase_if(
      files, [&](const fs::path& file) { return !matches(file.lexically_relative(baked), names); });
  if (files.empty()) throw base::DataError(fmt::format("no baked picture matches \"{}\"", names));
  // Frame 2 comes before frame 10, and a picture's two languages stand together.
  std::ranges::stable_sort(files, [](const fs::path& a, const fs::path& b) {
    // Only the file names are compared, so equal names from different folders tie and keep the
    // order they had.
    return strverscmp(a.filename().c_str(), b.filename().c_str()) < 0;
  });

  fs::create_directories(directory);
  SheetWriter writer(directory, factor);
  for (const fs::path& file : files) {
    writer.add(load_surface(file), file.lexically_relative(baked).replace_extension().string());
  }
  // add() saves a page only when the next picture does not fit, so the last page is still unsaved
  // here.
  writer.finish();
}

}  // namespace bake::pictures
