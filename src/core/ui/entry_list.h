// The scrolling two-column list of items or spells, in the menu, in shops and in battle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/widgets.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "platform/store.h"

namespace tarnwick::ui {

/// What one cell shows. Whatever is empty is left out.
struct Entry {
  enum class Look { kItem, kSpell };

  Look look = Look::kItem;
  std::string icon;
  std::string name;
  /// At the end of the name's line: a spell's cost.
  std::string cost;
  std::string about;
  /// The bottom line, left and right.
  std::string strength;
  std::string price;
  engine::Color strength_color = kGold;
  /// Has the magnifier button.
  bool has_details = false;
  /// The picture of that button, if not the menu's.
  std::string magnifier;
  /// Greyed, yet still tappable, so that its owner can say why not.
  bool dimmed = false;
};

/// Icon, name, description and, for equipment, its strength and the magnifier.
[[nodiscard]] Entry item_entry(const Store& store, int item);
/// The same for an item in the bag: a stack has its count, unless it has just run out.
[[nodiscard]] Entry bag_entry(const Store& store, int item);
/// The bag in its order.
[[nodiscard]] std::vector<Entry> bag_entries(const Store& store);
/// Dimmed when `cost` is above `mp`; question marks for spell 0, one not learnt yet.
[[nodiscard]] Entry spell_entry(const Store& store, int spell, int cost, int mp);

/// Writes an entry on the picture of a cell. Without `on_details` it gets no magnifier.
void write_entry(engine::Node& cell, const Entry& entry, engine::Callback on_details);

/// As wide as the screen; its position is its bottom left corner.
class EntryList : public engine::ScrollView {
 public:
  /// Gets the index of an entry, from 0. It may fill the list anew.
  using Handler = std::function<void(int index)>;

  EntryList(engine::Node& parent, float height, Handler on_choose, Handler on_details = nullptr);

  /// Replaces the entries and scrolls to the top.
  void fill(const std::vector<Entry>& entries);
  /// Replaces the entries but stays where it was scrolled to.
  void refill(const std::vector<Entry>& entries);
  /// Shows one entry, or none, as chosen.
  void highlight(std::optional<int> index);

 private:
  struct Cell {
    engine::Button* button;
    Entry::Look look;
  };

  void add_cell(const Entry& entry, int index);

  Handler on_choose_;
  Handler on_details_;
  std::vector<Cell> cells_;
};

}  // namespace tarnwick::ui
