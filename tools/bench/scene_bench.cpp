// Frames, scene changes and saves, in a headless game that draws.

#include <malloc.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "app/touch_spots.h"
#include "base/files.h"
#include "battle/effects.h"
#include "battle/pace.h"
#include "bench/measure.h"
#include "core/keys.h"
#include "core/save_slots.h"
#include "drive/player.h"
#include "engine/draw/offscreen.h"
#include "engine/scene.h"
#include "engine/tmx.h"
#include "explore/map_tables.h"
#include "explore/menu_places.h"

namespace bench {
namespace {

using namespace tarnwick;

constexpr std::array kMapKinds = {MapKind::kTown, MapKind::kDungeon, MapKind::kField};
/// A story stage with a full party, at which the last boss is the only event left.
constexpr int kLateStory = 96;

void start_late_game(drive::Player& player) {
  player.new_game();
  player.store.set(key::member, kMaxPartySize);
  player.store.set(key::story_flg, kLateStory);
}

void enter_boss_battle(drive::Player& player, int story) {
  player.store.set(key::story_flg, story);
  player.store.set(key::event_battle, 1);
  player.enter(SceneId::kBattle);
}

/// A tick and its frame.
struct FrameTime {
  double milliseconds;
  bool drawn;  ///< Whether the frame drew anything again, rather than keep the last picture.
};

FrameTime frame_time(drive::Player& player) {
  const engine::Offscreen* screen = nullptr;
  const double milliseconds = milliseconds_of([&] {
    player.tick();
    screen = &player.draw();
  });
  return {milliseconds, screen->repainted() > 0};
}

int largest_town_entry(drive::Player& player) {
  const MapTables& tables = map_tables(MapKind::kTown);
  const auto area_of = [&](const MapEntry& entry) {
    const MapLayout* layout = tables.find_layout({.map = entry.map,
                                                  .area = entry.area,
                                                  .entry = entry.numbers.first(),
                                                  .story = kLateStory,
                                                  .store = &player.store});
    const auto map = player.assets.tile_map(layout->tiles);
    return map->columns * map->rows;
  };
  return std::ranges::max(tables.entries, {}, area_of).numbers.first();
}

void walking_the_largest_town(benchmark::State& state) {
  constexpr size_t kFrames = 3000;
  constexpr int kFramesPerPress = 40;
  const PeakMemory peak;
  drive::Player player;
  start_late_game(player);
  const int entry = largest_town_entry(player);
  base::Random random(1);
  std::vector<double> times;
  for (auto _ : state) {
    while (times.size() < kFrames) {
      if (!player.can_walk()) {  // At the start, or after walking through a door.
        player.enter(MapKind::kTown, entry);
        player.tap_until([&] { return player.can_walk(); });
        player.draw();
      }
      player.press(*arrow_spot(player.scene(), static_cast<Direction>(random.between(1, 4))));
      for (int frame = 0; frame < kFramesPerPress && player.can_walk(); ++frame) {
        if (player.game().map.get()->stepping()) times.push_back(frame_time(player).milliseconds);
      }
      player.release();
      player.wait(0.2);
    }
  }
  state.SetLabel("entry " + std::to_string(entry));
  report_spread(state, times);
  peak.report(state);
}
BENCHMARK(walking_the_largest_town)->Apply(run_once);

/// Takes a sixtieth of a second: what is left of a frame is when the coming pictures are decoded.
FrameTime paced_frame_time(drive::Player& player) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(engine::kTick);
  const FrameTime time = frame_time(player);
  std::this_thread::sleep_until(end);
  return time;
}

/// Each effect is played for the first time, after the moment in which its action is announced.
/// An effect shows a new picture every few ticks, and the ticks in between draw nothing: the
/// "drawn_" figures leave those out.
void heaviest_battle_effect(benchmark::State& state) {
  constexpr int kThreeEnemiesStory = 93;
  const PeakMemory peak;
  drive::Player player;
  start_late_game(player);
  player.store.set(key::battle_speed, static_cast<int>(state.range(0)));
  const battle::Pace pace = battle::pace(player.store);
  enter_boss_battle(player, kThreeEnemiesStory);
  auto& effects = player.scene().add<battle::Effects>();
  std::vector<double> heaviest;
  std::vector<double> heaviest_drawn;
  double heaviest_mean = 0;
  for (auto _ : state) {
    for (const battle::Effect& effect : battle::effect_table()) {
      effects.prepare(effect);
      for (const auto start = player.elapsed(); player.elapsed() < start + pace.moment;) {
        paced_frame_time(player);
      }
      bool done = false;
      effects.effect_anime(effect, {{130, 930}, {360, 930}, {590, 930}}, pace.frame,
                           [&] { done = true; });
      std::vector<double> times;
      std::vector<double> drawn;
      while (!done) {
        const FrameTime time = paced_frame_time(player);
        times.push_back(time.milliseconds);
        if (time.drawn) drawn.push_back(time.milliseconds);
      }
      const double mean = std::reduce(times.begin(), times.end()) / std::ssize(times);
      if (mean < heaviest_mean) continue;
      heaviest_mean = mean;
      heaviest = times;
      heaviest_drawn = drawn;
      state.SetLabel(effect.picture(1));
    }
  }
  report_spread(state, heaviest);
  report_spread(state, heaviest_drawn, "drawn_");
  peak.report(state);
}
BENCHMARK(heaviest_battle_effect)->ArgName("fast")->Arg(0)->Arg(1)->Apply(run_once);

/// Calls `visit` with a way into each scene: every entry of every map, and the other scenes.
void for_each_scene(drive::Player& player,
                    const std::function<void(const std::function<void()>&)>& visit) {
  for (const MapKind kind : kMapKinds) {
    for (const MapEntry& entry : map_tables(kind).entries) {
      visit([&] { player.enter(kind, entry.numbers.first()); });
    }
  }
  visit([&] { enter_boss_battle(player, kLateStory); });
  for (const SceneId scene : {SceneId::kQuiz, SceneId::kDeveloperRoom, SceneId::kTitle}) {
    visit([&] { player.enter(scene); });
  }
}

/// Up to the end of its first frame, with no picture left over from an earlier scene.
void building_a_scene(benchmark::State& state) {
  const PeakMemory peak;
  drive::Player player;
  start_late_game(player);
  std::vector<double> times;
  for (auto _ : state) {
    for_each_scene(player, [&](const auto& enter) {
      engine::Offscreen screen(player.assets);
      times.push_back(milliseconds_of([&] {
        enter();
        screen.draw(player.director());
      }));
    });
  }
  report_spread(state, times);
  peak.report(state);
}
BENCHMARK(building_a_scene)->Apply(run_once);

/// The first round fills the caches; growth is what a second round of over 1,000 changes adds.
void memory_over_scene_changes(benchmark::State& state) {
  const PeakMemory peak;
  drive::Player player;
  start_late_game(player);
  const auto resident_after_a_round = [&] {
    state.counters["changes"] = 0;
    for_each_scene(player, [&](const auto& enter) {
      enter();
      player.draw();
      state.counters["changes"] += 1;
    });
    malloc_trim(0);  // What the allocator merely keeps at hand is no growth.
    return memory_mib("self", "VmRSS");
  };
  for (auto _ : state) {
    const double first = resident_after_a_round();
    state.counters["growth_MiB"] = resident_after_a_round() - first;
  }
  peak.report(state);
}
BENCHMARK(memory_over_scene_changes)->Apply(run_once);

void saving_a_slot(benchmark::State& state) {
  constexpr int kSaves = 100;
  const base::TemporaryFolder folder;
  drive::Player player(1, folder.path());
  start_late_game(player);
  std::vector<double> times;
  for (auto _ : state) {
    for (int save = 0; save < kSaves; ++save) {
      player.store.add(key::gold, 1);
      times.push_back(milliseconds_of([&] {
        if (!save_to_slot(player.store, save % kSaveSlots + 1, {})) state.SkipWithError("failed");
      }));
    }
  }
  report_spread(state, times);
}
BENCHMARK(saving_a_slot)->Apply(run_once);

/// Saves a game at that place into every slot, with Fish Harbor's way in for the way back out
/// of the shrine room.
void save_at(drive::Player& player, int story, int map, int entry, MapPoint leader) {
  constexpr MapPoint kHarborStart{888, 1104};
  player.store.set(key::gps_lastmap, 3);
  player.store.set(key::gps_spos, 150);
  player.store.set(key::gps_posx, kHarborStart.x);
  player.store.set(key::gps_posy, kHarborStart.y);
  player.store.set(key::story_flg, story);
  player.store.set(key::lastmap, map);
  player.store.set(key::start_pos, entry);
  player.store.set(key::posx, leader.x);
  player.store.set(key::posy, leader.y);
  for (int slot = 1; slot <= kSaveSlots; ++slot) std::ignore = save_to_slot(player.store, slot, {});
}

/// What a list of slots asks of each before it shows it: the first check of a run, which reads
/// the towns' tables, and the checks after it; and then, with every table read, the first check
/// on each map (its walls read and the tiles joined to its ways out worked out), the first on the
/// largest map, and a check after a map's first.
void checking_a_slot(benchmark::State& state) {
  constexpr int kChecks = 300;
  drive::Player player;
  start_late_game(player);
  // An entry's start that no step leads out from is refused, and takes as long to check.
  const auto check = [&](int slot, bool playable = true) {
    return milliseconds_of([&] {
      const SlotState found = check_slot(player.store, slot, player.game().router).state;
      if (playable && found != SlotState::kPlayable)
        state.SkipWithError("the slot is not playable");
    });
  };
  // A playable game in each slot, so that every check goes as far as the place: Fish Harbor.
  save_at(player, kLateStory, 3, 150, {888, 1104});
  std::vector<double> times;
  std::vector<double> firsts;
  std::vector<double> seconds;
  double largest_first = 0;
  for (auto _ : state) {
    for (int count = 0; count < kChecks; ++count) times.push_back(check(count % kSaveSlots + 1));

    // Fish Harbor's walls have been read.
    std::set<std::string> seen{
        map_tables(MapKind::kTown).find_layout({.map = 3, .area = 1, .story = kLateStory})->tiles};
    size_t largest = 0;
    for (const MapKind kind : kMapKinds) {
      const MapTables& tables = map_tables(kind);
      for (const MapEntry& entry : tables.entries) {
        // At story 0 a slot is empty, and its place goes unchecked.
        for (int story = 1; story <= key::kLastStory && offers_field_menu(entry.map); ++story) {
          const MapLayout* layout = tables.find_layout(
              {entry.map, entry.area, entry.numbers.first(), story, &player.store});
          if (!layout || !seen.insert(layout->tiles).second) continue;
          save_at(player, story, entry.map, entry.numbers.first(), entry.start);
          firsts.push_back(check(1, false));
          seconds.push_back(check(2, false));
          const auto map = player.assets.tile_map(layout->tiles);
          const size_t tiles = static_cast<size_t>(map->columns) * map->rows;
          if (tiles > largest) std::tie(largest, largest_first) = std::pair(tiles, firsts.back());
        }
      }
    }
  }
  report_spread(state, times);
  report_spread(state, firsts, "map_first_");
  report_spread(state, seconds, "map_later_");
  state.counters["largest_map_first_ms"] = largest_first;
}
BENCHMARK(checking_a_slot)->Apply(run_once);

}  // namespace
}  // namespace bench
