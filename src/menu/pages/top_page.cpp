/*
 * Opens the field menu with the party's cards and the buttons that lead out of it. Tapping a card
 * turns to that member's bag, while the other buttons call the map, open the product page or close
 * the menu.
 */
#include "menu/pages/top_page.h"

#include "core/ui/widgets.h"
#include "menu/pages/items_page.h"
#include "menu/party_cards.h"

namespace tarnwick::menu {

TopPage::TopPage(engine::Node& parent, MenuLayer& menu)
    : Page(parent, menu, Tab::kTop, "obi_menu.png") {
  add<engine::Sprite>({438, 970}, "menu_top_boat.png");
  ui::add_button(*this, {75, 980}, "btn_menu_web", [this] { PushHPURL(); });
  ui::add_button(*this, {230, 980}, "btn_menu_quiz", [this] { PushQuiz(); });
  ui::add_button(*this, {645, 980}, "btn_menu_gps", [this] { PushGps(); });
  add<PartyCards>({0, 600}, game(), [this](int position) { PushPc(position); });
  // The capture refers to the menu layer itself, so it stays good after the constructor has
  // returned.
  ui::add_button(*this, {130, 260}, "btn_modoru", [&menu] { menu.PushClose(); });
  add_remark({475, 260}, "choose_member");
}

void TopPage::PushPc(int position) {
  play(sound::kButton);
  // The card's party position is passed on as it is; the bag page finds the member from it.
  menu().turn_to<ItemsPage>(position);
}

void TopPage::PushHPURL() const {
  game().platform.device.appOpenURL(game().platform.settings.product_page);
}

}  // namespace tarnwick::menu
