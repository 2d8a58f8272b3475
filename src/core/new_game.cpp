/*
 * Puts the store into the state of a game about to begin. Settings, flow and story are reset on
 * both paths; then the possessions are either copied from a save slot or cleared and filled from
 * the starting table. One list of keys serves both branches, so whatever is added to it is carried
 * over by New Game+ and wiped by an ordinary start. The refill of HP and MP comes last because it
 * copies the maximums that the chosen branch has just put in place.
 */
#include "core/new_game.h"

#include <vector>

#include "base/table.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/slot_keys.h"
#include "core/speeds.h"
#include "core/spells.h"

namespace tarnwick {
namespace {

constexpr int kStartingGold = 50;
constexpr int kOnlyRoute = 2;
constexpr int kFontSize = 28;
constexpr int kCrossKeyLayout = 2;
constexpr float kEventTickSeconds = 0.5F;

constexpr int kChoiceSpacing = 100;

void clear(Store& store, const SavedKeys& keys) {
  for (const SavedKey& key : keys) {
    // The keys of one list differ in value type; the visit recovers each type, and the braces
    // become its zero or empty value.
    std::visit([&](const auto& typed) { store.set(typed, {}); }, key);
  }
}

void reset_settings(Store& store) {
  store.set(key::msize, kFontSize);
  set_fast_walking(store, true);
  set_fast_text(store, true);
  set_fast_battles(store, true);
  store.set(key::npcmove, kEventTickSeconds);
  store.set(key::battle_end_se, 0);
  store.set(key::voice_cancel, 0);
  store.set(key::key_pos, kCrossKeyLayout);
  for (const auto& volume : {key::bgm_volume, key::se_volume, key::voice_volume}) {
    store.set(volume, kDefaultVolume);
  }
  // The purse limit must be stored before any gold goes through set_gold, which caps at whatever
  // the store holds.
  for (const auto& [name, value] : game_limits()) store.set_value(name, value);
}

/// Forgets whatever the last game was in the middle of.
void reset_flow(Store& store) {
  clear(store, {key::lastmap, key::start_pos, key::move, key::eventstop, key::animestop, key::menu,
                key::riremito, key::ruura, key::event_battle, key::battle_flg, key::takara_battle,
                key::gold_hidden, key::data_load, key::gps_load, key::gps_posx, key::gps_posy,
                key::gps_spos, key::gps_lastmap});
  store.set(key::bgmname, "");
}

void reset_story(Store& store) {
  store.set(key::story_flg, 0);
  store.set(key::route_flg, kOnlyRoute);
  store.set(key::route_flg2, kOnlyRoute);
  clear(store, joined({saved::event_flags(), saved::chests(), saved::quests(), saved::warp_towns(),
                       saved::storage(), saved::owed_gifts()}));
  // The hero sets out alone; the others wait in the positions where they will join.
  store.set(key::member, 1);
  // Every position is filled although the size is 1: party() stops at the size, so position 2 can
  // already hold character 2 without that character taking part.
  for (int position = 1; position <= kMaxPartySize; ++position) {
    store.set(key::member_at(position), position);
  }
}

/// What New Game+ carries over.
SavedKeys possessions() {
  SavedKeys keys = joined({{key::gold, key::gold2, key::ruby, key::encount_cancel},
                           saved::shrine_rewards(),
                           saved::abilities(),
                           saved::bag()});
  // A sheet left out here would not be carried over, and on an ordinary start it would keep the
  // last game's values wherever the starting table writes none.
  for (const Character who : kStoryCharacters) keys = joined({keys, saved::character_sheet(who)});
  return keys;
}

/// A row of starting_characters.tsv. Power, guard, speed, base_hp and base_mp are the base values;
/// attack, defence, hp and mp are what the character has until the stat formula first runs.
void set_up_character(Store& store, const base::Row& row) {
  const Character who = character(row.integer("character"));
  const std::initializer_list<std::pair<Key<int>, std::string_view>> columns = {
      {key::lv(who), "level"},           {key::exp(who), "experience"},
      {key::pw(who), "power"},           {key::mi(who), "guard"},
      {key::old_sp(who), "speed"},       {key::sp(who), "speed"},
      {key::old_hp(who), "base_hp"},     {key::old_mp(who), "base_mp"},
      {key::at(who), "attack"},          {key::df(who), "defence"},
      {key::max_hp(who), "hp"},          {key::max_mp(who), "mp"},
      {key::pc_buki(who), "weapon"},     {key::pc_yoroi(who), "armour"},
      {key::pc_tate(who), "shield"},     {key::pc_kabuto(who), "helmet"},
      {key::pc_akuse(who), "accessory"},
  };
  // Current HP and MP have no column; start_new_game refills them from the maximums written here.
  for (const auto& [stat, column] : columns) store.set(stat, row.integer(column));
  set_known_spells(store, who, row.integers("spells"));
}

void start_afresh(Store& store) {
  // Clearing has to come first: gold is among the possessions, so the other order would wipe the
  // starting 50. What no table row sets stays cleared.
  clear(store, possessions());
  store.set(key::gold, kStartingGold);
  for (const base::Row& row : base::Table("core/starting_characters.tsv")) {
    set_up_character(store, row);
  }
}

void carry_over(Store& store, int slot) {
  for (const SavedKey& key : possessions()) {
    // Reads the slot's copy and writes under the live name, so the slot itself stays as it was.
    store.set_value(name_of(key), value_of(store, slot_copy(key, slot)));
  }
}

}  // namespace

void start_new_game(Store& store) {
  reset_settings(store);
  reset_flow(store);
  reset_story(store);
  // A value of 2 takes the possessions from slot 2; 0 or less means an ordinary start.
  if (const int slot = store.get(key::newgameplus); slot >= 1) {
    carry_over(store, slot);
  } else {
    start_afresh(store);
  }
  for (const Character who : kStoryCharacters) make_whole(store, who);
}

StoreValues game_limits() {
  return {{name_of(key::max_gold), key::kMostGold},
          {name_of(key::max_item), kBagPlaces},
          {name_of(key::max_stock_item), key::kLargestStack},
          {name_of(key::smargin), kChoiceSpacing}};
}

}  // namespace tarnwick
