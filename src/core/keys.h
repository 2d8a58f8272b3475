// Every key of the store, with its type, meaning and range. A key is named as it is stored.
//
// Sections marked "saved" belong to a game: the save slots copy them (core/slot_keys.h has the
// list) and a new game resets them. The others belong to the installation or to the moment.
//
// A range holds every value that the rules, the tables and the developer room can write, and a
// read never answers anything outside it. An amount outside its range is taken as its nearest end;
// a number that names something makes a saved game that holds it one that cannot be played
// (core/save_slots.h).
#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "core/bag.h"
#include "core/types.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace tarnwick::key {

/// A count, a quantity or a setting, where the nearest end of the range is a value of its own.
constexpr Range<int> amount(int lowest, int highest) { return {lowest, highest}; }
/// A number that names a map, an entry, a character, an item, a spell or a stage of the story.
constexpr Range<int> naming(int lowest, int highest) {
  return {lowest, highest, OutOfRange::kRefuse};
}
inline constexpr Range<int> kOnOff = amount(0, 1);
/// A total that only grows, such as experience or the saves made.
inline constexpr Range<int> kTally = amount(0, std::numeric_limits<int>::max());

// ---- What the ranges are made of ----

inline constexpr int kLastStory = 97;
/// Towns are 1 to 99, dungeons 101 to 145 and field areas 401 to 440 (core/types.h).
inline constexpr int kLastMap = 440;
/// The developer map's entry is the highest of all three kinds of map.
inline constexpr int kLastEntry = 9900;
inline constexpr int kLastArea = 60;
/// A map, an entry and a sub-map (an area) by number.
inline constexpr Range<int> kMapNumbers = naming(0, kLastMap);
inline constexpr Range<int> kEntryNumbers = naming(0, kLastEntry);
inline constexpr Range<int> kAreaNumbers = naming(0, kLastArea);
/// The largest map is 107 × 105 tiles; tests/core/ranges_test.cpp holds every baked map to this.
inline constexpr int kLargestMapTiles = 128;
inline constexpr int kLargestMapPixels = kLargestMapTiles * kTileSize;
/// Saved games hold room for characters 6 and 7, and the developer room can call in 6.
inline constexpr int kLastCharacter = 7;

inline constexpr int kMostGold = 9'999'999;
inline constexpr int kLargestStack = 9;
inline constexpr int kLastItem = 766;
inline constexpr Range<int> kItemNumbers = naming(0, kLastItem);
/// The last item of each kind that can be worn, by EquipSlot.
inline constexpr std::array kLastWorn = {143, 229, 317, 420, 527};
/// Spells that a character can know; 150 and 151 are the cooperation attacks of the leader.
inline constexpr int kLastSpell = 151;
inline constexpr Range<int> kSpellNumbers = naming(0, kLastSpell);
/// The base values that level-ups raise stay below the three digits of the developer room; the
/// stat formula holds maximum HP and MP to the same.
inline constexpr int kMostBase = 999;
// What the stat formula makes of the highest base values with the strongest equipment and every
// boosting ability; tests/core/ranges_test.cpp derives them from the tables.
inline constexpr int kMostAttack = 2011;
inline constexpr int kMostDefence = 1226;
inline constexpr int kMostSpeed = 2038;
/// The largest gain of one level, one point more by luck.
inline constexpr int kMostGain = 15;

inline constexpr int kLastEnemy = 937;
/// Combatant slots: 1 to 4 the party, 5 the guest, 5 to 7 the enemies.
inline constexpr int kLastCombatant = 7;
inline constexpr Range<int> kCombatantNumbers = naming(0, kLastCombatant);
/// Towns number the conversations of coupon givers 600 to 649; the menu shows ten coupons.
inline constexpr int kCouponCount = 50;
inline constexpr int kVoicePackCount = 89;
inline constexpr int kLastDeveloperTool = 9;

// ---- The party (saved) ----

