#include "bake/checks/characters.h"

#include <map>

#include "bake/checks/assets.h"
#include "bake/pictures/surface.h"
#include "core/human.h"
#include "explore/map_tables.h"
#include "scripts/library.h"

namespace bake {
namespace {

using namespace tarnwick;
using pictures::PixelSize;

/// An expression lies on its portrait, centre on centre, and both on the middle of the screen.
constexpr PixelSize kPortrait{720, 640};
/// Higher than the screen, as some follow the leader.
constexpr PixelSize kVeil{720, 1472};
/// Two frames of 45 pixels to a row, in four rows of 90.
constexpr PixelSize kSparkleSheet{90, 360};
constexpr int kPartyCharacters = 5;

struct Need {
  PixelSize size;
  std::string asker;
};

/// By file name. The first to ask is the one who is named.
using Needs = std::map<std::string, Need>;

/// A frame is cut from its picture, so a larger picture would silently lose its edges.
void need_frames(const std::string& character, int layout, const std::string& asker, Needs& needs) {
  for (const Direction way :
       {Direction::kDown, Direction::kLeft, Direction::kUp, Direction::kRight}) {
    for (const engine::Frame& frame : human_frames(character, layout, way)) {
      needs.try_emplace(frame.picture, Need{{frame.crop.width, frame.crop.height}, asker});
    }
  }
}

void need_walkers(Needs& needs) {
  for (int character = 1; character <= kPartyCharacters; ++character) {
    need_frames(fmt::format("pc{}", character), MapPerson::kWalkerLayout, "the party", needs);
  }
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    for (const MapPerson& person : map_tables(kind).people) {
      need_frames(person.character, person.layout, person.line.place(), needs);
    }
  }
}

void need_portraits(Needs& needs) {
  for_each_step([&](Script, int, const Conversation&, const Step& step) {
    const Page& page = step.page;
    if (page.portrait == 0) return;
    const Need need{kPortrait, step.line.place()};
    needs.try_emplace(fmt::format("pc_event{}.png", page.portrait), need);
    if (page.expression == 0) return;
    needs.try_emplace(fmt::format("face{}_{}.png", page.portrait, page.expression), need);
  });
}

}  // namespace

void check_characters(const Folders& folders, Report& report) {
  Needs needs = {{"hikari.png", {kSparkleSheet, "the treasure sparkle"}}};
  for (const char* veil : {"area1.jpg", "area5.png", "area7.png", "veil_dusk.png", "veil_night.png",
                           "veil_dark.png"}) {
    needs.try_emplace(veil, Need{kVeil, "the veils"});
  }
  need_walkers(needs);
  need_portraits(needs);
  for (const auto& [name, need] : needs) {
    require_sized_picture(name, need.size.width, need.size.height, need.asker, folders, report);
  }
}

}  // namespace bake
