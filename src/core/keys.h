// Every key of the store, with its type and meaning. A key is named as it is stored.
//
// Sections marked "saved" belong to a game: the save slots copy them (core/slot_keys.h has the
// list) and a new game resets them. The others belong to the installation or to the moment.
#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick::key {

// ---- The party (saved) ----

/// Party size, 1 to 4.
inline constexpr Key<int> member{"member"};
/// The character number at a party position; positions beyond the party keep stale numbers.
constexpr Key<int> member_at(int position) { return Key<int>("member%d", position); }
/// 1 while a party member has the ability that wards off random encounters.
inline constexpr Key<int> encount_cancel{"encount_cancel"};

// What the battle's repeat button remembers for a party position (5 is a guest fighter): the
// command, whether it reaches one or all, its target, its spell and its item.
constexpr Key<int> ktype_auto(int position) { return Key<int>("ktype_auto%d", position); }
constexpr Key<int> khani_auto(int position) { return Key<int>("khani_auto%d", position); }
constexpr Key<int> ktaisyou_auto(int position) { return Key<int>("ktaisyou_auto%d", position); }
constexpr Key<int> mahou_no_auto(int position) { return Key<int>("mahou_no_auto%d", position); }
constexpr Key<int> dougu_no_auto(int position) { return Key<int>("dougu_no_auto%d", position); }
constexpr std::array<Key<int>, 5> repeat_command(int position) {
  return {ktype_auto(position), khani_auto(position), ktaisyou_auto(position),
          mahou_no_auto(position), dougu_no_auto(position)};
}

// ---- A character (saved) ----

constexpr Key<int> lv(Character who) { return Key<int>("lv%d", number_of(who)); }
constexpr Key<int> exp(Character who) { return Key<int>("exp%d", number_of(who)); }

// Base attack, defence, speed, maximum HP and maximum MP, which level-ups raise.
constexpr Key<int> pw(Character who) { return Key<int>("pw%d", number_of(who)); }
constexpr Key<int> mi(Character who) { return Key<int>("mi%d", number_of(who)); }
constexpr Key<int> old_sp(Character who) { return Key<int>("old_sp%d", number_of(who)); }
constexpr Key<int> old_hp(Character who) { return Key<int>("old_hp%d", number_of(who)); }
constexpr Key<int> old_mp(Character who) { return Key<int>("old_mp%d", number_of(who)); }

// The same five with equipment and abilities counted in; core/stats.h derives them.
constexpr Key<int> at(Character who) { return Key<int>("at%d", number_of(who)); }
constexpr Key<int> df(Character who) { return Key<int>("df%d", number_of(who)); }
constexpr Key<int> sp(Character who) { return Key<int>("sp%d", number_of(who)); }
constexpr Key<int> max_hp(Character who) { return Key<int>("max_hp%d", number_of(who)); }
constexpr Key<int> max_mp(Character who) { return Key<int>("max_mp%d", number_of(who)); }

/// 0 is knocked out.
constexpr Key<int> now_hp(Character who) { return Key<int>("now_hp%d", number_of(who)); }
constexpr Key<int> now_mp(Character who) { return Key<int>("now_mp%d", number_of(who)); }

/// The item worn in a slot, or 0.
constexpr Key<int> worn(Character who, EquipSlot slot) {
  constexpr std::array kNames = {"pc_buki%d", "pc_yoroi%d", "pc_tate%d", "pc_kabuto%d",
                                 "pc_akuse%d"};
  return Key<int>(kNames.at(static_cast<std::size_t>(slot)), number_of(who));
}
constexpr Key<int> pc_buki(Character who) { return worn(who, EquipSlot::kWeapon); }
constexpr Key<int> pc_yoroi(Character who) { return worn(who, EquipSlot::kArmour); }
constexpr Key<int> pc_tate(Character who) { return worn(who, EquipSlot::kShield); }
constexpr Key<int> pc_kabuto(Character who) { return worn(who, EquipSlot::kHelmet); }
constexpr Key<int> pc_akuse(Character who) { return worn(who, EquipSlot::kAccessory); }

