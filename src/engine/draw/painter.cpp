#include "engine/draw/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/assets.h"
#include "engine/tmx.h"

namespace engine {
namespace {

int rounded(float length) { return static_cast<int>(std::lround(length)); }

/// SDL counts y from the top.
SDL_Rect to_sdl(const Rect& box) {
  return {rounded(box.left()), kScreenHeight - rounded(box.top()), rounded(box.size.width),
          rounded(box.size.height)};
}

SDL_Rect to_sdl(const Crop& crop) { return {crop.x, crop.y, crop.width, crop.height}; }

Uint8 to_alpha(float opacity) { return static_cast<Uint8>(rounded(opacity * SDL_ALPHA_OPAQUE)); }

/// With the whole of a map's tiles, so that none has to be decoded in the middle of a walk.
std::vector<const std::string*> pictures_in(std::span<const Stroke> strokes) {
  std::vector<const std::string*> paths;
  for (const Stroke& stroke : strokes) {
    if (const auto* piece = std::get_if<PicturePiece>(&stroke.shape)) {
      paths.push_back(&piece->picture->path);
    } else if (const auto* view = std::get_if<TileLayerView>(&stroke.shape)) {
      for (const Tileset& tileset : view->map->tilesets) paths.push_back(&tileset.picture_path);
    }
  }
  return paths;
}

[[nodiscard]] bool is_empty(const Rect& box) { return box.size.width <= 0 || box.size.height <= 0; }

Rect overlap(const Rect& one, const Rect& other) {
  const Vec2 low(std::max(one.left(), other.left()), std::max(one.bottom(), other.bottom()));
  const Vec2 high(std::min(one.right(), other.right()), std::min(one.top(), other.top()));
  return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
}

Rect bounds(const Rect& one, const Rect& other) {
  const Vec2 low(std::min(one.left(), other.left()), std::min(one.bottom(), other.bottom()));
  const Vec2 high(std::max(one.right(), other.right()), std::max(one.top(), other.top()));
  return {low, {high.x - low.x, high.y - low.y}};
}

/// A lone first stroke, the cleared screen or a picture that fills it, is drawn as fast as it is
/// copied back; with one picture in front of it, as the title's logo under its splash, only a
/// little slower, which is not worth a screen's worth of memory.
constexpr size_t kFewestKept = 3;

/// What is drawn first when no picture fills the screen.
Stroke cleared_screen() { return {Fill{kBlack}, kScreen, kScreen, 1}; }

/// How far ahead a stroke of the last frame is looked for among the new ones, so that a few
/// strokes put in between count as new rather than all that follow them.
constexpr size_t kLookAhead = 8;
/// With more changes than this the whole screen is drawn: it would be most of it anyway.
constexpr size_t kMostChanges = 32;

/// Where `after` may look different from `before`, as areas that do not overlap: those of the
/// strokes that either holds and the other does not hold in the same order.
std::vector<Rect> changed_areas(std::span<const Stroke> before, std::span<const Stroke> after) {
  std::vector<Rect> areas;
  const auto changed = [&areas](const Stroke& stroke) {
    const Rect reach = overlap(overlap(stroke.box, stroke.clip), kScreen);
    if (!is_empty(reach)) areas.push_back(reach);
  };
  size_t old = 0;
  size_t now = 0;
  while (old < before.size() || now < after.size()) {
    if (old == before.size()) {
      changed(after[now++]);
    } else if (now < after.size() && before[old] == after[now]) {
      ++old;
      ++now;
    } else {
      const auto ahead = after.subspan(now, std::min(kLookAhead, after.size() - now));
      const auto found = std::ranges::find(ahead, before[old]);
      if (found == ahead.end()) {
        changed(before[old++]);
      } else {
        for (const Stroke& added : std::span(ahead.begin(), found)) changed(added);
        now += found - ahead.begin();
      }
    }
  }
  if (areas.size() > kMostChanges) return {kScreen};
  // An area drawn twice would be blended twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t first = 0; first < areas.size(); ++first) {
      for (size_t second = first + 1; second < areas.size();) {
        if (!areas[first].overlaps(areas[second])) {
          ++second;
          continue;
        }
        areas[first] = bounds(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        merged = true;
      }
    }
  }
  return areas;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, Assets& assets)
    : renderer_(renderer), assets_(assets), textures_(renderer) {
  SDL_RendererInfo info{};
  keeps_underlays_ =
      SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Painter::has_underlay() {
  if (!underlay_.pixels && keeps_underlays_) {
    underlay_.pixels.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                             kScreenHeight));
    SDL_SetTextureBlendMode(underlay_.pixels.get(), SDL_BLENDMODE_NONE);
  }
  return underlay_.pixels != nullptr;
}

