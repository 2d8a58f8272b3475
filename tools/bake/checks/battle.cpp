/*
 * Checks that the battle's tables agree with one another and that the pictures and sounds they
 * name are baked, the pictures in the right sizes. check_battle first makes the remaining tables
 * load, then checks the references between tables, the growth of the characters, and last the
 * assets. For the enemies it gathers how crowded each one stands in the fights of the tables and
 * scripts, as that decides the size its picture must have. Findings go to the report, and the
 * checks carry on after them.
 */
#include "bake/checks/battle.h"

#include <algorithm>
#include <map>

#include "bake/checks/assets.h"
#include "bake/checks/places.h"
#include "base/text.h"
#include "battle/rules/encounter.h"
#include "battle/rules/texts.h"
#include "core/growth.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"
#include "engine/geometry.h"
#include "explore/map_tables.h"
#include "explore/script/rehearsal.h"

namespace bake {
namespace {

using namespace tarnwick;
using namespace tarnwick::battle;

// What the scene's code asks for by name.
constexpr std::string_view kButtons =
    "battle_run battle_eattack battle_repeat battle_modoru battle_mae battle_next battle_ok "
    "battle_speed battle_speed_push battle_com_at battle_com_magic battle_com_item battle_com_df";
// Stems only, to which check_assets adds the ending. The space at the end of a piece matters:
// without it, the last name would run together with the first of the next piece.
constexpr std::string_view kPictures =
    "battle_back battle_mes_window battle_mes_window2 battle_waku battle_waku_push battle_ba_base "
    "hpba mpba sankaku sankaku2 battle_weak battle_resist battle_invalid ef300_1 ef301_1 ef302_1 "
    "ef303_1 ef304_1 st_icon1 st_icon2 st_icon3 st_icon4 st_icon10 st_icon25 st_icon26 st_icon30 "
    "st_icon31 st_icon32 item_data battle_list_back";
constexpr std::string_view kSounds =
    "se_btn2 se_return command1 command2 command3 command4 se_player_turn se_enemy_turn se_gagaga "
    "efse100 efse401 battle_critical1 battle_critical2 battle_nigeru battle_end battle_lvup "
    "battle_gameover";

using pictures::PixelSize;

/// Centred 933 pixels down, the landscape reaches the foot of the screen.
constexpr PixelSize kBackground{engine::kScreenWidth, 2 * (engine::kScreenHeight - 933)};
/// A band that runs in from beyond the right edge.
constexpr PixelSize kCutIn{engine::kScreenWidth, 320};
constexpr PixelSize kScreen{engine::kScreenWidth, engine::kScreenHeight};
/// Beside another enemy, a picture is its third of the row...
constexpr PixelSize kRowEnemy{250, 400};
/// ...in the middle of three, the leader of a story fight has more room...
constexpr PixelSize kLeader{380, 580};
/// ...and one who always stands alone fills the stage.
constexpr int kStageHeight = kBackground.height;

PixelSize effect_size(Effect::Place place) {
  switch (place) {
    case Effect::Place::kEnemy:
      return {360, 460};
    case Effect::Place::kStage:
      return {engine::kScreenWidth, 740};
    case Effect::Place::kMember:
      return {350, 220};
  }
  return {};
}

/// Where an enemy stands, at its most crowded.
enum class Company { kAlone, kCentre, kBeside };

// Keeps the most crowded place seen so far. This rests on the order of Company, from the most room
// to the least: an enemy met as kAlone and later as kBeside ends as kBeside, and a further kAlone
// does not undo it.
void stand(std::map<int, Company>& company, int enemy, Company where) {
  // try_emplace leaves an entry that is already there, so the next line compares with the older
  // value.
  Company& known = company.try_emplace(enemy, where).first->second;
  known = std::max(known, where);
}

void stand(std::map<int, Company>& company, const Formation& formation) {
  for (std::size_t index = 0; index < formation.size(); ++index) {
    // Only the first of exactly three stands in the centre. The formation 7, 8, 9 puts 7 there and
    // the others beside it, while in 7, 8 both count as beside.
    const bool centre = index == 0 && formation.size() == 3;
    stand(company, formation[index],
          formation.size() == 1 ? Company::kAlone
          : centre              ? Company::kCentre
                                : Company::kBeside);
  }
}

/// Every enemy that the tables and the scripts bring into a fight, at its most crowded.
std::map<int, Company> enemy_company() {
  std::map<int, Company> company;
  for (const Habitat& habitat : habitat_table()) {
    for (const Formation& formation : habitat.formations) stand(company, formation);
  }
  for (const StoryFight& fight : story_fight_table()) stand(company, fight.formation);
  // Scripts bring in monsters of their own, so the openings of these three kinds of map are
  // rehearsed and each monster found is taken to stand alone.
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    for (const script::Opening& opening : script::openings(kind)) {
      for (const auto& monster : script::rehearse(opening).all<script::Monster>()) {
        stand(company, monster.enemy, Company::kAlone);
      }
    }
  }
  return company;
}

void check_enemies(const Folders& folders, Report& report) {
  const std::map<int, Company> company = enemy_company();
  for (const Enemy& enemy : enemy_table()) {
    const std::string name = enemy.picture();
    const auto where = company.find(enemy.number);
    // An enemy that none of the gathered fights brings in has no known place, so its picture need
    // only fit the smallest one.
    if (where == company.end()) {
      require_picture_within(name, kRowEnemy, "the enemies", folders, report);
      continue;
    }
    const std::string asker = fmt::format("the fights with enemy {}", enemy.number);
    switch (where->second) {
      // In a row the size must be exact, while the centre sets just an upper limit.
      case Company::kBeside:
        require_sized_picture(name, kRowEnemy.width, kRowEnemy.height, asker, folders, report);
        break;
      case Company::kCentre:
        require_picture_within(name, kLeader, asker, folders, report);
        break;
      // Alone, the width is fixed and the height is only capped: the first call refuses what is
      // too large, and the test after it refuses what is narrower than the screen.
      case Company::kAlone:
        require_picture_within(name, {engine::kScreenWidth, kStageHeight}, asker, folders, report);
        // A picture without a size is missing, and the call above has reported it.
        if (const auto size = picture_size(name, folders);
            size && size->width < engine::kScreenWidth) {
          report.problem("{}: the picture {} is {} wide, not filling the stage's {}", asker, name,
                         size->width, engine::kScreenWidth);
        }
        break;
    }
  }
  // The loop above goes by the enemy table and cannot see a number that a fight uses but the table
  // lacks, so this one goes the other way.
  for (const auto& [number, where] : company) {
    if (find_enemy(number) == nullptr) report.problem("there is no enemy {} to fight", number);
  }
}

void check_assets(const Folders& folders, Report& report) {
  const auto picture = [&](const std::string& name) {
    require_picture(name, "the battle", folders, report);
  };
  const auto sound = [&](std::string_view name) {
    // An empty name asks for no file.
    if (!name.empty()) require_sound(name, "the battle", folders, report);
  };
  // The stem battle_run needs both battle_run.png and battle_run_pushed.png.
  for (const std::string_view stem : base::words(kButtons)) {
    for (const char* state : {"", "_pushed"}) picture(fmt::format("{}{}.png", stem, state));
  }
  for (const std::string_view stem : base::words(kPictures)) picture(fmt::format("{}.png", stem));
  for (const std::string_view stem : base::words(kSounds)) sound(fmt::format("{}.mp3", stem));
  for (int digit = 0; digit <= 9; ++digit) picture(fmt::format("battle_no{}.png", digit));
  const auto sized = [&](const std::string& name, PixelSize size) {
    require_sized_picture(name, size.width, size.height, "the battle", folders, report);
  };
  for (const Character who : kStoryCharacters) {
    picture(fmt::format("battle_char_img{}.png", number_of(who)));
    sized(fmt::format("critical{}.jpg", number_of(who)), kCutIn);
  }
  sized("gameover.jpg", kScreen);
  sound(kEncounterMusic);
  for (const StoryFight& fight : story_fight_table()) sound(fight.music);
  for (const Background& background : background_table()) sized(background.picture, kBackground);
  check_enemies(folders, report);
  for (const BattleSpell& spell : spell_table()) sound(spell.sound);
  for (const Effect& effect : effect_table()) {
    // Frames count from 1: an effect of 3 frames needs pictures 1, 2 and 3, all of the size that
    // its place sets.
    for (int frame = 1; frame <= effect.frames; ++frame) {
      sized(effect.picture(frame), effect_size(effect.place));
    }
    sound(effect.sound);
  }
}

void check_references(Report& report) {
  check_drops(enemy_table(), report);
  for (const BattleSpell& spell : spell_table()) {
    if (!text_table().rows().contains(spell.announce)) {
      report.problem("{}: spell {} opens with the unknown text \"{}\"", spell.line.place(),
                     spell.number, spell.announce);
    }
  }
  for (const StoryFight& fight : story_fight_table()) {
    // A fight bound to certain stories must name an entry that the map tables of its scene hold.
    // One whose story is any is passed over.
    if (!fight.story.is_any() && map_tables(fight.scene).find_entry(fight.entry) == nullptr) {
      report.problem("{}: there is no entry {}", fight.line.place(), fight.entry);
    }
  }
  // Each opening brace counts as a place for a value. Two in Japanese and three in English are
  // reported; two and one are not, so English may leave a value out.
  for (const auto& [id, text] : text_table().rows()) {
    // Japanese, which omits nothing, says how many values a text is given.
    if (std::ranges::count(text.english, '{') > std::ranges::count(text.japanese, '{')) {
      report.problem("{}: \"{}\" has more places in English",
                     row_place("battle/texts.tsv", "id", id), id);
    }
  }
}

// Takes each story character through the levels from 2 on, since every step also looks at the
// level before it. A level must be reachable, add at least 1 HP, and teach either no spell,
// written as 0, or a known one.
void check_growth(Report& report) {
  Store store;
  for (const Character who : kStoryCharacters) {
    for (int level = 2; level <= kMaxLevel; ++level) {
      // The result comes back through the store, so this must run before get_mahou1 is read.
      Battle_sub::MahouGetCheck(store, who, level);
      const int spell = store.get(key::get_mahou1);
      // For level 5 this compares the character's own figure at level 4 with that of kNone at
      // level 5. The first must be lower; equal figures are reported.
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
  // The results are dropped, as the calls are made only for the reading that they cause.
  std::ignore = habitat_table();
  std::ignore = Dougu_Syurui(0);
  std::ignore = Buki_Syurui(0);
  std::ignore = spell_layout(Character::kNone);
  std::ignore = Player_Taisei_Check({});
}

}  // namespace

// Takes the enemies as a span, so it can judge rows other than those of the game's table, which
// check_references passes in.
void check_drops(std::span<const Enemy> enemies, Report& report) {
  for (const Enemy& enemy : enemies) {
    if (enemy.drop != 0 && !all_items().contains(enemy.drop)) {
      report.problem("{}: enemy {} drops item {}, which is no item", enemy.line.place(),
                     enemy.number, enemy.drop);
    }
  }
}

void check_battle(const Folders& folders, Report& report) {
  read_remaining_tables();
  check_references(report);
  check_growth(report);
  check_assets(folders, report);
}

}  // namespace bake
