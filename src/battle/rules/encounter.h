// Who meets whom, where and to what music, and where the game goes on afterwards.
#pragma once

#include <string>
#include <vector>

#include "base/data.h"
#include "base/number_set.h"
#include "base/random.h"
#include "battle/rules/fighter.h"
#include "platform/store.h"

namespace tarnwick::battle {

/// One to three enemy numbers, for the slots from kFirstEnemy on.
using Formation = std::vector<int>;

/// The rows of formations.tsv, story_fights.tsv and backgrounds.tsv, which explain themselves.
struct Habitat {
  base::NumberSet maps;
  base::NumberSet sub_maps;
  std::vector<Formation> formations;
};

struct StoryFight {
  base::NumberSet story;
  base::NumberSet opening;
  Formation formation;
  std::vector<int> guests;
  std::string music;
  MapKind scene;
  int entry;
  base::Line line;  ///< Its row, for the check's complaints.
};

struct Background {
  base::NumberSet maps;
  base::NumberSet sub_maps;
  base::NumberSet terrains;
  std::string picture;
};

[[nodiscard]] const std::vector<Habitat>& habitat_table();
[[nodiscard]] const std::vector<StoryFight>& story_fight_table();
[[nodiscard]] const std::vector<Background>& background_table();

inline constexpr std::string_view kEncounterMusic = "bgm_b01.mp3";

/// Whether a map has formations of its own. The party meets nobody on one that has none.
[[nodiscard]] bool is_inhabited(int map, int sub_map);

/// The story fight that the store asks for; null for any other kind of battle.
[[nodiscard]] const StoryFight* story_fight(const Store& store);

/// The enemy slots of a formation of `count`, from left to right on the screen.
[[nodiscard]] std::vector<Slot> left_to_right(int count);

/// The background picture for where the party stands.
[[nodiscard]] const std::string& Battle_Area_Select(const Store& store);

struct WayBack {
  MapKind scene;
  int entry;
  bool after_story;
};

/// Closes the battle's hand-over keys and says which map scene comes next. Call it once.
[[nodiscard]] WayBack Battle_Retuen(Store& store);

}  // namespace tarnwick::battle

namespace tarnwick::Battle_sub {

/// Writes the formation of this fight into the store, unless the caller of a set battle has.
void Enemy_Select(Store& store, base::Random& random);

}  // namespace tarnwick::Battle_sub
