#include "engine/typeface.h"

#include <SDL_ttf.h>

#include <map>

#include "base/log.h"

namespace engine {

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
  if (TTF_Font* font = fonts_->get(size)) {
    TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr);
  }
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

  const auto write_lines = [&](int outline, Color color, SDL_BlendMode mode) {
    TTF_Font* font = fonts_->get(style.size, outline);
    const int margin = style.outline - outline;
    int top = margin + (block.line_pitch - style.size) / 2;
    for (const TextBlock::Line& line : block.lines) {
      const SDL_Color ink{color.red, color.green, color.blue, color.alpha};
      if (const Surface glyphs{font ? TTF_RenderUTF8_Blended(font, line.text.c_str(), ink)
                                    : nullptr}) {
        SDL_Rect place{margin + line.left, top, 0, 0};
        SDL_SetSurfaceBlendMode(glyphs.get(), mode);
        SDL_BlitSurface(glyphs.get(), nullptr, picture.get(), &place);
      }
      top += block.line_pitch;
    }
  };
  if (style.outline == 0) {
    write_lines(0, style.color, SDL_BLENDMODE_NONE);
    return picture;
  }
  // Blending onto clear pixels of the outline's own colour leaves its soft edge unstained.
  const Color edge = style.outline_color;
  SDL_FillRect(picture.get(), nullptr,
               SDL_MapRGBA(picture->format, edge.red, edge.green, edge.blue, 0));
  write_lines(style.outline, edge, SDL_BLENDMODE_BLEND);
  write_lines(0, style.color, SDL_BLENDMODE_BLEND);
  return picture;
}

}  // namespace engine
