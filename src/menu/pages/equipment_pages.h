// What a member wears, and the choice of something else for one slot.
#pragma once

#include <vector>

#include "menu/pages/member_page.h"
#include "menu/rules/outfit.h"

namespace tarnwick::menu {

class EquipmentPage : public StatusPage {
 public:
  EquipmentPage(engine::Node& parent, MenuLayer& menu, int position);

 private:
  void add_slot(OutfitSlot slot);
  void SelectSoubi(OutfitSlot slot);
};

class CandidatesPage : public MemberPage {
 public:
  CandidatesPage(engine::Node& parent, MenuLayer& menu, int position, OutfitSlot slot);

 private:
  void add_worn_panel();
  /// Lists the candidates.
  void ScrollViewAdd2();
  /// A candidate's entry, with how it compares to what is worn.
  [[nodiscard]] ui::Entry entry_for(int item) const;
  /// 0 takes off what is worn.
  void SelectItem(int item);
  void PushBack();

  OutfitSlot slot_;
  int worn_;
  std::vector<int> candidates_;
};

}  // namespace tarnwick::menu
