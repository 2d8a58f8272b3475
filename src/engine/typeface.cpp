#include "engine/typeface.h"

#include <SDL_ttf.h>

#include <map>
#include <vector>

#include "base/log.h"

namespace engine {
namespace {

/// A piece of a line that the typeface sets as it is, and where it starts.
struct Run {
  std::string text;
  int x = 0;
};

/// How far the opening single quote is drawn to the left of its place, so that only the blank on
/// its right is left on its left.
int quote_overhang(TTF_Font* font) {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
  if (TTF_GlyphMetrics32(font, kOpeningSingleQuote, &left, &right, &bottom, &top, &advance) != 0) {
    return 0;
  }
  return std::max(0, left - (advance - right));
}

int run_width(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

/// The line cut before and after each opening single quote, which stands back by its overhang.
/// Measured with `font`, without an outline, so that the outline's runs lie under the letters'.
std::vector<Run> runs_of(TTF_Font* font, std::string_view line, int& width) {
  std::vector<Run> runs;
  const int overhang = quote_overhang(font);
  int x = 0;
  const auto add = [&](std::string_view text, int shift) {
    if (text.empty()) return;
    x -= shift;
    runs.push_back({std::string(text), x});
    x += run_width(font, runs.back().text);
  };
  for (size_t quote = line.find(kOpeningSingleQuoteText); quote != std::string_view::npos;
       quote = line.find(kOpeningSingleQuoteText)) {
    add(line.substr(0, quote), 0);
    add(kOpeningSingleQuoteText, overhang);
    line.remove_prefix(quote + kOpeningSingleQuoteText.size());
  }
  add(line, 0);
  width = x;
  return runs;
}

}  // namespace

/// The file opened once for each size and outline, as changing either empties the glyph cache.
class Typeface::Fonts {
 public:
  explicit Fonts(std::string path) : path_(std::move(path)) { TTF_Init(); }
  ~Fonts() {
    for (const auto& [variant, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
  }

  /// Null if the file cannot be read.
  TTF_Font* get(int size, int outline = 0) {
    const auto [entry, is_new] = open_.try_emplace({size, outline});
    TTF_Font*& font = entry->second;
    if (!is_new) return font;
    font = TTF_OpenFont(path_.c_str(), size);
    if (font) {
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
      TTF_SetFontOutline(font, outline);
    } else if (open_.size() == 1) {
      base::log_warning("{}: {}", path_, TTF_GetError());
    }
    return font;
  }

 private:
  std::string path_;
  std::map<std::pair<int, int>, TTF_Font*> open_;
};

Typeface::Typeface(std::string path) : fonts_(std::make_unique<Fonts>(std::move(path))) {}

Typeface::~Typeface() = default;

int Typeface::width(std::string_view line, int size) {
  int width = 0;
  if (TTF_Font* font = fonts_->get(size)) runs_of(font, line, width);
  return width;
}

bool Typeface::has_glyph(char32_t character) {
  TTF_Font* font = fonts_->get(TextStyle().size);
  return font && TTF_GlyphIsProvided32(font, character) != 0;
}

Surface Typeface::rasterise(const TextBlock& block) {
  const TextStyle& style = block.style;
  Surface picture =
      make_surface(static_cast<int>(block.ink.size.width), static_cast<int>(block.ink.size.height));
  if (!picture) return picture;

  TTF_Font* letters = fonts_->get(style.size);
  const auto write_lines = [&](int outline, Color color, SDL_BlendMode mode) {
    TTF_Font* font = fonts_->get(style.size, outline);
    const int margin = style.outline - outline;
    int top = margin + (block.line_pitch - style.size) / 2;
    for (const TextBlock::Line& line : block.lines) {
      const SDL_Color ink{color.red, color.green, color.blue, color.alpha};
      int width = 0;
      const std::vector<Run> runs = font ? runs_of(letters, line.text, width) : std::vector<Run>{};
      // A quote that stands back overlaps the run before it, which it must not wipe out.
      const SDL_BlendMode run_mode = runs.size() > 1 ? SDL_BLENDMODE_BLEND : mode;
      for (const Run& run : runs) {
        if (const Surface glyphs{TTF_RenderUTF8_Blended(font, run.text.c_str(), ink)}) {
          SDL_Rect place{margin + line.left + run.x, top, 0, 0};
          SDL_SetSurfaceBlendMode(glyphs.get(), run_mode);
          SDL_BlitSurface(glyphs.get(), nullptr, picture.get(), &place);
        }
      }
      top += block.line_pitch;
    }
  };
  // Blending onto clear pixels of the ink's own colour leaves its soft edge unstained.
  const auto clear_to = [&](Color color) {
    SDL_FillRect(picture.get(), nullptr,
                 SDL_MapRGBA(picture->format, color.red, color.green, color.blue, 0));
  };
  if (style.outline == 0) {
    clear_to(style.color);
    write_lines(0, style.color, SDL_BLENDMODE_NONE);
    return picture;
  }
  const Color edge = style.outline_color;
  clear_to(edge);
  write_lines(style.outline, edge, SDL_BLENDMODE_BLEND);
  write_lines(0, style.color, SDL_BLENDMODE_BLEND);
  return picture;
}

}  // namespace engine