/// Party size, 1 to 4.
inline constexpr Key<int> member{"member", amount(1, kMaxPartySize)};
/// The character number at a party position; positions beyond the party keep stale numbers.
constexpr Key<int> member_at(int position) {
  return {"member%d", position, naming(1, kLastCharacter)};
}
/// 1 while a party member has the ability that wards off random encounters.
inline constexpr Key<int> encount_cancel{"encount_cancel", kOnOff};

// What the battle's repeat button remembers for a party position (5 is a guest fighter): the
// command, whether it reaches one or all, its target, its spell and its item. The command and the
// reach are the battle's `Command` (from kPartner, -10, to kParalysed, 7) and `Scope` (0 to 8).
constexpr Key<int> ktype_auto(int position) { return {"ktype_auto%d", position, naming(-10, 7)}; }
constexpr Key<int> khani_auto(int position) { return {"khani_auto%d", position, naming(0, 8)}; }
constexpr Key<int> ktaisyou_auto(int position) {
  return {"ktaisyou_auto%d", position, kCombatantNumbers};
}
constexpr Key<int> mahou_no_auto(int position) {
  return {"mahou_no_auto%d", position, kSpellNumbers};
}
constexpr Key<int> dougu_no_auto(int position) {
  return {"dougu_no_auto%d", position, kItemNumbers};
}
constexpr std::array<Key<int>, 5> repeat_command(int position) {
  return {ktype_auto(position), khani_auto(position), ktaisyou_auto(position),
          mahou_no_auto(position), dougu_no_auto(position)};
}

// ---- A character (saved) ----

/// A number that each character has, stored under `pattern` with the character's number.
constexpr Key<int> of_character(std::string_view pattern, Character who, Range<int> range) {
  return {pattern, number_of(who), range};
}
/// Base values, maximum HP and MP and what is left of them.
inline constexpr Range<int> kUpToBase = amount(0, kMostBase);

/// 0 for characters 6 and 7 until the developer room calls them in.
constexpr Key<int> lv(Character who) { return of_character("lv%d", who, amount(0, kMaxLevel)); }
/// Battles go on adding to it after the last level.
constexpr Key<int> exp(Character who) { return of_character("exp%d", who, kTally); }

// Base attack, defence, speed, maximum HP and maximum MP, which level-ups raise.
constexpr Key<int> pw(Character who) { return of_character("pw%d", who, kUpToBase); }
constexpr Key<int> mi(Character who) { return of_character("mi%d", who, kUpToBase); }
constexpr Key<int> old_sp(Character who) { return of_character("old_sp%d", who, kUpToBase); }
constexpr Key<int> old_hp(Character who) { return of_character("old_hp%d", who, kUpToBase); }
constexpr Key<int> old_mp(Character who) { return of_character("old_mp%d", who, kUpToBase); }

// The same five with equipment and abilities counted in; core/stats.h derives them.
constexpr Key<int> at(Character who) { return of_character("at%d", who, amount(0, kMostAttack)); }
constexpr Key<int> df(Character who) { return of_character("df%d", who, amount(0, kMostDefence)); }
constexpr Key<int> sp(Character who) { return of_character("sp%d", who, amount(0, kMostSpeed)); }
constexpr Key<int> max_hp(Character who) { return of_character("max_hp%d", who, kUpToBase); }
constexpr Key<int> max_mp(Character who) { return of_character("max_mp%d", who, kUpToBase); }

/// 0 is knocked out. A game holds them to their maxima; the range holds them to the highest.
constexpr Key<int> now_hp(Character who) { return of_character("now_hp%d", who, kUpToBase); }
constexpr Key<int> now_mp(Character who) { return of_character("now_mp%d", who, kUpToBase); }

/// The item worn in a slot, or 0.
constexpr Key<int> worn(Character who, EquipSlot slot) {
  constexpr std::array kNames = {"pc_buki%d", "pc_yoroi%d", "pc_tate%d", "pc_kabuto%d",
                                 "pc_akuse%d"};
  const auto kind = static_cast<std::size_t>(slot);
  return {kNames.at(kind), number_of(who), naming(0, kLastWorn.at(kind))};
}
constexpr Key<int> pc_buki(Character who) { return worn(who, EquipSlot::kWeapon); }
constexpr Key<int> pc_yoroi(Character who) { return worn(who, EquipSlot::kArmour); }
constexpr Key<int> pc_tate(Character who) { return worn(who, EquipSlot::kShield); }
constexpr Key<int> pc_kabuto(Character who) { return worn(who, EquipSlot::kHelmet); }
constexpr Key<int> pc_akuse(Character who) { return worn(who, EquipSlot::kAccessory); }

