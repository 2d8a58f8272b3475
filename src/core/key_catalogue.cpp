/*
 * Collects the name and size of the game's keys into one catalogue, built on the first call and
 * shared afterwards. Saved keys come from their own list, together with their slot copies, the
 * backup's members and the slots' time stamps. The remaining keys are written out here, so a new
 * key that is not saved has to be added by hand.
 */
#include "core/key_catalogue.h"

#include "core/backup_document.h"
#include "core/keys.h"
#include "core/save_slots.h"

namespace tarnwick {
namespace {

/// What a number takes in the store.
constexpr std::size_t kNumberBytes = sizeof(double);
/// Towns are numbered up to 99; each can hand out coupons.
constexpr int kLastTown = 99;
/// The enemies take combatant slots 5 to 7, and their names the first three letters.
constexpr int kFirstEnemySlot = 5;
constexpr int kNamedEnemies = 3;

// Gathers the names while the catalogue is being built; the overloads of `add` choose the size by
// the key's type.
class Listing {
 public:
  template <Numeric T>
  void add(const Key<T>& key) {
    names_.emplace(key.name(), kNumberBytes);
  }
  void add(const Key<bool>& key) { names_.emplace(key.name(), kNumberBytes); }
  // Counts the longest text that the key allows, not its present value: `bgmname` is declared with
  // a length of 255.
  void add(const Key<std::string>& key) { names_.emplace(key.name(), key.longest()); }
  void add(const SavedKey& key) {
    // The visitor receives the key with its real type, which selects one of the overloads above.
    std::visit([&](const auto& typed) { add(typed); }, key);
  }

  // Both ends are included: 1 to `kCouponCount` with `key::coupon_get` adds coupon_get1 to
  // coupon_get50.
  template <typename MakeKey>
  void numbered(int first, int last, MakeKey make_key) {
    for (int number = first; number <= last; ++number) add(make_key(number));
  }

  KeyCatalogue names_;
};

}  // namespace

const KeyCatalogue& key_catalogue() {
  static const KeyCatalogue catalogue = [] {
    Listing listing;
    // A game and its three copies; the backup document adds members of its own to the copies.
    for (const SavedKey& key : saved::all()) {
      listing.add(key);
      for (int slot = 1; slot <= kSaveSlots; ++slot) listing.add(slot_copy(key, slot));
    }
    for (const SavedKey& key : backup_members()) listing.add(key);
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
      for (const SavedKey& key : slot_stamp(slot)) listing.add(key);
    }

    // A braced list in a loop needs one element type, so the keys are grouped by type here and
    // below: int, double, bool, then text.
    for (const auto& key :
         {key::orb, key::max_gold, key::max_item, key::max_stock_item, key::save_cnt,
          key::version_check, key::english, key::msize, key::smargin, key::bgm_volume,
          key::se_volume, key::voice_volume, key::sound_data_version, key::gameclear,
          key::gps_point, key::gps_stop, key::now_coupon, key::max_coupon, key::debugtype}) {
      listing.add(key);
    }
    listing.numbered(1, kSpotCount, key::gpsget);
    for (const auto& key : {key::gpsla, key::gpslo, key::latitude, key::longitude}) {
      listing.add(key);
    }
    listing.numbered(1, key::kCouponCount, key::coupon_get);
    // `now_coupon`, the position in the hand-out order, can be 0, so this run starts one earlier
    // and adds 51 keys.
    listing.numbered(0, key::kCouponCount, key::coupon_no);
    listing.numbered(1, kLastTown, key::town_coupon_now);
    listing.numbered(1, kLastTown, key::town_coupon_max);
    for (const auto& key : {key::debugmode, key::debugroom, key::takara_check, key::nose,
                            key::data_load, key::gps_load}) {
      listing.add(key);
    }
    for (const auto& key : {key::bgmname, key::sename, key::voicename, key::text}) {
      listing.add(key);
    }

    // The moment: a map scene's flow, and what one scene hands to the next.
    for (const auto& key :
         {key::eventstop,   key::animestop,    key::menu,          key::move,      key::oldmove,
          key::move_motion, key::kai,          key::ruura,         key::riremito,  key::gold_hidden,
          key::area,        key::iriguti,      key::battle_flg,    key::bposx,     key::bposy,
          key::bmove,       key::event_battle, key::takara_battle, key::enemy_cnt, key::encount,
          key::topography,  key::mapchange,    key::stup_hp,       key::stup_mp,   key::stup_at,
          key::stup_df,     key::stup_sp,      key::get_mahou1}) {
      listing.add(key);
    }
    // `eno` is numbered by combatant slot, giving eno5 to eno7.
    listing.numbered(kFirstEnemySlot, key::kLastCombatant, key::eno);
    // `egr` is numbered by letter instead, giving egr1 to egr3; the slot is its value.
    listing.numbered(1, kNamedEnemies, key::egr);
    return listing.names_;
  }();
  return catalogue;
}

}  // namespace tarnwick