/// The ability number (1 to 26) set in one of six places, or 0.
constexpr Key<int> pc_abi(Character who, int place) {
  return Key<int>("pc%d_abi%d", number_of(who), place);
}
/// A learnt spell; only places up to `pc_mahoucnt` count.
constexpr Key<int> pc_mahou(Character who, int place) {
  return Key<int>("pc%d_mahou%d", number_of(who), place);
}
constexpr Key<int> pc_mahoucnt(Character who) { return Key<int>("pc%d_mahoucnt", number_of(who)); }
/// The character has changed class, which picks the later English title.
constexpr Key<bool> jobchange(Character who) { return Key<bool>("jobchange%d", number_of(who)); }

// ---- Money and the bag (saved) ----

inline constexpr Key<int> gold{"gold"};
/// A second purse, carried along with the first.
inline constexpr Key<int> gold2{"gold2"};
/// Gems, which the ability shop trades in.
inline constexpr Key<int> ruby{"ruby"};
/// A currency that nothing gives yet.
inline constexpr Key<int> orb{"orb"};
/// Bag places in use.
inline constexpr Key<int> pc_item_cnt{"pc_item_cnt"};
/// The item at a bag place; a whole stack of a consumable takes one place.
constexpr Key<int> pc_item(int place) { return Key<int>("pc_item%d", place); }
/// How many of a consumable the party holds.
constexpr Key<int> stock_item(int item) { return Key<int>("stock_item%d", item); }
/// The party owns this ability (1 to 26).
constexpr Key<bool> abi_get(int ability) { return Key<bool>("abi_get%d", ability); }
/// Items put into storage because the bag was full.
inline constexpr Key<int> hokan_item_cnt{"hokan_item_cnt"};
constexpr Key<int> hokan_item(int place) { return Key<int>("hokan_item%d", place); }
/// A unique gift that waits for a free bag place, or 0.
constexpr Key<int> owed_item(int place) { return Key<int>("owed_item%d", place); }

// ---- Limits ----

inline constexpr Key<int> max_gold{"max_gold"};
inline constexpr Key<int> max_item{"max_item"};
inline constexpr Key<int> max_stock_item{"max_stock_item"};

// ---- Story and maps (saved) ----

/// Story progress, 0 to 97.
inline constexpr Key<int> story_flg{"story_flg"};
/// The story's route; there is only route 2.
inline constexpr Key<int> route_flg{"route_flg"};
inline constexpr Key<int> route_flg2{"route_flg2"};
/// Event state `number` of a map. Towns 3, 19, 20 and 22 and dungeon 123 have one.
constexpr Key<int> mapflg(int map, int number = 1) { return Key<int>("mapflg%d_%d", map, number); }
/// 1 once a chest, sparkle or hidden item of a map is taken.
constexpr Key<int> chest(int map, int number) { return Key<int>("item%d_%d", map, number); }
/// 1 once the return spell can reach this town.
constexpr Key<int> ruura_check(int town) { return Key<int>("ruura_check%d", town); }
/// 0 open, 1 done, 2 reward collected.
constexpr Key<int> quest(int number) { return Key<int>("quest%d", number); }
/// How often the fairy stone has been strengthened, 0 to 3.
inline constexpr Key<int> kenzya{"kenzya"};
inline constexpr Key<int> kizu{"kizu"};
/// 1 once a quiz level (1 to 3) was cleared without a mistake.
constexpr Key<int> quiz_lv(int level) { return Key<int>("quiz_lv%d", level); }
/// A shrine reward (1 to 8) has been taken.
constexpr Key<bool> gps_item_get(int reward) { return Key<bool>("gps_item_get%d", reward); }
/// The slot that the next new game carries over from; 0 for a fresh one.
inline constexpr Key<int> newgameplus{"newgameplus"};

// ---- Where the party is (saved) ----

/// The entry at which the next map scene starts.
inline constexpr Key<int> start_pos{"start_pos"};
/// The number of the current map.
inline constexpr Key<int> lastmap{"lastmap"};
/// The leader's position in pixels at the last save.
inline constexpr Key<int> posx{"posx"};
inline constexpr Key<int> posy{"posy"};
// The position, entry and map that the party left for the shrine room or the quiz corner.
inline constexpr Key<int> gps_posx{"gps_posx"};
inline constexpr Key<int> gps_posy{"gps_posy"};
inline constexpr Key<int> gps_spos{"gps_spos"};
inline constexpr Key<int> gps_lastmap{"gps_lastmap"};