/// The ability number (1 to 26) set in one of six places, or 0.
constexpr Key<int> pc_abi(Character who, int place) {
  return {"pc%d_abi%d", number_of(who), place, naming(0, kAbilityCount)};
}
/// A learnt spell; only places up to `pc_mahoucnt` count.
constexpr Key<int> pc_mahou(Character who, int place) {
  return {"pc%d_mahou%d", number_of(who), place, kSpellNumbers};
}
constexpr Key<int> pc_mahoucnt(Character who) {
  return of_character("pc%d_mahoucnt", who, amount(0, kSpellPlaces));
}
/// The character has changed class, which picks the later English title.
constexpr Key<bool> jobchange(Character who) { return Key<bool>("jobchange%d", number_of(who)); }

// ---- Money and the bag (saved) ----

inline constexpr Key<int> gold{"gold", amount(0, kMostGold)};
// Nothing gives these yet; each is a purse of its own, as large as the first.
/// A second purse, carried along with the first.
inline constexpr Key<int> gold2{"gold2", amount(0, kMostGold)};
/// Gems, which no shop takes or gives yet.
inline constexpr Key<int> ruby{"ruby", amount(0, kMostGold)};
/// A currency that the money header can show.
inline constexpr Key<int> orb{"orb", amount(0, kMostGold)};
/// Bag places in use.
inline constexpr Key<int> pc_item_cnt{"pc_item_cnt", amount(0, kBagPlaces)};
/// The item at a bag place; a whole stack of a consumable takes one place.
constexpr Key<int> pc_item(int place) { return {"pc_item%d", place, kItemNumbers}; }
/// How many of a consumable the party holds.
constexpr Key<int> stock_item(int item) { return {"stock_item%d", item, amount(0, kLargestStack)}; }
/// The party owns this ability (1 to 26).
constexpr Key<bool> abi_get(int ability) { return Key<bool>("abi_get%d", ability); }
/// Items put into storage because the bag was full.
inline constexpr Key<int> hokan_item_cnt{"hokan_item_cnt", amount(0, kStoragePlaces)};
constexpr Key<int> hokan_item(int place) { return {"hokan_item%d", place, kItemNumbers}; }
/// A unique gift that waits for a free bag place, or 0.
constexpr Key<int> owed_item(int place) { return {"owed_item%d", place, kItemNumbers}; }

// ---- Limits ----

// A new game writes the highest; a lower limit is only stricter.
inline constexpr Key<int> max_gold{"max_gold", amount(0, kMostGold)};
inline constexpr Key<int> max_item{"max_item", amount(0, kBagPlaces)};
inline constexpr Key<int> max_stock_item{"max_stock_item", amount(0, kLargestStack)};

// ---- Story and maps (saved) ----