void Painter::paint(const Canvas& canvas) {
  // What lies behind a picture that fills the screen is neither drawn nor decoded.
  std::span<const Stroke> strokes = canvas.strokes();
  const auto backdrop = std::find_if(strokes.rbegin(), strokes.rend(),
                                     [this](const Stroke& stroke) { return hides_all(stroke); });
  std::vector<Stroke> frame;
  if (backdrop == strokes.rend()) {
    frame.push_back(cleared_screen());
  } else {
    strokes = {std::prev(backdrop.base()), strokes.end()};
  }
  frame.insert(frame.end(), strokes.begin(), strokes.end());
  for (const Picture* picture : canvas.announced()) textures_.decode_ahead(picture->path);
  // Also those that are not drawn again, since they are on screen and so still wanted.
  textures_.load(pictures_in(frame));

  const auto unchanged =
      static_cast<size_t>(std::ranges::mismatch(shown_, frame).in2 - frame.begin());
  if (underlay_.strokes > unchanged) underlay_ = {std::move(underlay_.pixels)};
  // The strokes in front of those that stay are likely to change again in the next frame.
  Underneath underneath = Underneath::kDraw;
  if (underlay_.areas.empty() && unchanged >= kFewestKept && has_underlay()) {
    underlay_.strokes = unchanged;
    underneath = unchanged == shown_.size() ? Underneath::kKeepShown : Underneath::kKeepDrawn;
  }
  repainted_ = 0;
  strokes_drawn_ = 0;
  for (const Rect& area : changed_areas(shown_, frame)) {
    repainted_ += area.size.width * area.size.height;
    draw_area(frame, area, underneath);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderFlush(&renderer_);
  shown_ = std::move(frame);
  textures_.end_frame();
}

void Painter::draw_area(std::span<const Stroke> frame, const Rect& area, Underneath underneath) {
  size_t first = 0;
  bool keeps = underneath == Underneath::kKeepDrawn;
  if (underneath == Underneath::kKeepShown) {
    keep_underlay(area);
    first = underlay_.strokes;
  } else if (underneath == Underneath::kDraw &&
             std::ranges::any_of(underlay_.areas,
                                 [&](const Rect& kept) { return overlap(kept, area) == area; })) {
    const SDL_Rect box = to_sdl(area);
    SDL_RenderSetClipRect(&renderer_, &box);
    SDL_RenderCopy(&renderer_, underlay_.pixels.get(), &box, &box);
    first = underlay_.strokes;
  } else if (underneath == Underneath::kDraw) {
    // An animation whose next frame reaches further than those before: the strokes under it are
    // still the same, so what they leave here is kept too, for the frames after.
    keeps = underlay_.strokes > 0;
  }
  for (size_t index = first; index < frame.size(); ++index) {
    if (keeps && index == underlay_.strokes) keep_underlay(area);
    const Stroke& stroke = frame[index];
    const Rect clip = overlap(stroke.clip, area);
    if (is_empty(clip) || !stroke.box.overlaps(clip)) continue;
    const SDL_Rect sdl_clip = to_sdl(clip);
    SDL_RenderSetClipRect(&renderer_, &sdl_clip);
    ++strokes_drawn_;
    std::visit([&](const auto& shape) { draw(shape, stroke, clip); }, stroke.shape);
  }
  if (keeps && underlay_.strokes == frame.size()) keep_underlay(area);
}

void Painter::keep_underlay(const Rect& area) {
  const SDL_Rect box = to_sdl(area);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(underlay_.pixels.get(), &box, &pixels, &pitch) != 0) return;
  const bool read =
      SDL_RenderReadPixels(&renderer_, &box, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_UnlockTexture(underlay_.pixels.get());
  if (!read) return;
  // An animation that grows would otherwise leave one area for each of its frames.
  std::erase_if(underlay_.areas, [&](const Rect& kept) { return overlap(kept, area) == kept; });
  underlay_.areas.push_back(area);
}

bool Painter::hides_all(const Stroke& stroke) {
  if (stroke.opacity < 1 || stroke.clip != kScreen || !stroke.box.contains(kScreen.origin) ||
      !stroke.box.contains({kScreenWidth, kScreenHeight})) {
    return false;
  }
  if (const auto* fill = std::get_if<Fill>(&stroke.shape)) {
    return fill->color.alpha == SDL_ALPHA_OPAQUE;
  }
  const auto* piece = std::get_if<PicturePiece>(&stroke.shape);
  if (!piece) return false;
  const TextureCache::Entry& entry = textures_.picture(piece->picture->path);
  return entry.area == piece->crop && entry.is_opaque(entry.area);
}

void Painter::draw(const Fill& fill, const Stroke& stroke, const Rect& /*clip*/) {
  const Color color = fill.color;
  const Uint8 alpha = to_alpha(stroke.opacity * static_cast<float>(color.alpha) / SDL_ALPHA_OPAQUE);
  const SDL_Rect box = to_sdl(stroke.box);
  SDL_SetRenderDrawBlendMode(&renderer_,
                             alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, color.red, color.green, color.blue, alpha);
  SDL_RenderFillRect(&renderer_, &box);
}

void Painter::draw(const PicturePiece& piece, const Stroke& stroke, const Rect& /*clip*/) {
  copy(textures_.picture(piece.picture->path), piece.crop, stroke.box, stroke.opacity);
}

void Painter::draw(const Text& text, const Stroke& stroke, const Rect& /*clip*/) {
  const Crop whole{0, 0, rounded(text->ink.size.width), rounded(text->ink.size.height)};
  copy(textures_.text(text, assets_.typeface()), whole, stroke.box, stroke.opacity);
}

void Painter::draw(const TileLayerView& view, const Stroke& stroke, const Rect& clip) {
  const TileMapData& map = *view.map;
  const float side = stroke.box.size.width / static_cast<float>(map.columns);
  const auto tiles_in = [side](float length) {
    return static_cast<int>(std::floor(length / side));
  };
  const int first_column = std::max(0, tiles_in(clip.left() - stroke.box.left()));
  const int last_column = std::min(map.columns - 1, tiles_in(clip.right() - 1 - stroke.box.left()));
  const int first_row = std::max(0, tiles_in(stroke.box.top() - clip.top()));
  const int last_row = std::min(map.rows - 1, tiles_in(stroke.box.top() - 1 - clip.bottom()));

  std::vector<const TextureCache::Entry*> sheets(map.tilesets.size());
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      const TileId id = map.layers[view.layer].tiles[row * map.columns + column];
      const auto after = std::ranges::upper_bound(map.tilesets, id, {}, &Tileset::first_id);
      if (id == 0 || after == map.tilesets.begin()) continue;
      const Tileset& tileset = *std::prev(after);
      const TextureCache::Entry*& sheet = sheets[&tileset - map.tilesets.data()];
      if (!sheet) sheet = &textures_.picture(tileset.picture_path);
      const int index = static_cast<int>(id - tileset.first_id);
      const Crop tile{index % tileset.columns * map.tile_size,
                      index / tileset.columns * map.tile_size, map.tile_size, map.tile_size};
      const Vec2 corner = Vec2(stroke.box.left(), stroke.box.top()) + Vec2(column, -row - 1) * side;
      copy(*sheet, tile, {corner, {side, side}}, stroke.opacity);
    }
  }
}

