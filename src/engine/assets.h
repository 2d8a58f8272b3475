// Finds pictures, maps, sounds and the typeface by name. Nothing is decoded here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/tmx.h"

namespace engine {

class Typeface;

struct Picture {
  std::string path;
  Size size;
};

/// A missing file is logged once and play goes on without it.
class Assets {
 public:
  /// `folder` holds pictures/, maps/, audio/ and typeface.ttf. `language` names the folder below
  /// pictures/ that is searched first.
  Assets(std::string folder, std::function<std::string_view()> language);
  ~Assets();

  [[nodiscard]] const std::string& folder() const { return folder_; }

  /// The picture, which lives as long as this object; null if it is missing.
  [[nodiscard]] const Picture* picture(std::string_view name);
  /// The map; an empty one (`TileMapData::empty`), all wall, if it is missing or damaged.
  [[nodiscard]] std::shared_ptr<const TileMapData> tile_map(std::string_view name);
  /// One layer of the map, as `tile_map` gives it, which lives as long as this object: read once,
  /// however often a place on it is asked after. Empty for a map that `tile_map` gives empty; of
  /// the map's size with no tile set for one without that layer.
  [[nodiscard]] const TileMask& tile_mask(std::string_view map, std::string_view layer);
  /// The sound's path, unless it is missing.
  [[nodiscard]] const std::optional<std::string>& sound(std::string_view name);
  [[nodiscard]] Typeface& typeface();

  /// The names that were asked for in vain.
  [[nodiscard]] const std::set<std::string, std::less<>>& missing() const { return missing_; }

 private:
  const Picture* picture_at(const std::string& path);
  /// The map, with that layer alone if one is named and the map has it; an empty one if it is
  /// missing or damaged.
  TileMapData read_tile_map(std::string_view name, std::optional<std::string_view> layer);
  void report_missing(std::string_view name, std::string_view reason);

  std::string folder_;
  std::function<std::string_view()> language_;
  std::map<std::string, std::optional<Picture>> pictures_;  ///< By path below pictures/.
  std::map<std::string, std::optional<std::string>, std::less<>> sounds_;
  /// By the map's name and the layer's, joined by a slash.
  std::map<std::string, TileMask, std::less<>> tile_masks_;
  std::unique_ptr<Typeface> typeface_;
  std::set<std::string, std::less<>> missing_;
};

/// The size that a PNG or JPEG file's header gives.
[[nodiscard]] std::optional<Size> read_picture_size(const std::string& path);

}  // namespace engine
