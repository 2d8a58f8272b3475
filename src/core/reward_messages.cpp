/*
 * Builds reward texts by fetching the item's name in the current language, placing it in an
 * English and a Japanese sentence, and letting in_language choose between them.
 */
#include "core/reward_messages.h"

#include "core/items.h"

namespace tarnwick {

std::string got_message(const Store& store, int item) {
  const std::string& name = find_item(item).name.in(store);
  return in_language(store, "got the “" + name + "“!", name + "を手に入れた！");
}

std::string no_room_message(const Store& store, int item) {
  const std::string& name = find_item(item).name.in(store);
  return in_language(store, "You can not have " + name + " more.",
                     "持ち物がいっぱいで  \n" + name + "を入手できなかった。");
}

std::string money_message(const Store& store, int amount) {
  const std::string digits = intoochange(store, std::to_string(amount));
  return in_language(store, "Gained " + digits + " Money!", digits + "リルを手に入れた！");
}

std::string valuable_message(const Store& store, int item) {
  // Every kind other than a key item is worded as a quest item, so callers must pass only those
  // two kinds. The prefix goes in front of the ordinary message.
  const std::string kind = item_kind(item) == ItemKind::kKeyItem
                               ? in_language(store, "", "だいじなもの　")
                               : in_language(store, "Quest Item. ", "クエストアイテム　");
  return kind + got_message(store, item);
}

}  // namespace tarnwick
