/*
 * Builds the lists of store keys that make up a saved game, and handles keys whose value type is
 * known only at run time. Each group function returns a fresh list, put together from literal
 * keys, numbered runs or a table. `all` joins the groups once, and `find` indexes that one list by
 * name. The lists hold keys, not values: `value_of` reads a value, and `slot_copy` leads from a
 * key to its counterpart in a slot.
 */
#include "core/slot_keys.h"

#include <unordered_map>

#include "base/table.h"
#include "core/bag.h"
#include "core/keys.h"

namespace tarnwick {
namespace {

// Both ends count, so `numbered(1, 3, key::quiz_lv)` gives three keys; a `last` below `first`
// gives an empty list.
template <typename MakeKey>
SavedKeys numbered(int first, int last, MakeKey make_key) {
  SavedKeys keys;
  for (int number = first; number <= last; ++number) keys.emplace_back(make_key(number));
  return keys;
}

}  // namespace

std::string name_of(const SavedKey& key) {
  return std::visit([](const KeyName& typed) { return std::string(typed.name()); }, key);
}

StoreValue value_of(const Store& store, const SavedKey& key) {
  return std::visit([&](const auto& typed) { return StoreValue(store.get(typed)); }, key);
}

SavedKey slot_copy(const SavedKey& key, int slot) {
  return std::visit([&](const auto& typed) { return SavedKey(key::in_slot(typed, slot)); }, key);
}

// Keeps the order of the groups and does not drop duplicates: a key that stands in two groups
// appears twice in the result.
SavedKeys joined(std::initializer_list<SavedKeys> groups) {
  SavedKeys keys;
  for (const SavedKeys& group : groups) keys.insert(keys.end(), group.begin(), group.end());
  return keys;
}

namespace saved {

SavedKeys timings() { return {key::pcmove, key::amove, key::npcmove, key::at_wait, key::kaiwa}; }

SavedKeys progress() {
  return joined({
      {key::newgameplus, key::story_flg, key::route_flg, key::route_flg2, key::lastmap,
       key::member},
      numbered(1, kMaxPartySize, key::member_at),
      {key::move_speed, key::kaiwa_speed, key::battle_speed, key::battle_end_se, key::voice_cancel,
       key::key_pos},
      {key::encount_cancel, key::gold, key::gold2, key::ruby},
      {key::start_pos, key::posx, key::posy},
      {key::gps_posx, key::gps_posy, key::gps_spos, key::gps_lastmap},
  });
}

SavedKeys event_flags() {
  return joined({
      {key::kizu, key::kenzya},
      numbered(1, 3, key::quiz_lv),
      {key::mapflg(19), key::mapflg(20), key::mapflg(22), key::mapflg(123)},
      numbered(1, 5, [](int number) { return key::mapflg(3, number); }),
  });
}

SavedKeys chests() {
  SavedKeys keys;
  for (const base::Row& row : base::Table("core/saved_chests.tsv")) {
    // The table gives a count for each map, and chests are numbered from 1: a row with 3 chests
    // adds the keys 1, 2 and 3 of its map, a row with 0 adds none.
    for (int chest = 1; chest <= row.integer("chests"); ++chest) {
      keys.emplace_back(key::chest(row.integer("map"), chest));
    }
  }
  return keys;
}

SavedKeys shrine_rewards(int last) { return numbered(1, last, key::gps_item_get); }
SavedKeys quests() { return numbered(1, kQuestCount, key::quest); }
SavedKeys warp_towns() { return numbered(1, kWarpTownCount, key::ruura_check); }
// Unlike the other numbered groups this one starts at 0 by default, which makes 27 keys for
// `kAbilityCount` = 26.
SavedKeys abilities(int first) { return numbered(first, kAbilityCount, key::abi_get); }

SavedKeys bag() {
  SavedKeys keys;
  // No consumable has a number above the count of places, so one loop covers both.
  for (int number = 1; number <= kBagPlaces; ++number) {
    keys.insert(keys.end(), {key::pc_item(number), key::stock_item(number)});
  }
  keys.emplace_back(key::pc_item_cnt);
  return keys;
}

SavedKeys storage() {
  return joined({{key::hokan_item_cnt}, numbered(1, kStoragePlaces, key::hokan_item)});
}

SavedKeys owed_gifts() { return numbered(1, kOwedPlaces, key::owed_item); }

SavedKeys character_sheet(Character who) {
  // The repeat commands go by party position; the sheet of the same number carries them along.
  const auto repeat_command = key::repeat_command(number_of(who));
  return joined({
      {key::pw(who), key::mi(who), key::at(who), key::df(who), key::sp(who), key::old_sp(who)},
      {key::max_hp(who), key::max_mp(who), key::old_hp(who), key::old_mp(who)},
      {key::now_hp(who), key::now_mp(who), key::exp(who), key::lv(who)},
      {key::pc_buki(who), key::pc_yoroi(who), key::pc_tate(who), key::pc_kabuto(who),
       key::pc_akuse(who)},
      numbered(1, kAbilityPlaces, [&](int place) { return key::pc_abi(who, place); }),
      numbered(1, kSpellPlaces, [&](int place) { return key::pc_mahou(who, place); }),
      {key::pc_mahoucnt(who), key::jobchange(who)},
      SavedKeys(repeat_command.begin(), repeat_command.end()),
  });
}

const SavedKeys& all() {
  // Built at the first call and constant from then on. `find` hands out pointers into this vector,
  // so it must never be changed or rebuilt.
  static const SavedKeys keys = [] {
    SavedKeys list = joined({timings(), progress(), event_flags(), chests(), shrine_rewards(),
                             quests(), warp_towns(), abilities(), bag(), storage(), owed_gifts()});
    // Runs to 7 although the enum names only 1 to 5; `character` is a plain cast, so 6 and 7 still
    // yield numbers for the keys.
    for (int number = 1; number <= kCharacters; ++number) {
      list = joined({list, character_sheet(character(number))});
    }
    return list;
  }();
  return keys;
}

const SavedKey* find(std::string_view name) {
  static const auto by_name = [] {
    std::unordered_map<std::string_view, const SavedKey*> keys;
    // The names are held in the keys of `all`, which live for ever.
    for (const SavedKey& key : all()) {
      // `emplace` keeps an entry that is already there, so of two keys with the same name the
      // earlier one in `all` is found.
      keys.emplace(std::visit([](const KeyName& typed) { return typed.name(); }, key), &key);
    }
    return keys;
  }();
  const auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : found->second;
}

}  // namespace saved
}  // namespace tarnwick
