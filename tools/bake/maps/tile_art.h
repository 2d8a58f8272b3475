/// The terrains and props of content/tiles/, drawn and cut into tiles.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/tile.h"

namespace bake::maps {

enum class Footing { kGround, kWater, kWall };

/// A stripe of colour along a terrain's edge: an outline, foam, a bank, a shadow.
struct Band {
  enum class Side { kAll, kNorth, kSouth };

  /// Pixels inwards from the edge; negative is outside.
  float from = 0;
  float to = 0;
  Pixel colour = 0;
  Side side = Side::kAll;
};

/// Something that covers any area and shapes its own edge: grass, water, paving, a cliff.
struct Terrain {
  std::string name;
  /// Later terrains are drawn over earlier ones.
  unsigned order = 0;
  Footing footing = Footing::kGround;
  /// Interchangeable tiles. The first is the commonest, and the one used along edges.
  std::vector<Tile> variants;
  /// Whether its corners are built, not worn round.
  bool square = false;
  /// Pixels by which the edge lies outside the tiles, and by which it waves.
  float spread = 0;
  float wobble = 0;
  std::vector<Band> bands;
  /// Whether it is the next course of the terrain before it, which gives a wall its height: it
  /// appears by itself wherever that one continues to the south.
  bool is_course = false;
  /// Whether it is plain green, on which anything may grow or be built.
  bool is_meadow = false;
  /// The tile id that tells a battle on the field which background to show, or 0.
  int topography = 0;
};

/// A tree, a barrel, a roof.
struct Prop {
  std::string name;
  /// In tiles.
  Cell size;
  /// The solid part, which begins `foot_left` tiles into the bottom row. Flat props have none.
  Cell foot;
  int foot_left = 0;
  /// The column and the row (from the bottom) that repeat when it is put at another size.
  Cell stretch{1, 1};
  /// Whether it keeps the night away.
  bool shines = false;
  /// Row by row from the bottom; nothing where the picture is empty.
  std::vector<std::optional<Tile>> tiles;

  [[nodiscard]] bool is_flat() const { return foot.x == 0; }
  /// `wanted` is the size of the foot, or of a flat prop's picture; 0 keeps the natural length.
  [[nodiscard]] Box foot_at(Cell at, Cell wanted = {}) const;
  [[nodiscard]] Box picture_at(Cell at, Cell wanted = {}) const;
  /// What it shows on `cell` when spread over `picture`, or null.
  [[nodiscard]] const Tile* piece(const Box& picture, Cell cell) const;
};

class TileArt {
 public:
  TileArt(std::vector<Terrain> terrains, const std::vector<Prop>& props);

  /// Draws every source in content/tiles/ of the project.
  [[nodiscard]] static TileArt draw(const std::filesystem::path& project);
  /// Changes with those sources and with whatever they import.
  [[nodiscard]] static std::uint64_t fingerprint(const std::filesystem::path& project);

  /// In drawing order. The first lies under every map.
  [[nodiscard]] const std::vector<Terrain>& terrains() const { return terrains_; }
  [[nodiscard]] const Terrain* find_terrain(std::string_view name) const;
  /// These two throw std::runtime_error for an unknown name.
  [[nodiscard]] const Terrain& terrain(std::string_view name) const;
  [[nodiscard]] const Prop& prop(std::string_view name) const;
  /// The prop, or one of its other looks ("oak-2", "oak-3"), as chance has it on that tile.
  [[nodiscard]] const Prop& look_of(const Prop& prop, Cell cell) const;

 private:
  std::vector<Terrain> terrains_;
  std::map<std::string, Prop, std::less<>> props_;
};

}  // namespace bake::maps