// ---- Settings of a game (saved) ----

/// 1 normal, 0 slow.
inline constexpr Key<int> move_speed{"move_speed"};
inline constexpr Key<int> kaiwa_speed{"kaiwa_speed"};
/// 1 fast, 0 normal.
inline constexpr Key<int> battle_speed{"battle_speed"};
/// 1 skips the victory sound.
inline constexpr Key<int> battle_end_se{"battle_end_se"};
/// 1 switches the voices off.
inline constexpr Key<int> voice_cancel{"voice_cancel"};
/// Layout of the cross key, 1 to 3.
inline constexpr Key<int> key_pos{"key_pos"};

// Seconds: between movement ticks, of one step, between event ticks, between typewriter ticks and
// between battle messages.
inline constexpr Key<float> pcmove{"pcmove"};
inline constexpr Key<float> amove{"amove"};
inline constexpr Key<float> npcmove{"npcmove"};
inline constexpr Key<float> kaiwa{"kaiwa"};
inline constexpr Key<float> at_wait{"at_wait"};

// ---- Save slots ----

/// The copy that a slot holds of a saved key.
template <typename T>
constexpr Key<T> in_slot(const Key<T>& live, int slot) {
  return live.followed_by("_save%d", slot);
}

// The local time at which a slot was saved.
constexpr Key<int> year_save(int slot) { return Key<int>("year_save%d", slot); }
constexpr Key<int> mon_save(int slot) { return Key<int>("mon_save%d", slot); }
constexpr Key<int> mday_save(int slot) { return Key<int>("mday_save%d", slot); }
constexpr Key<int> hour_save(int slot) { return Key<int>("hour_save%d", slot); }
constexpr Key<int> min_save(int slot) { return Key<int>("min_save%d", slot); }

/// Saves made on this installation.
inline constexpr Key<int> save_cnt{"save_cnt"};
/// 1 once the slots have been migrated.
inline constexpr Key<int> version_check{"version_check"};

// ---- Settings and progress of the installation ----

/// 1 English, 0 Japanese.
inline constexpr Key<int> english{"english"};
/// Font size of the main texts.
inline constexpr Key<int> msize{"msize"};
/// Pixels between the choices of a conversation; read it with the default 80.
inline constexpr Key<int> smargin{"smargin"};
// Volumes, 0 to 10.
inline constexpr Key<int> bgm_volume{"bgm_volume"};
inline constexpr Key<int> se_volume{"se_volume"};
inline constexpr Key<int> voice_volume{"voice_volume"};
/// Voice packs installed, which is also the number of the next one.
inline constexpr Key<int> sound_data_version{"sound_data_version"};
/// 1 once the staff roll has been seen.
inline constexpr Key<int> gameclear{"gameclear"};

/// Jewels earned by checking in at spots.
inline constexpr Key<int> gps_point{"gps_point"};
/// 1 once a spot (1 to 18) has been visited.
constexpr Key<int> gpsget(int spot) { return Key<int>("gpsget%d", spot); }
/// Where the spot of the last check-in lies, in degrees.
inline constexpr Key<double> gpsla{"gpsla"};
inline constexpr Key<double> gpslo{"gpslo"};
/// The device's position, when a location service leaves it in the store.
inline constexpr Key<double> latitude{"latitude"};
inline constexpr Key<double> longitude{"longitude"};
inline constexpr Key<int> gps_stop{"gps_stop"};

/// 1 handed out, 2 used.
constexpr Key<int> coupon_get(int coupon) { return Key<int>("coupon_get%d", coupon); }
/// The coupon at a position of the hand-out order.
constexpr Key<int> coupon_no(int position) { return Key<int>("coupon_no%d", position); }
/// The current position in the hand-out order, and its length.
inline constexpr Key<int> now_coupon{"now_coupon"};
inline constexpr Key<int> max_coupon{"max_coupon"};
/// Coupons that a town has handed out, and how many it has.
constexpr Key<int> town_coupon_now(int town) { return Key<int>("town%d_coupon_now", town); }
constexpr Key<int> town_coupon_max(int town) { return Key<int>("town%d_coupon_max", town); }

