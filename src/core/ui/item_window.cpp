/*
 * Keeps one window and rewrites its texts for each item shown. The constructor makes the text node
 * and the close button once; open empties the node, fills it from the item's record and shows the
 * window. The button hangs on the window itself, so clearing texts_ leaves it in place.
 */
#include "core/ui/item_window.h"

#include "core/items.h"
#include "core/ui/widgets.h"

namespace tarnwick::ui {
namespace {

// From the centre of the window.
constexpr int kLeft = -260;
constexpr int kWidth = 520;
constexpr int kNameWidth = 450;
constexpr int kNameLine = 157;
constexpr int kAboutTop = 100;
constexpr int kStrengthLine = -14;
constexpr int kElementLine = -54;
constexpr int kEffectLine = -94;
constexpr int kCloseLine = -180;

constexpr int kNameSize = 30;
constexpr int kTextSize = 26;

}  // namespace

ItemWindow::ItemWindow(engine::Node& parent, const Store& store)
    : Sprite(parent, "item_window.png"), store_(store), texts_(add()) {
  add_button(*this, {0, kCloseLine}, "btn_menu_close", [this] { hide(); });
  hide();
}

void ItemWindow::open(int item) {
  const Item& record = find_item(item);
  // These labels are centred on 0, and a box 520 wide then begins at -260, the same left edge as
  // the description, which is anchored there.
  const auto line = [&](int y, std::string_view text, engine::Color color = engine::kWhite) {
    add_label(texts_, {0, y}, text, one_line(kTextSize, kWidth, engine::Align::kLeft, color));
  };
  texts_.remove_children();
  add_label(texts_, {0, kNameLine}, record.name.in(store_),
            one_line(kNameSize, kNameWidth, engine::Align::kCentre, kInk));
  add_label(texts_, {kLeft, kAboutTop}, record.about.in(store_),
            {.size = kTextSize, .box = {kWidth, 0}}, engine::anchor::kTopLeft);
  line(kStrengthLine, Get_Soubi_St(item).in(store_), kGold);
  line(kElementLine, Get_Zokusei_Txt(item));
  line(kEffectLine, record.effect.in(store_));
  show();
}

}  // namespace tarnwick::ui
