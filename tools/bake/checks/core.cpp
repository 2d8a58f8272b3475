/*
 * Holds the core tables against each other and the pictures and sounds of the title and shared
 * widgets against the baked folders. check_core runs the checks in turn, and they share nothing
 * but the report. Items and starting equipment are judged by the lookups declared in the core
 * headers, while the spell lists and the remaining tables are simply read, so that a bad row shows
 * itself.
 */
#include "bake/checks/core.h"

#include <fmt/core.h>

#include <array>

#include "bake/checks/assets.h"
#include "bake/checks/places.h"
#include "base/table.h"
#include "core/common_data.h"
#include "core/human.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/places.h"
#include "core/sounds.h"
#include "core/spells.h"
#include "core/spots.h"

namespace bake {
namespace {

using namespace tarnwick;

constexpr std::array kButtons = {
    "btn_yes",  "btn_no",  "btn_modoru", "btn_menu_close", "btn_menu_zoom", "save_btn",
    "item_btn", "lang_jp", "lang_eng",   "title_newgame",  "title_continue"};
// Whole file names, as .png and .jpg are mixed here and no pushed picture is asked for.
constexpr std::array kPictures = {"item_btn2.png",    "item_btn_ng.png", "item_window.png",
                                  "splash.png",       "title_back.jpg",  "title_logo.png",
                                  "obi_title0.png",   "title_waku1.png", "title_waku2.png",
                                  "title_waku3.png",  "title_waku5.png", "title_waku6.png",
                                  "title_waku8.png",  "btn_skip.png",    "menu_exp_ba1.png",
                                  "menu_exp_ba2.png", "mes_window.png",  "menu_setu_win.png"};

void check_items(Report& report) {
  for (const auto& [number, item] : all_items()) {
    if (equip_slot(number) && item.wearers.empty()) {
      report.problem("{}: nobody can wear item {}", row_place("core/equipment.tsv", "item", number),
                     number);
    }
    // Stacks are kept by item number, so a stackable item must be numbered from 1 to kBagPlaces;
    // the first number beyond is already reported.
    if (is_stackable(number) && number > kBagPlaces) {
      report.problem("{}: a save holds no stack for item {}",
                     row_place("core/items.tsv", "item", number), number);
    }
    // A buying price of 0 skips the comparison, so an item without one may still be sold.
    if (item.buy > 0 && item.sell > item.buy) {
      report.problem("{}: item {} sells for more than it costs",
                     row_place("core/items.tsv", "item", number), number);
    }
  }
}

// Starts a new game in a store of its own and looks at what each character then wears, so it tests
// the outcome of start_new_game and not just the table.
void check_starting_equipment(Report& report) {
  Store store;
  start_new_game(store);
  for (const Character who : kStoryCharacters) {
    for (const EquipSlot slot : kEquipSlots) {
      const int item = store.get(key::worn(who, slot));
      // 0 is an empty slot. Anything else must belong to this very slot and be allowed to this
      // character.
      if (item != 0 && (equip_slot(item) != slot || !soubi_check(who, item))) {
        report.problem("{}: character {} cannot wear item {} there",
                       row_place("core/starting_characters.tsv", "character", number_of(who)),
                       number_of(who), item);
      }
    }
  }
}

void check_spell_lists() {
  for (const char* table : {"core/starting_characters.tsv", "title/all_spells.tsv"}) {
    for (const base::Row& row : base::Table(table)) {
      for (const int spell : row.integers("spells")) {
        // The row itself raises the fault, so this check needs no report.
        if (!all_spells().contains(spell)) row.fail(fmt::format("there is no spell {}", spell));
      }
    }
  }
}

/// A table is parsed at its first look-up, so one look-up in each finds its bad rows.
void read_other_tables() {
  const Store store;
  static_cast<void>(catalogue_text(1));
  static_cast<void>(character_title(store, Character::kPino));
  static_cast<void>(place_name(1, 1));
  static_cast<void>(next_destination(1, 1));
  static_cast<void>(warp_entry(1));
  static_cast<void>(spot_position({}, 1));
  static_cast<void>(human_frames("", 1, Direction::kDown));
  static_cast<void>(quest_texts(1));
  static_cast<void>(Common_data::casino_nedan(0));
  static_cast<void>(Common_data::keihin_nedan(0));
}

void check_assets(const Folders& folders, Report& report) {
  const auto picture = [&](const std::string& name) {
    require_picture(name, "the title and the shared widgets", folders, report);
  };
  for (const std::string name : kButtons) {
    picture(name + ".png");
    picture(name + "_pushed.png");
  }
  for (const char* name : kPictures) picture(name);
  for (int digit = 0; digit <= 9; ++digit) picture(fmt::format("no{}.png", digit));
  // The icons are numbered by ItemKind from 0 to kAbility, so a kind added after kAbility would go
  // unchecked until this bound moves.
  for (int icon = 0; icon <= static_cast<int>(ItemKind::kAbility); ++icon) {
    picture(fmt::format("item_icon{}.png", icon));
  }
  for (const Character who : kStoryCharacters) {
    picture(fmt::format("sc_btn{}.png", number_of(who)));
    picture(fmt::format("sc_btn_pu{}.png", number_of(who)));
  }
  for (const std::string_view name : {sound::kButton, sound::kRefusal, sound::kChest}) {
    require_sound(name, "core/sounds.h", folders, report);
  }
  for (const std::string& name : all_map_music()) {
    require_sound(name, "core/map_music.tsv", folders, report);
  }
}

}  // namespace

void check_core(const Folders& folders, Report& report) {
  check_items(report);
  check_starting_equipment(report);
  check_spell_lists();
  read_other_tables();
  check_assets(folders, report);
}

}  // namespace bake
