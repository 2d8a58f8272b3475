// What the pages of the field menu have in common.
#pragma once

#include <string_view>

#include "core/sounds.h"
#include "core/ui/item_window.h"
#include "engine/label.h"
#include "menu/menu_layer.h"

namespace tarnwick::menu {

class Page : public engine::Node {
 protected:
  /// `band` is the picture of the ribbon that names the page, if it has one.
  Page(engine::Node& parent, MenuLayer& menu, Tab tab, std::string_view band = {});

  [[nodiscard]] MenuLayer& menu() const { return menu_; }
  [[nodiscard]] Game& game() const { return menu_.game(); }
  [[nodiscard]] Store& store() const { return game().store; }

  void play(std::string_view sound) const;
  /// `action`, after a sound.
  [[nodiscard]] engine::Callback sounding(engine::Callback action,
                                          std::string_view sound = sound::kButton) const;
  /// `action`, after the two sounds of a close button.
  [[nodiscard]] engine::Callback closing(engine::Callback action) const;

  /// Writes the store to the disk and tells every overlay that shows HP and MP.
  void settle() const;

  /// Shows a message until the next tap, and then calls `then`.
  void Set_Mes_Pos(std::string_view message, engine::Callback then = nullptr);
  /// Opens the window with all there is to know about an item.
  void PushItemData(int item);
  void PushDataClose() const;

  /// A quiet remark, such as why a list is empty.
  engine::Label& add_remark(engine::Place place, std::string_view text_id);
  void add_back(engine::Place place, engine::Callback go_back);

 private:
  MenuLayer& menu_;
  /// Built when it is first needed.
  ui::ItemWindow* item_window_ = nullptr;
};

}  // namespace tarnwick::menu
