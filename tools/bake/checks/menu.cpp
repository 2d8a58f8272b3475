/*
 * Checks that what the field menu needs is there and fits together. Pictures and sounds are named
 * in constant lists, whose entries are expanded into file names and looked for through the
 * folders. The menu's own tables are held against the lists of items, spells and towns, and its
 * texts are filled with trial values. A failed test adds a problem to the shared report and the
 * loops go on, so one run can show many problems.
 */
#include "bake/checks/menu.h"

#include <fmt/core.h>

#include <array>

#include "bake/checks/assets.h"
#include "bake/checks/places.h"
#include "core/items.h"
#include "core/places.h"
#include "core/sounds.h"
#include "core/spells.h"
#include "menu/rules/coupons.h"
#include "menu/rules/field_magic.h"
#include "menu/rules/texts.h"
#include "menu/rules/warps.h"
#include "platform/settings.h"

namespace bake {
namespace {

using namespace tarnwick;
using namespace tarnwick::menu;

// Handed to the asset checks as the one who asks for the file.
constexpr std::string_view kAsker = "the field menu";

/// Each has a "_pushed" form too.
constexpr std::array kButtons = {
    "btn_menu",        "btn_menu_web",   "btn_menu_quiz",     "btn_menu_gps", "btn_menu_tukau",
    "btn_menu_suteru", "btn_menu_close", "btn_menu_zoom_out", "btn_mae",      "btn_next",
    "soubi_hazusu",    "coupon_url",     "coupon_end",        "gps_map"};

/// Each has a "_pu" form too.
constexpr std::array kLitButtons = {"btn_menu_soubi",   "btn_menu_mahou", "btn_menu_dougu",
                                    "menu_char_window", "setting_btn8",   "setting_btn9"};

// Whole file names, looked for just as written, whereas the button lists above hold bare stems
// that get their endings later.
constexpr std::array kPictures = {"shop_back2.png",
                                  "menu_foot.png",
                                  "menu_top_boat.png",
                                  "obi_menu.png",
                                  "obi_soubi.png",
                                  "obi_coupon.png",
                                  "obi_setting.png",
                                  "obi_save.png",
                                  "obi_ruura.png",
                                  "menu_notice.png",
                                  "char_window.png",
                                  "soubi_window.png",
                                  "menu_char_window_ng.png",
                                  "menu_char_window_empty.png",
                                  "dead_img.png",
                                  "menu_gauge.png",
                                  "menu_gauge_hp.png",
                                  "menu_gauge_mp.png",
                                  "soubi_back.jpg",
                                  "menu_st_back2.png",
                                  "menu_st_window.png",
                                  "menu_st_window2.png",
                                  "menu_town_icon.png",
                                  "menu_swaku_pushed.png",
                                  "menu_heading_soubi.png",
                                  "menu_heading_abi.png",
                                  "setting_btn8_ng.png",
                                  "setting_btn9_ng.png",
                                  "battle_mes_window2.png"};

/// Pictures with a number in their names.
struct Series {
  // Holds one {} for the number, and both ends of the range count: "menu_swaku{}.png" from 0 to 5
  // stands for six files, menu_swaku0.png to menu_swaku5.png.
  std::string_view pattern;
  int first;
  int last;
};

/// The developer room can put character 6 in the party.
constexpr int kLastCharacter = 6;

constexpr auto kSeries = std::to_array<Series>({
    {"char_img{}.png", 1, kLastCharacter},
    {"char_img_ng{}.png", 1, kLastCharacter},
    {"menu_st_img{}.png", 1, kLastCharacter},
    {"menu_st_full_img{}.png", 1, kLastCharacter},
    {"menu_swaku{}.png", 0, 5},
    {"setting_waku{}.png", 1, 2},
    {"setting_btn{}.png", 1, 7},
    {"coupon_area{}.png", 1, kCouponAreas},
    {"coupont{}.png", 1, kCouponCount},
    {"coupont{}.jpg", 1, kCouponCount},
    {"coupon_img{}.png", 1, kCouponCount},
});

void check_assets(const Folders& folders, Report& report) {
  const auto picture = [&](const std::string& name) {
    require_picture(name, kAsker, folders, report);
  };
  // Asks for the plain form and the marked one: "btn_mae" with "_pushed" needs btn_mae.png and
  // btn_mae_pushed.png.
  const auto pair = [&](const std::string& name, const char* suffix) {
    picture(name + ".png");
    picture(name + suffix + ".png");
  };
  for (const char* name : kButtons) pair(name, "_pushed");
  for (const char* name : kLitButtons) pair(name, "_pu");
  // The tab numbers skip 3, so no footer_menu_3 is required.
  for (const int tab : {1, 2, 4, 5, 6}) pair(fmt::format("footer_menu_{}", tab), "_select");
  for (const char* name : kPictures) picture(name);
  for (const auto& [pattern, first, last] : kSeries) {
    // The pattern comes from a table, so fmt cannot check it while compiling and has to be told
    // that it is known only at run time.
    for (int n = first; n <= last; ++n) picture(fmt::format(fmt::runtime(pattern), n));
  }
  require_sound(sound::kHealing, kAsker, folders, report);
  for (const char* name : {"se_hokora.mp3", "se_soubi.mp3", "se_pikon.mp3"}) {
    require_sound(name, kAsker, folders, report);
  }
}

void check_tables(Report& report) {
  for (const auto& [item, remedy] : item_remedies()) {
    // Membership is tested first, so is_stackable is asked only about items that exist. Both
    // failures give the same message.
    if (!all_items().contains(item) || !is_stackable(item)) {
      report.problem("{}: {} is no consumable", row_place("menu/items.tsv", "number", item), item);
    }
    // A test of its own, so one item can be reported twice: for what it is and for how its remedy
    // is used.
    if (remedy.use == Remedy::Use::kAll) {
      report.problem("{}: item {} is used on all, which only spells can be",
                     row_place("menu/items.tsv", "number", item), item);
    }
  }
  for (const auto& [spell, remedy] : spell_remedies()) {
    if (!all_spells().contains(spell)) {
      report.problem("{}: there is no spell {}", row_place("menu/spells.tsv", "number", spell),
                     spell);
    }
  }
  // The call is made for its own sake; the cast tells the compiler that the result is dropped
  // deliberately.
  static_cast<void>(spell_places(Character::kPino));
  for (int town = 1; town <= kWarpTownCount; ++town) {
    // A town whose entry is 0 is passed over and needs no line. For the others only the English
    // text is looked at.
    if (warp_entry(town) != 0 && destination_note(town).english.empty()) {
      report.problem("{}: town {} has no line", row_place("menu/destinations.tsv", "town", town),
                     town);
    }
  }
}

/// No text is filled with more than two values.
void check_texts(Report& report) {
  for (const auto& [id, text] : text_table().rows()) {
    for (const std::string& pattern : {text.english, text.japanese}) {
      try {
        // The trial values are a string and an integer, in that order. fmt ignores values that a
        // pattern does not use, so a text without {} passes, while one with three of them throws.
        // An empty result counts as a missing translation.
        if (fmt::format(fmt::runtime(pattern), "name", 1).empty()) {
          report.problem("{}: \"{}\" lacks a language", row_place("menu/texts.tsv", "id", id), id);
        }
      } catch (const std::runtime_error& error) {
        // fmt's format_error is a runtime_error, so a malformed pattern becomes a problem at its
        // row and the loop goes on to the next one.
        report.problem("{}: \"{}\": {}", row_place("menu/texts.tsv", "id", id), id, error.what());
      }
    }
  }
}

}  // namespace

void check_menu(const Folders& folders, Report& report) {
  check_texts(report);
  check_tables(report);
  check_assets(folders, report);
}

}  // namespace bake
