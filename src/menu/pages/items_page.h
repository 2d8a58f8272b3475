// The bag: using an item on somebody, or throwing it away.
#pragma once

#include "menu/pages/member_page.h"

namespace tarnwick::menu {

class ItemsPage : public StatusPage {
 public:
  ItemsPage(engine::Node& parent, MenuLayer& menu, int position);

 private:
  /// Closes whatever dialog is open and shows the bag as it is now.
  void ScrollViewAdd1();
  void SelectItem(int index);
  void ask_what_to_do();
  void use(Prompt& prompt);
  void choose_target();
  void use_on(int position, TargetChoice& choice);
  void confirm_throwing_away(Prompt& prompt);
  void PushYesNo(bool yes);
  void item_delete();

  /// Replaces the open dialog.
  template <typename Dialog, typename... Args>
  Dialog& open(Args&&... args) {
    dialogs_.remove_children();
    return dialogs_.add<Dialog>({}, std::forward<Args>(args)...);
  }

  ui::EntryList& list_;
  engine::Label& empty_remark_;
  engine::Node& dialogs_;
  /// The chosen item and where it lies in the bag.
  int item_ = 0;
  int bag_place_ = 0;
};

}  // namespace tarnwick::menu
