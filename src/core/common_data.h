// The game's tables in the current language, and the operations on whole games.
#pragma once

#include <string>
#include <string_view>

#include "core/backup_document.h"
#include "core/save_slots.h"
#include "core/types.h"

namespace tarnwick {

struct Game;

/// Has no state of its own, so make one wherever it is needed. A number without an entry gives
/// the empty text, 0 or no element.
class Common_data {
 public:
  explicit Common_data(Game& game) : game_(game) {}

  [[nodiscard]] const std::string& item_name(int item) const;
  /// The description.
  [[nodiscard]] const std::string& item_data(int item) const;
  /// The text of a special effect.
  [[nodiscard]] const std::string& item_kouka(int item) const;
  [[nodiscard]] static int item_buy(int item);
  [[nodiscard]] static int item_sell(int item);
  [[nodiscard]] static int item_st(int item);
  [[nodiscard]] static Element item_zokusei(int item);

  [[nodiscard]] const std::string& mahou_name(int spell) const;
  /// The description.
  [[nodiscard]] const std::string& mahou_data(int spell) const;
  [[nodiscard]] static int mahou_mp(int spell);

  /// The title under a character's name.
  [[nodiscard]] const std::string& job_name(Character who) const;
  /// A destination of the return spell.
  [[nodiscard]] std::string ruura_name(int town) const;
  [[nodiscard]] const std::string& quest_name(int quest) const;
  /// The description.
  [[nodiscard]] const std::string& quest_data(int quest) const;

  /// The name and price of a pack of casino coins, and the price of a prize; all count from 0.
  [[nodiscard]] const std::string& casino_data(int pack) const;
  [[nodiscard]] static int casino_nedan(int pack);
  [[nodiscard]] static int keihin_nedan(int prize);

  /// Writes the values of a new game; see `start_new_game`.
  void newgame_dataset() const;
  /// Saves the game into a slot. False when it did not reach the disk; the slot is then unchanged.
  [[nodiscard]] bool data_save(int slot) const;
  using SlotState = tarnwick::SlotState;

  /// Loads a slot and fades to its map. False, with nothing changed, when it cannot be played.
  [[nodiscard]] bool data_load(int slot) const;
  /// See `check_slot`; the log says why a slot cannot be loaded.
  [[nodiscard]] SlotState slot_state(int slot) const;
  [[nodiscard]] bool can_load(int slot) const { return slot_state(slot) == SlotState::kPlayable; }

  /// The three slots as the document that the backup server keeps under `number`.
  [[nodiscard]] std::string server_data_save(int number) const;
  /// Replaces the three slots; see `restore_backup_document`.
  [[nodiscard]] BackupRestore server_data_load(std::string_view document) const;

 private:
  Game& game_;
};

}  // namespace tarnwick
