/*
 * Finds the treasure row for a map, conversation and story stage, hands over what it names and
 * returns the message to show. get_kaiwa_takara is the way in: it clears the takara_check flag,
 * looks up the row and passes it to hand_over, which branches on the kind. Quest rewards, and rare
 * items that set the flag, also start a fanfare, which holds the player through store flags until
 * a timed call to tend lets go.
 */
#include "scripts/dungeon/treasure.h"

#include "base/table.h"
#include "core/common.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/places.h"
#include "core/sounds.h"
#include "engine/scene.h"

namespace tarnwick {
namespace {

using Kind = Treasure::Kind;

constexpr int kQuestMonsterBeatenText = 252;

Treasure parse_treasure(const base::Row& row) {
  const auto kind = row.choice<Kind>("kind", {{"item", Kind::kItem},
                                              {"rare", Kind::kRareItem},
                                              {"money", Kind::kMoney},
                                              {"quest-item", Kind::kQuestItem},
                                              {"quest-end", Kind::kQuestEnd}});
  // Only the two quest kinds read the quest cell, and a quest-end row never has its value cell
  // read, as it gives no item; the unread fields become 0.
  const bool for_quest = kind == Kind::kQuestItem || kind == Kind::kQuestEnd;
  return {.map = row.integer("map"),
          .conversation = row.integer("conversation"),
          .story = {row.cell("story"), row.line()},
          .kind = kind,
          .value = kind == Kind::kQuestEnd ? 0 : row.integer("value"),
          .quest = for_quest ? row.integer("quest") : 0,
          .line = row.line()};
}

void hold_player(Store& store, bool held) {
  store.set(key::eventstop, held ? 1 : 0);
  store.set(key::animestop, held ? 1 : 0);
}

// Ends what start_fanfare began: it frees the player and brings back the music.
void tend(Game& game) {
  hold_player(game.store, false);
  // No piece has this name, so the map's music counts as new and starts again.
  game.store.set(key::bgmname, "takara");
  Common(game).bgm_start();
}

void fulfil_quest(Game& game, int quest) {
  start_fanfare(game);
  game.store.set(key::quest(quest), 1);
  game.store.flush();
}

std::string QuestItem(Game& game, int item, int quest) {
  fulfil_quest(game, quest);
  return Common(game).takarabako3(item);
}

std::string QuestEnd(Game& game, int quest) {
  fulfil_quest(game, quest);
  return Common(game).jp_eng_name_change(kQuestMonsterBeatenText);
}

std::string hand_over(Game& game, const Treasure& treasure) {
  const Common common(game);
  switch (treasure.kind) {
    case Kind::kItem:
      return common.takarabako(treasure.value);
    case Kind::kMoney:
      return common.takarabako2(treasure.value);
    case Kind::kRareItem: {
      std::string message = common.takarabako(treasure.value);
      // The flag was cleared before the look-up, so if it is set here it was set since. It must be
      // read after takarabako has run; while it is unset, the message comes without a fanfare.
      if (game.store.get(key::takara_check)) start_fanfare(game);
      return message;
    }
    case Kind::kQuestItem:
      return QuestItem(game, treasure.value, treasure.quest);
    case Kind::kQuestEnd:
      return QuestEnd(game, treasure.quest);
  }
  return {};
}

}  // namespace

// Returns at once, with the player still held; tend runs kFanfareSeconds later on the current
// scene. There must be a scene, and the game must outlive the wait, because the callback keeps a
// reference to it.
void start_fanfare(Game& game) {
  const Common common(game);
  common.bgm_select(kSilence);
  common.se_select(sound::kFanfare);
  hold_player(game.store, true);
  game.director.scene()->after(kFanfareSeconds, [&game] { tend(game); });
}

const std::vector<Treasure>& treasures() {
  static const auto table = read_treasures(base::data_file("treasure/treasure.tsv"));
  return table;
}

std::vector<Treasure> read_treasures(const base::DataFile& file) {
  std::vector<Treasure> rows;
  for (const base::Row& row : base::Table(file)) rows.push_back(parse_treasure(row));
  return rows;
}

// The first row that fits wins, so where story ranges overlap the file's order decides. The
// pointer points into the caller's rows and lasts only as long as they do.
const Treasure* find_treasure(std::span<const Treasure> rows, int map, int conversation,
                              int story) {
  for (const Treasure& row : rows) {
    if (row.map == map && row.conversation == conversation && row.story.contains(story))
      return &row;
  }
  return nullptr;
}

const Treasure* find_treasure(int map, int conversation, int story) {
  return find_treasure(treasures(), map, conversation, story);
}

// Gives an empty string when no row fits, and then nothing but the flag has changed.
std::string kaiwa_takara1::get_kaiwa_takara(Game& game, int map, int conversation) {
  // A reward or a drop may have left it set, and must not pass for this treasure.
  game.store.set(key::takara_check, false);
  const Treasure* treasure = find_treasure(map, conversation, game.store.get(key::story_flg));
  return treasure ? hand_over(game, *treasure) : std::string();
}

}  // namespace tarnwick
