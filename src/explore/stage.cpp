/*
 * Builds the sprites of an area and lets scripts reach them by figure. The constructor loads the
 * ground, then places the party, townspeople, actors and chests that the tables give for the
 * situation, and enters them in `figures_`. Commands look their sprite up there through `figure`.
 * What scrolls hangs below `map_`, what stays fixed hangs below `screen_`, and the camera works by
 * moving `map_`.
 */
#include "explore/stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/log.h"
#include "core/human.h"
#include "core/keys.h"
#include "core/router.h"
#include "explore/camera.h"
#include "explore/in_the_way.h"

namespace tarnwick {
namespace {

using script::Figure;

// Draw orders on the map; the party has 1 to 4.
constexpr int kGroundZ = -100;
// Between the ground and the party, so that members are drawn over a chest.
constexpr int kChestZ = -50;
// Above the party's highest order, 4, so that members pass behind it; the marker lies above both.
constexpr int kCoverZ = 10;
constexpr int kMarkerZ = 11;

/// A chest is half as tall as a walker, and is drawn this much lower to stand on the same tile.
constexpr int kChestDrop = 20;

constexpr std::string_view kClosedChest = "takara1.png";
constexpr std::string_view kOpenChest = "takara2.png";

std::vector<engine::Frame> cycle_frames(std::string_view pattern, int count) {
  std::vector<engine::Frame> frames;
  for (int number = 1; number <= count; ++number) {
    frames.push_back({script::cycle_picture(pattern, number)});
  }
  return frames;
}

}  // namespace

// Members are initialised in the order of their declaration. `TileMapSet` needs `map_` and runs
// before `figures_` and `occupied_` exist, so it must not touch those two.
Stage::Stage(engine::Node& parent, const Store& store, const Arrival& arrival)
    : map_(parent.add()),
      screen_(parent.add()),
      tiles_(TileMapSet(*arrival.layout)),
      party_(map_, store, arrival.position, arrival.frame_code),
      marker_(map_.add<engine::Sprite>({0, 0, kMarkerZ})),
      stand_in_(map_.add<engine::Sprite>()) {
  const Situation& now = arrival.situation;
  const MapTables& tables = map_tables(map_kind(now.map));
  for (const MapPerson* person : rows_for(tables.people, now)) HumCreate(*person);
  for (const MapActor* row : rows_for(tables.actors, now)) HumCreate2({row->actor});
  for (const MapChest* chest : rows_for(tables.chests, now)) {
    takara_add(*chest, store.get(key::chest(now.map, chest->number)) != 0);
  }
  for (int position = 1; position <= kMaxPartySize; ++position) {
    figures_[{Figure::Kind::kMember, position}] = &party_.member(position);
  }
  auto& curtain =
      screen_.add<engine::Sprite>({engine::kScreenCentre, screen_z::kCurtain}, "area1.jpg");
  // The curtain is there from the start but fully transparent, so it covers nothing until its
  // opacity is raised.
  curtain.set_opacity(0);
  figures_[script::kCurtain] = &curtain;
  marker_.hide();
  // Needs the party and the tiles in place; a duration of 0 sets the view at once, without a
  // glide.
  setViewPointCenter(0);
}

engine::TileMap& Stage::TileMapSet(const MapLayout& layout) {
  auto& ground = map_.add<engine::TileMap>({0, 0, kGroundZ}, layout.tiles);
  // A map that cannot be read is all wall, and the place check of a slot refuses it alike; the log
  // says why. A map without a wall layer is sound, and nothing on it blocks a step.
  if (ground.data().empty()) {
    throw DamagedInstallation(fmt::format("the walls of {} cannot be read", layout.tiles));
  }
  for (const std::string_view layer : {kWallLayer, {"encount"}, {"topography"}}) {
    ground.hide_layer(layer);
  }
  if (!layout.cover.empty()) map_.add<engine::TileMap>({0, 0, kCoverZ}, layout.cover);
  return ground;
}

void Stage::HumCreate(const MapPerson& person) {
  Human& human = Human::create(map_, person.position, person.character, person.number,
                               person.layout, person.facing);
  if (person.z) human.setReorderChild(*person.z);
  human.set_visible(!person.hidden);
  figures_[{Figure::Kind::kPerson, person.number}] = &human;
  // `blocks` checks these places along with the walls.
  if (stands_in_the_way(person)) occupied_.push_back(person.position);
}

void Stage::HumCreate2(const script::Create& create) {
  const Actor& actor = create.actor;
  engine::Node& parent = actor.on_screen ? screen_ : map_;
  const engine::Place place{actor.on_screen ? engine::kScreenCentre : to_vec(actor.position),
                            actor.z};
  // This is a reference to the map's own pointer, null for a new number. An earlier actor of that
  // number is taken off first, and the assignments below then enter the new sprite directly.
  engine::Sprite*& sprite = figures_[{Figure::Kind::kActor, actor.number}];
  if (sprite) sprite->remove();
  if (actor.is_character()) {
    const auto gait = create.strides ? Walker::Gait::kStride : Walker::Gait::kSway;
    sprite = &parent.add<Walker>(place, actor.look, gait, frame::first(actor.facing));
  } else {
    sprite = &parent.add<engine::Sprite>(place, script::cycle_picture(actor.look, 1));
  }
  // Must follow the assignment above, because `mjin_start` finds the sprite through `figures_`.
  // With 0 frames the first picture simply stays.
  if (actor.frames > 0) {
    mjin_start(
        {{Figure::Kind::kActor, actor.number}, actor.look, actor.frames, script::kCycleSeconds});
  }
  sprite->set_visible(!actor.hidden);
  // A clear actor can still count as visible; it is its opacity that is 0, so raising that brings
  // it into sight.
  if (create.clear) sprite->set_opacity(0);
}

void Stage::takara_add(const MapChest& chest, bool taken) {
  figures_[{Figure::Kind::kChest, chest.number}] =
      &map_.add<engine::Sprite>({chest.position.x, chest.position.y - kChestDrop, kChestZ},
                                taken ? kOpenChest : kClosedChest);
}

bool Stage::blocks(MapPoint tile) const {
  return tiles().blocks(kWallLayer, to_vec(tile)) ||
         std::ranges::any_of(occupied_, [tile](MapPoint feet) { return covers(feet, tile); });
}

void Stage::setViewPointCenter(engine::Seconds duration) {
  look_at(view_centre(to_vec(party_.tile()), tiles_.size()), duration);
}

void Stage::look_at(engine::Vec2 centre, engine::Seconds duration) {
  // The map moves the opposite way to the view. With a screen centre of (300, 200), looking at
  // (500, 250) puts the map at (-200, -50).
  const engine::Vec2 position = engine::kScreenCentre - centre;
  // An earlier glide still running would go on moving the map and spoil the new position.
  map_.stop_actions();
  if (duration > 0) {
    map_.run(engine::move_to(duration, position));
  } else {
    map_.set_position(position);
  }
}

void Stage::mark(const TalkTarget* target) {
  marker_.set_visible(target != nullptr);
  if (!target) return;
  marker_.set_picture(target->marker == TalkTarget::Marker::kTalk ? "hanasu.png" : "bikuri.png");
  marker_.set_position(to_vec(target->marker_position));
}

void Stage::show_chest_open(int number) {
  // Does not go through `figure`, so a number without a chest does nothing and logs nothing.
  const auto chest = figures_.find({Figure::Kind::kChest, number});
  if (chest != figures_.end()) chest->second->set_picture(kOpenChest);
}

engine::Sprite& Stage::figure(Figure who) {
  // Using `[]` here would enter a null pointer for an unknown figure, and the next lookup would
  // follow it.
  const auto found = figures_.find(who);
  if (found != figures_.end()) return *found->second;
  base::log_warning("a script names {}, who is not on the map", who.name());
  return stand_in_;
}

void Stage::muki_npc_change(Figure who, Direction way) {
  engine::Sprite& sprite = figure(who);
  if (auto* walker = dynamic_cast<Walker*>(&sprite)) walker->face(way);
  if (auto* human = dynamic_cast<Human*>(&sprite)) human->ranAnime(way);
}

void Stage::mjin_start(const script::Cycle& cycle) {
  engine::Sprite& sprite = figure(cycle.who);
  if (cycle.frames == 0) return sprite.stop_playing();
  sprite.play(cycle_frames(cycle.pattern, cycle.frames), cycle.seconds);
}

void Stage::march_actors() {
  for (const auto& [who, sprite] : figures_) {
    // The cast gives null for actors that are mere pictures, so they are skipped, as are figures
    // of any other kind.
    auto* walker = who.kind == Figure::Kind::kActor ? dynamic_cast<Walker*>(sprite) : nullptr;
    if (walker) walker->march();
  }
}

}  // namespace tarnwick
