// Pictures and texts as textures: decoded when first drawn, dropped when room is needed.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/sdl_handles.h"
#include "engine/text_style.h"

namespace engine {

class Typeface;

class TextureCache {
 public:
  /// The side of the squares for which a picture's opacity is known.
  static constexpr int kCellSize = 48;

  struct Entry {
    Texture texture;  ///< Null if the picture is unreadable or wholly clear.
    Crop area;        ///< The piece of the picture that it holds; the rest is clear.
    int cell_columns = 0;
    std::vector<bool> opaque_cells;
    std::uint64_t last_frame = 0;

    /// Whether `piece` of the picture hides all that is behind it, so that it needs no blending.
    [[nodiscard]] bool is_opaque(const Crop& piece) const;
  };

  explicit TextureCache(SDL_Renderer& renderer);

  /// Starts decoding a picture in the background. It is forgotten unless each frame asks again
  /// until it is drawn.
  void decode_ahead(const std::string& path);
  /// Decodes side by side those of the pictures that are not here yet.
  void load(std::span<const std::string* const> paths);

  /// Entries stay valid until the end of the frame.
  const Entry& picture(const std::string& path);
  const Entry& text(const std::shared_ptr<const TextBlock>& block, Typeface& typeface);

  /// Drops the texts that no label holds any more, and the oldest pictures beyond the budget.
  void end_frame();
  /// Drops the pictures that the last frame did not draw, for a screen that is to stand still, and
  /// returns the memory that the heap holds free.
  void drop_unshown();

 private:
  /// A picture and all that can be learnt of it without the renderer, and so on any thread.
  struct Pixels {
    explicit Pixels(Surface picture);

    Surface surface;
    Entry entry;
  };
  struct Decoding {
    std::future<Pixels> pixels;
    std::uint64_t last_frame = 0;
  };

  void start_decoding(const std::string& path, std::launch where);
  void keep(const std::string& path, Pixels pixels);
  Entry upload(Pixels pixels);
  /// A spare texture of that size, or null.
  Texture spare(int width, int height);

  SDL_Renderer& renderer_;
  std::unordered_map<std::string, Entry> pictures_;
  std::map<std::string, Decoding> decoding_;
  std::map<std::shared_ptr<const TextBlock>, Entry> texts_;
  /// Textures of the pictures last dropped for room, for new pictures of the same size: the frames
  /// of an animation often share one, and a new texture is cleared before it is filled.
  std::vector<Texture> spares_;
  size_t picture_bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
