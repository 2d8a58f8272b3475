#include "core/ui/slot_row.h"

#include "core/save_slots.h"
#include "core/ui/widgets.h"

namespace tarnwick::ui {
namespace {

constexpr int kTextWidth = 440;

}  // namespace

SlotRow::SlotRow(engine::Node& parent, const Store& store, int slot, engine::Callback on_press)
    : Button(parent, "save_btn.png", "save_btn_pushed.png", std::move(on_press)),
      store_(store),
      slot_(slot),
      place_(add_label(*this, {-165, 20}, "", one_line(30, kTextWidth), engine::anchor::kLeft)),
      time_(add_label(*this, {-165, -22}, "", {.size = 26, .color = kGold}, engine::anchor::kLeft)),
      level_(add_label(*this, {-235, 5}, "", {.size = 26})) {
  refresh();
}

void SlotRow::refresh() {
  const SlotSummary summary = summarize_slot(store_, slot_);
  place_.set_text(summary.place);
  time_.set_text(summary.time);
  level_.set_text(summary.level);
}

}  // namespace tarnwick::ui