/// Story progress.
inline constexpr Key<int> story_flg{"story_flg", naming(0, kLastStory)};
/// The story's route; there is only route 2.
inline constexpr Key<int> route_flg{"route_flg", amount(2, 2)};
inline constexpr Key<int> route_flg2{"route_flg2", amount(2, 2)};
/// The highest event state that the scripts of a map write; a map without one keeps 0. Town 3
/// counts its opening fights up to 4, and its events go on to 6.
constexpr int last_event_state(int map, int number) {
  if (number != 1) return 0;
  switch (map) {
    case 3:
      return 6;
    case 19:
      return 5;
    case 20:
    case 22:
      return 1;
    case 123:
      return 2;
    default:
      return 0;
  }
}
/// Event state `number` of a map. Towns 3, 19, 20 and 22 and dungeon 123 have one.
constexpr Key<int> mapflg(int map, int number = 1) {
  return {"mapflg%d_%d", map, number, naming(0, last_event_state(map, number))};
}
/// 1 once a chest, sparkle or hidden item of a map is taken.
constexpr Key<int> chest(int map, int number) { return {"item%d_%d", map, number, kOnOff}; }
/// 1 once the return spell can reach this town.
constexpr Key<int> ruura_check(int town) { return {"ruura_check%d", town, kOnOff}; }
/// 0 open, 1 done, 2 reward collected.
constexpr Key<int> quest(int number) { return {"quest%d", number, naming(0, 2)}; }
/// How often the fairy stone has been strengthened.
inline constexpr Key<int> kenzya{"kenzya", amount(0, 3)};
/// Only ever 0.
inline constexpr Key<int> kizu{"kizu", amount(0, 0)};
/// 1 once a quiz level (1 to 3) was cleared without a mistake.
constexpr Key<int> quiz_lv(int level) { return {"quiz_lv%d", level, kOnOff}; }
/// A shrine reward (1 to 8) has been taken.
constexpr Key<bool> gps_item_get(int reward) { return Key<bool>("gps_item_get%d", reward); }
/// The slot that the next new game carries over from; 0 for a fresh one.
inline constexpr Key<int> newgameplus{"newgameplus", naming(0, kSaveSlots)};

// ---- Where the party is (saved) ----

/// A place on a map, in pixels.
inline constexpr Range<int> kMapPixels = naming(0, kLargestMapPixels);
/// The entry at which the next map scene starts.
inline constexpr Key<int> start_pos{"start_pos", kEntryNumbers};
/// The number of the current map.
inline constexpr Key<int> lastmap{"lastmap", kMapNumbers};
/// The leader's position in pixels at the last save.
inline constexpr Key<int> posx{"posx", kMapPixels};
inline constexpr Key<int> posy{"posy", kMapPixels};
// The position, entry and map that the party left for the shrine room or the quiz corner.
inline constexpr Key<int> gps_posx{"gps_posx", kMapPixels};
inline constexpr Key<int> gps_posy{"gps_posy", kMapPixels};
inline constexpr Key<int> gps_spos{"gps_spos", kEntryNumbers};
inline constexpr Key<int> gps_lastmap{"gps_lastmap", kMapNumbers};

// ---- Settings of a game (saved) ----

/// 1 normal, 0 slow.
inline constexpr Key<int> move_speed{"move_speed", kOnOff};
inline constexpr Key<int> kaiwa_speed{"kaiwa_speed", kOnOff};
/// 1 fast, 0 normal.
inline constexpr Key<int> battle_speed{"battle_speed", kOnOff};
/// 1 skips the victory sound.
inline constexpr Key<int> battle_end_se{"battle_end_se", kOnOff};
/// 1 switches the voices off.
inline constexpr Key<int> voice_cancel{"voice_cancel", kOnOff};
/// Layout of the cross key.
inline constexpr Key<int> key_pos{"key_pos", amount(1, 3)};

/// Seconds, from the fast to the slow setting (core/speeds.cpp).
constexpr Range<float> seconds(float fast, float slow) { return {fast, slow}; }
// Seconds: between movement ticks, of one step, between event ticks, between typewriter ticks and
// between battle messages.
inline constexpr Key<float> pcmove{"pcmove", seconds(0.135F, 0.2F)};
inline constexpr Key<float> amove{"amove", seconds(0.115F, 0.18F)};
inline constexpr Key<float> npcmove{"npcmove", seconds(0.5F, 0.5F)};
inline constexpr Key<float> kaiwa{"kaiwa", seconds(0.01F, 0.05F)};
inline constexpr Key<float> at_wait{"at_wait", seconds(0.3F, 0.8F)};

// ---- Save slots ----

/// The copy that a slot holds of a saved key.
template <typename T>
constexpr Key<T> in_slot(const Key<T>& live, int slot) {
  return live.followed_by("_save%d", slot);
}

// The local time at which a slot was saved; the year has four digits.
constexpr Key<int> year_save(int slot) { return {"year_save%d", slot, amount(0, 9999)}; }
constexpr Key<int> mon_save(int slot) { return {"mon_save%d", slot, amount(1, 12)}; }
constexpr Key<int> mday_save(int slot) { return {"mday_save%d", slot, amount(1, 31)}; }
constexpr Key<int> hour_save(int slot) { return {"hour_save%d", slot, amount(0, 23)}; }
constexpr Key<int> min_save(int slot) { return {"min_save%d", slot, amount(0, 59)}; }

