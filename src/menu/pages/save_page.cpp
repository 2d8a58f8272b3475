/*
 * Shows the save slots and writes the game into the one that is tapped. Each save is a round
 * through content_: PushSave draws the slots, PushSave2 swaps them for a barrier and waits,
 * PushSaveEnd writes, and Save_End draws the slots again under the result.
 */
#include "menu/pages/save_page.h"

#include "core/common_data.h"
#include "core/ui/slot_row.h"
#include "core/ui/widgets.h"
#include "menu/pages/dialogs.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

constexpr int kChooseSlotText = 477;
constexpr int kSavedText = 479;

constexpr int kFirstSlotY = 750;
constexpr int kSlotPitch = 180;
constexpr ui::SlotRow::Lettering kSlotLettering{.left = -170, .level_size = 30};
/// Long enough for the player to see that something happens.
constexpr engine::Seconds kSavingPause = 0.3;

}  // namespace

SavePage::SavePage(engine::Node& parent, MenuLayer& menu)
    : Page(parent, menu, Tab::kSave, "obi_save.png"), content_(add()) {
  PushSave(catalogue_text(kChooseSlotText).in(store()));
}

void SavePage::PushSave(std::string_view message) {
  content_.remove_children();
  auto& band = content_.add<engine::Sprite>({360, 1000}, "battle_mes_window2.png");
  ui::add_label(band, {}, message, ui::one_line(26, 580, engine::Align::kCentre));
  // Slots are numbered from 1 and run downwards: 750, 570, 390.
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    content_.add<ui::SlotRow>({360, kFirstSlotY - (slot - 1) * kSlotPitch}, store(), game().router,
                              slot, kSlotLettering, sounding([this, slot] { PushSave2(slot); }));
  }
}

void SavePage::PushSave2(int slot) {
  // With the rows gone and a barrier over the whole screen, no second tap can start another save
  // during the pause. The next PushSave removes the barrier along with the rest of the content.
  content_.remove_children();
  content_.add<Barrier>({}, engine::kScreen);
  after(kSavingPause, [this, slot] { PushSaveEnd(slot); });
}

void SavePage::PushSaveEnd(int slot) {
  // The map is called before the slot is written, so that anything it sets is in time for the
  // save.
  game().map.call(&MapHooks::pos_data_set);
  Save_End(Common_data(game()).data_save(slot));
}

void SavePage::Save_End(bool saved) {
  play(saved ? "se_pikon.mp3" : sound::kRefusal);
  // Success or failure, the slots come back, so they show their present state and the player can
  // try again.
  PushSave(saved ? catalogue_text(kSavedText).in(store()) : text(store(), "save_failed"));
}

}  // namespace tarnwick::menu
