/*
 * Works the field menu by pushing its buttons, then reads the store to learn whether the touches
 * took effect, and throws Failure where they did not. The public actions share a few private
 * steps, which go from the top page to a member, then to an item or spell. Using, casting, wearing
 * and saving leave the menu open for the next action, while a warp has to end in a fade.
 */
#include "drive/playthrough/menu_hands.h"

#include <fmt/core.h>

#include "app/touch_spots.h"
#include "core/bag.h"
#include "core/keys.h"
#include "core/party.h"
#include "drive/player.h"
#include "drive/playthrough/title_hands.h"
#include "menu/rules/field_magic.h"

namespace drive {
namespace {

using namespace tarnwick;

constexpr engine::Seconds kLongestSave = 2;

}  // namespace

void MenuHands::use_item(int item, Character target) {
  const int stock = player_.store.get(key::stock_item(item));
  // The target is chosen twice: here as the member whose item page is opened, and next as the one
  // who receives the item.
  choose_item(item, target);
  choose_member(target);
  if (player_.store.get(key::stock_item(item)) != stock - 1) {
    throw Failure(fmt::format("item {} was not used", item));
  }
  // A stock of 1 means that the last piece has just gone; a tap on a free spot then replaces the
  // close button.
  stock == 1 ? player_.tap(kFreeSpot) : player_.push("btn_menu_close.png");
}

void MenuHands::cast(Character caster, int spell, Character target) {
  const int mp = player_.store.get(key::now_mp(caster));
  choose_spell(spell, caster);
  if (menu::spell_remedies().at(spell).use == menu::Remedy::Use::kOne) {
    choose_member(target);
    player_.push("btn_menu_close.png");
  } else {
    player_.tap(kFreeSpot);
  }
  // Any drop in MP counts as a cast, so the exact cost need not be known, but it has to be at
  // least 1.
  if (player_.store.get(key::now_mp(caster)) >= mp) {
    throw Failure(fmt::format("spell {} was not cast", spell));
  }
}

void MenuHands::wear(Character who, menu::OutfitSlot slot, int item) {
  turn_to_items(who);
  player_.push("btn_menu_soubi.png");
  player_.push(fmt::format("menu_swaku{}.png", slot.kind()),
               slot.equipment() ? 1 : slot.ability_place());
  player_.push_entry("item_btn.png", menu::candidates(player_.store, who, slot), item);
  if (menu::worn_in(player_.store, who, slot) != item) {
    throw Failure(fmt::format("item {} was not put on", item));
  }
}

void MenuHands::save(int slot) {
  turn_to_top();
  player_.push("footer_menu_6.png");
  player_.push("save_btn.png", slot);
  // The button's return marks the end of saving; comparing the slot sooner could read an
  // unfinished save.
  if (!player_.wait_until([this] { return player_.sees_button("save_btn.png"); }, kLongestSave)) {
    throw Failure("saving does not end");
  }
  require_same_as_slot(player_.store, slot);
}

void MenuHands::warp(const menu::Warp& warp) {
  if (warp.means == menu::Warp::Means::kSpell) {
    choose_spell(warp.number, warp.user);
  } else {
    choose_item(warp.number, warp.user);
  }
  // An escape offers no choice of town, so the list is worked only for the other warps.
  if (!warp.is_escape()) {
    player_.push_entry("item_btn.png", menu::Ruura_Set(player_.store), warp.town);
  }
  player_.tap(kFreeSpot);
  if (!player_.director().fading()) throw Failure("the warp is refused");
}

void MenuHands::close() {
  // Without this return, `turn_to_top` would open a closed menu just to leave it again.
  if (player_.store.get(key::menu) == 0) return;
  turn_to_top();
  player_.push("btn_modoru.png");
}

void MenuHands::turn_to_top() {
  if (player_.store.get(key::menu) == 0) return player_.push("btn_menu.png");
  if (player_.sees_button("footer_menu_1.png")) player_.push("footer_menu_1.png");
}

void MenuHands::turn_to_items(Character who) {
  turn_to_top();
  choose_member(who);
}

void MenuHands::choose_item(int item, Character user) {
  turn_to_items(user);
  player_.push_entry("item_btn.png", bag_items(player_.store), item);
  player_.push("btn_menu_tukau.png");
}

void MenuHands::choose_spell(int spell, Character caster) {
  turn_to_items(caster);
  player_.push("btn_menu_mahou.png");
  player_.push_entry("item_btn2.png", menu::Mahou_Set(player_.store, caster), spell);
}

void MenuHands::choose_member(Character who) {
  player_.push_entry("menu_char_window.png", party(player_.store), who);
}

}  // namespace drive