/// Saves made on this installation.
inline constexpr Key<int> save_cnt{"save_cnt", kTally};
/// 1 once the slots have been migrated.
inline constexpr Key<int> version_check{"version_check", kOnOff};

// ---- Settings and progress of the installation ----

/// 1 English, 0 Japanese.
inline constexpr Key<int> english{"english", kOnOff};
/// Font size of the main texts: the title's, or a game's.
inline constexpr Key<int> msize{"msize", amount(26, 28)};
/// Pixels between the choices of a conversation; read it with the default 80, which a new game
/// widens to 100.
inline constexpr Key<int> smargin{"smargin", amount(80, 100)};
// Volumes.
inline constexpr Key<int> bgm_volume{"bgm_volume", amount(0, 10)};
inline constexpr Key<int> se_volume{"se_volume", amount(0, 10)};
inline constexpr Key<int> voice_volume{"voice_volume", amount(0, 10)};
/// Voice packs installed, which is also the number of the next one.
inline constexpr Key<int> sound_data_version{"sound_data_version", amount(0, kVoicePackCount)};
/// 1 once the staff roll has been seen.
inline constexpr Key<int> gameclear{"gameclear", kOnOff};

/// Jewels earned by checking in at spots, one for each spot.
inline constexpr Key<int> gps_point{"gps_point", amount(0, kSpotCount)};
/// 1 once a spot (1 to 18) has been visited.
constexpr Key<int> gpsget(int spot) { return {"gpsget%d", spot, kOnOff}; }
inline constexpr Range<double> kLatitudes{-90, 90};
inline constexpr Range<double> kLongitudes{-180, 180};
/// Where the spot of the last check-in lies, in degrees.
inline constexpr Key<double> gpsla{"gpsla", kLatitudes};
inline constexpr Key<double> gpslo{"gpslo", kLongitudes};
/// The device's position, when a location service leaves it in the store.
inline constexpr Key<double> latitude{"latitude", kLatitudes};
inline constexpr Key<double> longitude{"longitude", kLongitudes};
/// Only ever 0.
inline constexpr Key<int> gps_stop{"gps_stop", amount(0, 0)};

/// 1 handed out, 2 used.
constexpr Key<int> coupon_get(int coupon) { return {"coupon_get%d", coupon, amount(0, 2)}; }
/// The coupon at a position of the hand-out order.
constexpr Key<int> coupon_no(int position) {
  return {"coupon_no%d", position, naming(0, kCouponCount)};
}
/// The current position in the hand-out order, and its length.
inline constexpr Key<int> now_coupon{"now_coupon", amount(0, kCouponCount)};
inline constexpr Key<int> max_coupon{"max_coupon", amount(0, kCouponCount)};
/// Coupons that a town has handed out, and how many it has.
constexpr Key<int> town_coupon_now(int town) {
  return {"town%d_coupon_now", town, amount(0, kCouponCount)};
}
constexpr Key<int> town_coupon_max(int town) {
  return {"town%d_coupon_max", town, amount(0, kCouponCount)};
}

/// The party walks through walls.
inline constexpr Key<bool> debugmode{"debugmode"};
/// The shrine room has a way into the developer map.
inline constexpr Key<bool> debugroom{"debugroom"};
/// The tool that the developer room opens with.
inline constexpr Key<int> debugtype{"debugtype", naming(0, kLastDeveloperTool)};

// ---- Sound ----

/// A sound's name is a file's name, which no file system lets be longer.
inline constexpr Length kSoundName{255};
/// The music last asked for, "0" for silence, or the marker of a jingle.
inline constexpr Key<std::string> bgmname{"bgmname", kSoundName};
/// The last sound effect and the last voice clip played.
inline constexpr Key<std::string> sename{"sename", kSoundName};
inline constexpr Key<std::string> voicename{"voicename", kSoundName};

