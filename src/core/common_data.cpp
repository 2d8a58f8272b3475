/*
 * Serves texts and numbers of items, spells, quests and shop goods by number, and runs the
 * operations on a whole game: starting, saving, loading and backing up. The lookups keep no copy
 * of the language; the store is asked for it on each call. A load goes through `slot_state` first,
 * and after a playable answer the slot is copied into the store, flushed and followed by the
 * change to its map. Reasons for a failure go to the log, so a caller can work with the result
 * alone.
 */
#include "core/common_data.h"

#include "base/log.h"
#include "core/backup_document.h"
#include "core/common.h"
#include "core/departure.h"
#include "core/game.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/save_slots.h"
#include "core/spells.h"
#include "core/tables.h"

namespace tarnwick {
namespace {

struct CoinPack {
  Bilingual name;
  int price = 0;
};

const CoinPack& coin_pack(int pack) {
  // The table is read on the first call and kept for the rest of the run, so names can be handed
  // out by reference.
  static const auto packs = read_numbered("core/coin_packs.tsv", "pack", [](const base::Row& row) {
    return CoinPack{read_bilingual(row), row.integer("price")};
  });
  return record_or_blank(packs, pack);
}

/// The player is told that it failed; the log says why.
bool succeeded(const base::Status& status) {
  if (!status) base::log_warning("{}", status.error().message);
  return static_cast<bool>(status);
}

}  // namespace

const std::string& Common_data::item_name(int item) const {
  return find_item(item).name.in(game_.store);
}
const std::string& Common_data::item_data(int item) const {
  return find_item(item).about.in(game_.store);
}
const std::string& Common_data::item_kouka(int item) const {
  return find_item(item).effect.in(game_.store);
}
int Common_data::item_buy(int item) { return find_item(item).buy; }
int Common_data::item_sell(int item) { return find_item(item).sell; }
int Common_data::item_st(int item) { return find_item(item).strength; }
Element Common_data::item_zokusei(int item) { return find_item(item).element; }

const std::string& Common_data::mahou_name(int spell) const {
  return find_spell(spell).name.in(game_.store);
}
const std::string& Common_data::mahou_data(int spell) const {
  return find_spell(spell).about.in(game_.store);
}
int Common_data::mahou_mp(int spell) { return find_spell(spell).mp; }

const std::string& Common_data::job_name(Character who) const {
  return character_title(game_.store, who);
}

std::string Common_data::ruura_name(int town) const {
  // A town's number is also its map number, which is why `area_name` can answer. It knows other
  // maps too, so the range check keeps those from passing as destinations: 0 or `kWarpTownCount` +
  // 1 gives the empty text. That text is made on the spot, hence the return by value where the
  // neighbours return a reference.
  return town >= 1 && town <= kWarpTownCount ? Common(game_).area_name(town) : "";
}

const std::string& Common_data::quest_name(int quest) const {
  return quest_texts(quest).title.in(game_.store);
}
const std::string& Common_data::quest_data(int quest) const {
  return quest_texts(quest).about.in(game_.store);
}

const std::string& Common_data::casino_data(int pack) const {
  return coin_pack(pack).name.in(game_.store);
}
int Common_data::casino_nedan(int pack) { return coin_pack(pack).price; }

int Common_data::keihin_nedan(int prize) {
  static const auto prices = read_numbered(
      "core/prizes.tsv", "prize", [](const base::Row& row) { return row.integer("price"); });
  return record_or_blank(prices, prize);
}

void Common_data::newgame_dataset() const {
  start_new_game(game_.store);
  game_.store.flush();
}

bool Common_data::data_save(int slot) const {
  return succeeded(save_to_slot(game_.store, slot, game_.platform.device.local_time()));
}

Common_data::SlotState Common_data::slot_state(int slot) const {
  const SlotCheck check = check_slot(game_.store, slot, game_.router);
  // These two states are logged with their fault. Any other state goes back without a log line,
  // even if it bars loading.
  if (check.state == SlotState::kDamaged || check.state == SlotState::kInstallationDamaged) {
    base::log_warning("slot {} cannot be loaded: {}", slot, check.fault);
  }
  return check.state;
}

bool Common_data::data_load(int slot) const {
  // The check comes before the first write, so a refused slot leaves the running game as it was.
  if (!can_load(slot)) return false;
  load_from_slot(game_.store, slot);
  game_.store.flush();
  // Has to come last: it picks the scene from `key::lastmap`, which must already be the loaded
  // game's value, and the next scene is built from the store.
  start_map_select(game_);
  return true;
}

std::string Common_data::server_data_save(int number) const {
  return write_backup_document(game_.store, number);
}

BackupRestore Common_data::server_data_load(std::string_view document) const {
  BackupRestore restore = restore_backup_document(game_.store, document, game_.router);
  // The message is logged here, and the whole result is still returned, so the caller has the
  // message as well.
  if (!restore) base::log_warning("{}", restore.message);
  return restore;
}

}  // namespace tarnwick