void Painter::draw(const PixelProbe& probe, const Stroke& stroke, const Rect& /*clip*/) {
  const SDL_Rect box = to_sdl(stroke.box);
  SDL_RenderReadPixels(&renderer_, &box, SDL_PIXELFORMAT_RGBA32, probe.pixel.get(), sizeof(Color));
}

void Painter::copy(const TextureCache::Entry& entry, const Crop& piece, const Rect& box,
                   float opacity) {
  const SDL_Rect wanted = to_sdl(piece);
  const SDL_Rect held = to_sdl(entry.area);
  SDL_Rect source;
  if (!entry.texture || !SDL_IntersectRect(&wanted, &held, &source)) return;

  const SDL_Rect whole = to_sdl(box);
  const SDL_Rect target{whole.x + (source.x - piece.x) * whole.w / piece.width,
                        whole.y + (source.y - piece.y) * whole.h / piece.height,
                        source.w * whole.w / piece.width, source.h * whole.h / piece.height};
  const bool opaque = opacity >= 1 && entry.is_opaque({source.x, source.y, source.w, source.h});
  source.x -= held.x;
  source.y -= held.y;
  SDL_SetTextureBlendMode(entry.texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(entry.texture.get(), to_alpha(opacity));
  SDL_RenderCopy(&renderer_, entry.texture.get(), &source, &target);
}

}  // namespace engine