// ---- Flow of a map scene ----

/// 1 while an event, facility, menu or scene change owns the screen.
inline constexpr Key<int> eventstop{"eventstop", kOnOff};
/// 1 while an animation runs and taps are ignored.
inline constexpr Key<int> animestop{"animestop", kOnOff};
/// 1 while the field menu is open.
inline constexpr Key<int> menu{"menu", kOnOff};
/// The `Direction` held on the cross key, and the one whose press was last acted on.
inline constexpr Key<int> move{"move", naming(0, 4)};
inline constexpr Key<int> oldmove{"oldmove", naming(0, 4)};
/// 1 while a step is under way.
inline constexpr Key<int> move_motion{"move_motion", kOnOff};
/// The sub-map of the current map.
inline constexpr Key<int> kai{"kai", kAreaNumbers};
/// The town chosen for the return spell; 99 sends the party to a dungeon's entry 0.
inline constexpr Key<int> ruura{"ruura", naming(0, 99)};
/// 1 from the choice of the escape spell until the escape.
inline constexpr Key<int> riremito{"riremito", kOnOff};
/// The last hand-over found room in the bag.
inline constexpr Key<bool> takara_check{"takara_check"};
/// The next item is handed over without the chest sound.
inline constexpr Key<bool> nose{"nose"};
/// A page of a conversation is one line of a dialogue table; the longest has some 600 bytes.
inline constexpr Length kPage{4096};
/// The current page of a conversation.
inline constexpr Key<std::string> text{"text", kPage};
inline constexpr Key<int> gold_hidden{"gold_hidden", amount(0, 0)};
inline constexpr Key<int> area{"area", kAreaNumbers};

// ---- From one scene to the next ----

/// The entry of the last town or field change.
inline constexpr Key<int> iriguti{"iriguti", kEntryNumbers};
/// The next map starts at `posx`, `posy`.
inline constexpr Key<bool> data_load{"data_load"};
/// The next map starts at `gps_posx`, `gps_posy`.
inline constexpr Key<bool> gps_load{"gps_load"};
/// 1: the next dungeon or field starts at `bposx`, `bposy` with the frame code `bmove`.
inline constexpr Key<int> battle_flg{"battle_flg", kOnOff};
inline constexpr Key<int> bposx{"bposx", kMapPixels};
inline constexpr Key<int> bposy{"bposy", kMapPixels};
inline constexpr Key<int> bmove{"bmove", naming(0, frame::kLast)};
/// 1 for a story battle.
inline constexpr Key<int> event_battle{"event_battle", kOnOff};
/// 1 for a battle whose enemies the keys below name.
inline constexpr Key<int> takara_battle{"takara_battle", kOnOff};
/// The enemy in combatant slot 5, 6 or 7; 0 for none.
constexpr Key<int> eno(int slot) { return {"eno%d", slot, naming(0, kLastEnemy)}; }
/// The combatant slot whose name gets the first, second or third letter; 0 for none.
constexpr Key<int> egr(int letter) { return {"egr%d", letter, kCombatantNumbers}; }
inline constexpr Key<int> enemy_cnt{"enemy_cnt", amount(0, 3)};
/// 1 for a random battle of the field, and the terrain tile that it is fought on.
inline constexpr Key<int> encount{"encount", kOnOff};
inline constexpr Key<int> topography{"topography", naming(0, std::numeric_limits<int>::max())};
/// 1 once a battle has returned to the map.
inline constexpr Key<int> mapchange{"mapchange", kOnOff};
// What the level-up being announced has brought.
inline constexpr Key<int> stup_hp{"stup_hp", amount(0, kMostGain)};
inline constexpr Key<int> stup_mp{"stup_mp", amount(0, kMostGain)};
inline constexpr Key<int> stup_at{"stup_at", amount(0, kMostGain)};
inline constexpr Key<int> stup_df{"stup_df", amount(0, kMostGain)};
inline constexpr Key<int> stup_sp{"stup_sp", amount(0, kMostGain)};
inline constexpr Key<int> get_mahou1{"get_mahou1", kSpellNumbers};

}  // namespace tarnwick::key
