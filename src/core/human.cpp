/*
 * Cuts the walking frames of a map character out of its pictures and plays them as a loop. The
 * layout number picks a row of a table that is read once; the facing picks which four consecutive
 * slots are cut. Each turn cuts the frames anew and hands them to the sprite, and standing still
 * goes through the same path.
 */
#include "core/human.h"

#include <fmt/core.h>

#include "core/tables.h"

namespace tarnwick {
namespace {

constexpr engine::Seconds kSecondsPerFrame = 0.5;
constexpr int kSheetColumns = 2;
constexpr int kSheetRows = 4;

struct Layout {
  /// How many numbered pictures there are; 0 for one sheet.
  int pictures = 0;
  int width = 0;
  int height = 0;
  /// From one row of a sheet to the next.
  int row_pitch = 0;
};

/// `slot` is a frame code less one.
engine::Frame cut_frame(std::string_view name, const Layout& layout, int slot) {
  if (layout.pictures > 0) {
    // Pictures count from 1 and wrap around: with 4 of them, slot 5 of "npc7" is npc7_2.png.
    return {fmt::format("{}_{}.png", name, slot % layout.pictures + 1),
            {0, 0, layout.width, layout.height}};
  }
  // Slots run left to right, then down, and start again after eight: slot 5 is column 1 of row 2,
  // slot 9 column 1 of row 0.
  const int column = slot % kSheetColumns;
  const int row = slot / kSheetColumns % kSheetRows;
  return {std::string(name),
          {column * layout.width, row * layout.row_pitch, layout.width, layout.height}};
}

}  // namespace

std::vector<engine::Frame> human_frames(std::string_view name, int layout, Direction facing) {
  static const auto layouts =
      read_numbered("core/human_layouts.tsv", "layout", [](const base::Row& row) {
        // Only sheets use `row_pitch`, so numbered pictures may leave it out.
        return Layout{row.integer("pictures"), row.integer("width"), row.integer("height"),
                      row.integer_or("row_pitch", 0)};
      });
  const auto found = layouts.find(layout);
  if (found == layouts.end()) return {};

  // Frame codes count from 1 and slots from 0, hence the less one. `kNone` borrows the frames that
  // face down.
  const int first_slot = (facing == Direction::kNone ? frame::kDown : frame::first(facing)) - 1;
  std::vector<engine::Frame> frames;
  for (int slot = first_slot; slot < first_slot + frame::kPerFacing; ++slot) {
    frames.push_back(cut_frame(name, found->second, slot));
  }
  return frames;
}

Human& Human::create(engine::Node& parent, MapPoint position, std::string_view name, int id,
                     int layout, Direction facing) {
  return parent.add<Human>({position.x, position.y, -id}, name, layout, facing);
}

Human::Human(engine::Node& parent, std::string_view name, int layout, Direction facing)
    : Sprite(parent), stem_(name), layout_(layout), facing_(facing) {
  ranAnime(facing);
}

void Human::ranAnime(Direction facing) {
  facing_ = facing;
  play(human_frames(stem_, layout_, facing), kSecondsPerFrame);
}

void Human::stopAnime() {
  // Restarting first puts the sprite on its first frame; stopping alone could leave it in
  // mid-step.
  ranAnime(facing_);
  stop_playing();
}

}  // namespace tarnwick
