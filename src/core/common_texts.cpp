// Common: texts and labels in the current language.
#include <algorithm>

#include "core/common.h"
#include "core/game.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/places.h"
#include "platform/message_positions.h"

namespace tarnwick {

const std::string& Common::jp_eng_name_change(int number) const {
  return catalogue_text(number).in(game_.store);
}

const std::string& Common::area_name(int map) const {
  return place_name(map, game_.store.get(key::kai)).in(game_.store);
}

std::string Common::story_hint() const {
  const Store& store = game_.store;
  return next_destination(store.get(key::story_flg), store.get(key::kai)).in(store);
}

std::string Common::intoochange(std::string_view digits) const {
  // Both forms are prepared and the language picks one: the digits as given, or their full-width
  // form.
  return in_language(game_.store, digits, full_width_digits(digits));
}

std::string Common::Get_Soubi_St(int item) const { return strength_label(item).in(game_.store); }

std::string Common::Get_Zokusei_Txt(int item) {
  switch (find_item(item).element) {
    case Element::kFire:
      return "属性：炎";
    case Element::kIce:
      return "属性：氷";
    case Element::kThunder:
      return "属性：雷";
    case Element::kWind:
      return "属性：風";
    case Element::kSword:
      return "属性：剣";
    case Element::kNone:
      break;
  }
  // An item without an element leaves the switch and gets this label.
  return "属性：なし";
}

int Common::setMessageWindow(std::string_view text, int y) {
  constexpr int kSingleLineLift = 30;
  constexpr int kMostLineBreaks = 3;
  // Counts breaks, not lines, so a trailing line break counts too. With y = 400, a text without a
  // break gives 430. One to three breaks move the label by what `GetEventMesPos` answers for that
  // number, and four or more give 0 whatever y was.
  const auto line_breaks = static_cast<int>(std::ranges::count(text, '\n'));
  if (line_breaks == 0) return y + kSingleLineLift;
  return line_breaks <= kMostLineBreaks ? y - GetEventMesPos(line_breaks) : 0;
}

}  // namespace tarnwick
