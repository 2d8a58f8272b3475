/*
 * Shows the summary of a save slot on a button with three labels. The constructor creates them
 * empty and lets refresh fill them, so there is one path for the first texts and for later ones.
 * No summary is kept: after a save or a change of language the row shows the old texts until
 * refresh is called. The store and the router are held by reference and must outlive the row.
 */
#include "core/ui/slot_row.h"

#include "core/save_slots.h"
#include "core/ui/widgets.h"

namespace tarnwick::ui {
namespace {

constexpr int kTextSize = 30;
constexpr int kTextWidth = 440;

// From the centre of the row.
constexpr int kPlaceFoot = -5;
constexpr int kTimeFoot = -40;
constexpr engine::Vec2 kLevelCentre{-235, 5};

engine::Label& add_line(engine::Node& row, engine::Vec2 foot) {
  return add_label(row, foot, "", one_line(kTextSize, kTextWidth), engine::anchor::kBottomLeft);
}

}  // namespace

SlotRow::SlotRow(engine::Node& parent, const Store& store, const Router& router, int slot,
                 Lettering lettering, engine::Callback on_press)
    : Button(parent, "save_btn.png", "save_btn_pushed.png", std::move(on_press)),
      store_(store),
      router_(router),
      slot_(slot),
      place_(add_line(*this, {lettering.left, kPlaceFoot})),
      time_(add_line(*this, {lettering.left, kTimeFoot})),
      level_(add_label(*this, kLevelCentre, "", {.size = lettering.level_size})) {
  refresh();
}

void SlotRow::refresh() {
  const SlotSummary summary = summarize_slot(store_, slot_, router_);
  place_.set_text(summary.place);
  time_.set_text(summary.time);
  level_.set_text(summary.level);
}

}  // namespace tarnwick::ui
