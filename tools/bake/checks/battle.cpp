#include "bake/checks/battle.h"

#include <algorithm>

#include "bake/checks/assets.h"
#include "base/text.h"
#include "battle/rules/encounter.h"
#include "battle/rules/enemies.h"
#include "battle/rules/texts.h"
#include "core/growth.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"
#include "explore/map_tables.h"

namespace bake {
namespace {

using namespace tarnwick;
using namespace tarnwick::battle;

// What the scene's code asks for by name.
constexpr std::string_view kButtons =
    "battle_run battle_eattack battle_repeat battle_modoru battle_mae battle_next battle_ok "
    "battle_speed battle_speed_push battle_com_at battle_com_magic battle_com_item battle_com_df";
constexpr std::string_view kPictures =
    "battle_back battle_mes_window battle_mes_window2 battle_waku battle_waku_push battle_ba_base "
    "hpba mpba sankaku sankaku2 battle_weak battle_resist battle_invalid ef300_1 ef301_1 ef302_1 "
    "ef303_1 ef304_1 st_icon1 st_icon2 st_icon3 st_icon4 st_icon10 st_icon25 st_icon26 st_icon30 "
    "st_icon31 st_icon32 item_data battle_list_back";
constexpr std::string_view kSounds =
    "se_btn2 se_return command1 command2 command3 command4 se_player_turn se_enemy_turn se_gagaga "
    "efse100 efse401 battle_critical1 battle_critical2 battle_nigeru battle_end battle_lvup "
    "battle_gameover";

void check_assets(const Folders& folders, Report& report) {
  const auto picture = [&](const std::string& name) {
    require_picture(name, "the battle", folders, report);
  };
  const auto sound = [&](std::string_view name) {
    if (!name.empty()) require_sound(name, "the battle", folders, report);
  };
  for (const std::string_view stem : base::words(kButtons)) {
    for (const char* state : {"", "_pushed"}) picture(fmt::format("{}{}.png", stem, state));
  }
  for (const std::string_view stem : base::words(kPictures)) picture(fmt::format("{}.png", stem));
  for (const std::string_view stem : base::words(kSounds)) sound(fmt::format("{}.mp3", stem));
  for (int digit = 0; digit <= 9; ++digit) picture(fmt::format("battle_no{}.png", digit));
  for (const Character who : kStoryCharacters) {
    picture(fmt::format("battle_char_img{}.png", number_of(who)));
    picture(fmt::format("critical{}.jpg", number_of(who)));
  }
  picture("gameover.jpg");
  sound(kEncounterMusic);
  for (const StoryFight& fight : story_fight_table()) sound(fight.music);
  for (const Background& background : background_table()) picture(background.picture);
  for (const Enemy& enemy : enemy_table()) picture(enemy.picture());
  for (const BattleSpell& spell : spell_table()) sound(spell.sound);
  for (const Effect& effect : effect_table()) {
    for (int frame = 1; frame <= effect.frames; ++frame) picture(effect.picture(frame));
    sound(effect.sound);
  }
}

void check_references(Report& report) {
  for (const Enemy& enemy : enemy_table()) {
    if (enemy.drop != 0 && !all_items().contains(enemy.drop)) {
      report.problem("battle/enemies.tsv: enemy {} drops an unknown item", enemy.number);
    }
  }
  for (const BattleSpell& spell : spell_table()) {
    if (!text_table().rows().contains(spell.announce)) {
      report.problem("battle/spells.tsv: spell {} opens with an unknown text", spell.number);
    }
  }
  for (const StoryFight& fight : story_fight_table()) {
    if (!fight.story.is_any() && map_tables(fight.scene).find_entry(fight.entry) == nullptr) {
      report.problem("battle/story_fights.tsv: there is no entry {}", fight.entry);
    }
  }
  for (const auto& [id, text] : text_table().rows()) {
    // Japanese, which omits nothing, says how many values a text is given.
    if (std::ranges::count(text.english, '{') > std::ranges::count(text.japanese, '{')) {
      report.problem("battle/texts.tsv: \"{}\" has more places in English", id);
    }
  }
}

void check_growth(Report& report) {
  Store store;
  for (const Character who : kStoryCharacters) {
    for (int level = 2; level <= kMaxLevel; ++level) {
      Battle_sub::MahouGetCheck(store, who, level);
      const int spell = store.get(key::get_mahou1);
      const bool reachable = Battle_sub::lvup_exp_check(who, level - 1) <
                             Battle_sub::lvup_exp_check(Character::kNone, level);
      if (!reachable || table_gains(who, level).hp < 1 ||
          (spell != 0 && !all_spells().contains(spell))) {
        report.problem("level {} of character {} lacks its experience, its HP or its spell", level,
                       number_of(who));
      }
    }
  }
}

/// Tables that report their own mistakes when they are first read.
void read_remaining_tables() {
  std::ignore = habitat_table();
  std::ignore = Dougu_Syurui(0);
  std::ignore = Buki_Syurui(0);
  std::ignore = spell_layout(Character::kNone);
  std::ignore = Player_Taisei_Check({});
}

}  // namespace

void check_battle(const Folders& folders, Report& report) {
  read_remaining_tables();
  check_references(report);
  check_growth(report);
  check_assets(folders, report);
}

}  // namespace bake
