/*
 * Settles which enemies a fight has, what background it gets and where the party goes afterwards.
 * Enemy_Select() takes the formation of the current story fight, or draws one from the habitat of
 * the map, and writes it to the store. Tables are searched from the top, and the last row serves
 * when no earlier one fits. Battle_Retuen() changes flags that story_fight() reads, so whatever
 * depends on the story fight must ask before that call.
 */
#include "battle/rules/encounter.h"

#include <fmt/core.h>

#include "base/text.h"
#include "battle/rules/columns.h"
#include "battle/rules/enemies.h"
#include "core/keys.h"

namespace tarnwick::battle {
namespace {

/// The town of the opening fights, whose map flag counts them.
constexpr int kOpeningTown = 3;

// A cell such as "4/4/7" lists enemy numbers in slot order, and each must exist. The size limit
// matters to store_formation(), which would cut off any surplus when it resizes the list.
Formation parse_formation(const base::Row& row, std::string_view cell) {
  Formation formation;
  for (const std::string_view word : base::split(cell, '/')) {
    formation.push_back(row.line().to_int(word));
    if (find_enemy(formation.back()) == nullptr) row.fail(fmt::format("no enemy {}", word));
  }
  if (std::ssize(formation) > kMaxEnemies) row.fail("a formation has at most three enemies");
  return formation;
}

Habitat parse_habitat(const base::Row& row) {
  Habitat habitat{number_set(row, "maps"), number_set(row, "sub_maps"), {}};
  for (const std::string_view cell : base::words(row.cell("formations"))) {
    habitat.formations.push_back(parse_formation(row, cell));
  }
  // draw_formation() picks one of these, so there must be at least one.
  if (habitat.formations.empty()) row.fail("a map needs a formation");
  return habitat;
}

StoryFight parse_story_fight(const base::Row& row) {
  // The values are matched to the members of StoryFight by position, so the two orders must change
  // together.
  return {number_set(row, "story"),
          number_set(row, "opening"),
          parse_formation(row, row.cell("formation")),
          given(row, "guests") ? row.integers("guests") : std::vector<int>{},
          row.text("music"),
          row.choice<MapKind>("scene", {{"town", MapKind::kTown}, {"dungeon", MapKind::kDungeon}}),
          row.integer("entry"),
          row.line()};
}

Background parse_background(const base::Row& row) {
  return {number_set(row, "maps"), number_set(row, "sub_maps"), number_set(row, "terrains"),
          row.text("picture")};
}

const Habitat& habitat_of(int map, int sub_map) {
  return first_fitting(habitat_table(), [&](const Habitat& row) {
    return row.maps.contains(map) && row.sub_maps.contains(sub_map);
  });
}

Formation draw_formation(const Store& store, base::Random& random) {
  return random.one_of(habitat_of(store.get(key::lastmap), store.get(key::kai)).formations);
}

void store_formation(Store& store, Formation formation) {
  const int count = static_cast<int>(formation.size());
  // The zeros added here overwrite what an earlier fight left in the unused slots. The count has
  // to be taken first.
  formation.resize(kMaxEnemies);
  Slot slot = kFirstEnemy;
  for (const int number : formation) store.set(key::eno(slot++), number);

  // Among three enemies at most one species repeats, so one run of letters is enough.
  int letter = 1;
  // Letters run from left to right on the screen. For the formation 7, 7, 5 the second slot stands
  // leftmost and gets letter 1, the first slot gets letter 2, and letter 3 is set to 0. Only
  // filled slots are visited, so the padding zeros are not taken for a repeated species.
  for (const Slot place : left_to_right(count)) {
    if (std::ranges::count(formation, store.get(key::eno(place))) > 1) {
      store.set(key::egr(letter++), place);
    }
  }
  while (letter <= kMaxEnemies) store.set(key::egr(letter++), 0);
  store.set(key::enemy_cnt, count);
  store.flush();
}

}  // namespace

const std::vector<Habitat>& habitat_table() {
  static const auto table = base::read_table("battle/formations.tsv", parse_habitat);
  return table;
}

const std::vector<StoryFight>& story_fight_table() {
  static const auto table = base::read_table("battle/story_fights.tsv", parse_story_fight);
  return table;
}

const std::vector<Background>& background_table() {
  static const auto table = base::read_table("battle/backgrounds.tsv", parse_background);
  return table;
}

bool is_inhabited(int map, int sub_map) {
  // habitat_of() falls back to the last row, so getting that very row means that no other fits.
  // Comparing addresses works because both calls refer to the same static table.
  return &habitat_of(map, sub_map) != &habitat_table().back();
}

const StoryFight* story_fight(const Store& store) {
  if (store.get(key::event_battle) != 1) return nullptr;
  // Once the flag is 1 the result is not null: if no earlier row fits, the last one is returned.
  return &first_fitting(story_fight_table(), [&](const StoryFight& row) {
    return row.story.contains(store.get(key::story_flg)) &&
           row.opening.contains(store.get(key::mapflg(kOpeningTown)));
  });
}

std::vector<Slot> left_to_right(int count) {
  // The first of three enemies stands in the middle, with the second on its left.
  if (count == kMaxEnemies) return {kFirstEnemy + 1, kFirstEnemy, kLastSlot};
  if (count == 2) return {kFirstEnemy, kFirstEnemy + 1};
  return {kFirstEnemy};
}

const std::string& Battle_Area_Select(const Store& store) {
  const auto fits = [&](const Background& row) {
    return row.maps.contains(store.get(key::lastmap)) &&
           row.sub_maps.contains(store.get(key::kai)) &&
           row.terrains.contains(store.get(key::topography));
  };
  // The reference points into the static table, so it stays valid after the call.
  return first_fitting(background_table(), fits).picture;
}

WayBack Battle_Retuen(Store& store) {
  store.set(key::eventstop, 0);
  store.set(key::animestop, 0);
  store.set(key::menu, 0);
  WayBack way{map_kind(store.get(key::lastmap)), store.get(key::start_pos), false};
  // The row lives in the table and not in the store, so it can still be read after the flags below
  // have changed.
  if (const StoryFight* story = story_fight(store)) {
    way = {story->scene, story->entry, true};
    // From here on story_fight() gives null, and a second call would take the ordinary way back.
    store.set(key::event_battle, 0);
    store.set(key::start_pos, way.entry);
    // Moves the count on only after the row has been looked up, since the "opening" column is
    // matched against this flag.
    if (way.scene == MapKind::kTown) store.add(key::mapflg(kOpeningTown), 1);
  }
  // Only dungeons and the field put the party back where it fought.
  if (way.scene == MapKind::kTown) store.set(key::battle_flg, 0);
  store.flush();
  return way;
}

}  // namespace tarnwick::battle

void tarnwick::Battle_sub::Enemy_Select(Store& store, base::Random& random) {
  using namespace battle;
  // A takara_battle above 0 leaves the formation in the store untouched.
  if (store.get(key::takara_battle) > 0) return;
  const StoryFight* story = story_fight(store);
  store_formation(store, story != nullptr ? story->formation : draw_formation(store, random));
}