/// The party walks through walls.
inline constexpr Key<bool> debugmode{"debugmode"};
/// The shrine room has a way into the developer map.
inline constexpr Key<bool> debugroom{"debugroom"};
/// The tool that the developer room opens with.
inline constexpr Key<int> debugtype{"debugtype"};

// ---- Sound ----

/// The music last asked for, "0" for silence, or the marker of a jingle.
inline constexpr Key<std::string> bgmname{"bgmname"};
/// The last sound effect and the last voice clip played.
inline constexpr Key<std::string> sename{"sename"};
inline constexpr Key<std::string> voicename{"voicename"};

// ---- Flow of a map scene ----

/// 1 while an event, facility, menu or scene change owns the screen.
inline constexpr Key<int> eventstop{"eventstop"};
/// 1 while an animation runs and taps are ignored.
inline constexpr Key<int> animestop{"animestop"};
/// 1 while the field menu is open.
inline constexpr Key<int> menu{"menu"};
/// The `Direction` held on the cross key, and the one whose press was last acted on.
inline constexpr Key<int> move{"move"};
inline constexpr Key<int> oldmove{"oldmove"};
/// 1 while a step is under way.
inline constexpr Key<int> move_motion{"move_motion"};
/// The sub-map of the current map.
inline constexpr Key<int> kai{"kai"};
/// The town chosen for the return spell.
inline constexpr Key<int> ruura{"ruura"};
/// 1 from the choice of the escape spell until the escape.
inline constexpr Key<int> riremito{"riremito"};
/// The last hand-over found room in the bag.
inline constexpr Key<bool> takara_check{"takara_check"};
/// The next item is handed over without the chest sound.
inline constexpr Key<bool> nose{"nose"};
/// The current page of a conversation.
inline constexpr Key<std::string> text{"text"};
inline constexpr Key<int> gold_hidden{"gold_hidden"};
inline constexpr Key<int> area{"area"};

// ---- From one scene to the next ----

/// The entry of the last town or field change.
inline constexpr Key<int> iriguti{"iriguti"};
/// The next map starts at `posx`, `posy`.
inline constexpr Key<bool> data_load{"data_load"};
/// The next map starts at `gps_posx`, `gps_posy`.
inline constexpr Key<bool> gps_load{"gps_load"};
/// 1: the next dungeon or field starts at `bposx`, `bposy` with the frame code `bmove`.
inline constexpr Key<int> battle_flg{"battle_flg"};
inline constexpr Key<int> bposx{"bposx"};
inline constexpr Key<int> bposy{"bposy"};
inline constexpr Key<int> bmove{"bmove"};
/// 1 for a story battle.
inline constexpr Key<int> event_battle{"event_battle"};
/// Not 0 for a battle whose enemies the keys below name.
inline constexpr Key<int> takara_battle{"takara_battle"};
/// The enemy in combatant slot 5, 6 or 7; 0 for none.
constexpr Key<int> eno(int slot) { return Key<int>("eno%d", slot); }
/// The combatant slot whose name gets the first, second or third letter; 0 for none.
constexpr Key<int> egr(int letter) { return Key<int>("egr%d", letter); }
inline constexpr Key<int> enemy_cnt{"enemy_cnt"};
/// 1 for a random battle of the field, and the terrain tile that it is fought on.
inline constexpr Key<int> encount{"encount"};
inline constexpr Key<int> topography{"topography"};
/// 1 once a battle has returned to the map.
inline constexpr Key<int> mapchange{"mapchange"};
// What the level-up being announced has brought.
inline constexpr Key<int> stup_hp{"stup_hp"};
inline constexpr Key<int> stup_mp{"stup_mp"};
inline constexpr Key<int> stup_at{"stup_at"};
inline constexpr Key<int> stup_df{"stup_df"};
inline constexpr Key<int> stup_sp{"stup_sp"};
inline constexpr Key<int> get_mahou1{"get_mahou1"};

}  // namespace tarnwick::key
