/*
 * Reads the layouts of the developer tools from a table and carries out their changes to the game.
 * A tool works either on the whole game through `apply_tool` or on one character through
 * `apply_tool_to`, and each of the two does nothing for the other's tools. The entered digits are
 * read as one number, in groups of three or singly, depending on the tool. No function here
 * flushes the store itself; the caller does that after the change.
 */
#include "title/developer_tools.h"

#include <algorithm>

#include "core/common.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"
#include "core/stats.h"
#include "core/tables.h"

namespace tarnwick {
namespace {

constexpr int kLastGrantedAbility = 25;
constexpr int kWithheldAbility = 7;
constexpr std::array kClosedTowns = {2, 5, 21};
constexpr int kHighestCharacter = 6;

void StorySet(Store& store, int story) { store.set(key::story_flg, story); }

void GoldSet(Game& game, int amount) { Common(game).SetGold(amount); }

void MahouAll(Store& store) {
  for (const base::Row& row : base::Table("title/all_spells.tsv")) {
    set_known_spells(store, character(row.integer("character")), row.integers("spells"));
  }
}

void AbiAll(Store& store) {
  for (int ability = 1; ability <= kLastGrantedAbility; ++ability) {
    // Ability 7 is written as false rather than skipped, so a game that already had it loses it.
    store.set(key::abi_get(ability), ability != kWithheldAbility);
  }
}

void RapidoAll(Store& store) {
  for (int town = 1; town <= kWarpTownCount; ++town) {
    // The closed towns are written as 0, which shuts them again if they were open before.
    store.set(key::ruura_check(town), std::ranges::count(kClosedTowns, town) == 0 ? 1 : 0);
  }
}

bool ItemGet(Game& game, int item) {
  // Both conditions are tested before the hand-over, so a refused number changes nothing.
  if (!goes_in_bag(item) || find_item(item).name.in(game.store).empty()) return false;
  Common(game).takarabako(item);
  // No chest goes with this hand-over.
  game.store.set(key::takara_check, false);
  return true;
}

/// The first digit is the party's size, the next four its line-up.
bool PTChange(Store& store, const Digits& digits) {
  const int size = digits.values[0];
  const auto line_up = std::span(digits.values).subspan<1, kMaxPartySize>();
  // Everything is checked before the first write, so a refused entry leaves the party as it was.
  // The largest digit is sought in all four places, even those beyond the party's size.
  if (size < 1 || size > kMaxPartySize || line_up.front() == 0 ||
      std::ranges::max(line_up) > kHighestCharacter) {
    return false;
  }
  store.set(key::member, size);
  int position = 0;
  // A 0 after the first place becomes character 1: the digits 2, 3, 0, 0, 0 store the size 2 and
  // the line-up 3, 1, 1, 1.
  for (const int number : line_up) store.set(key::member_at(++position), std::max(number, 1));
  return true;
}

/// Three digits each for HP, MP and power.
void set_stats(Store& store, const Digits& digits, Character who) {
  // The digits 120045030 set both HP values to 120, both MP values to 45 and the power to 30.
  for (const auto& hp : {key::old_hp(who), key::now_hp(who)}) store.set(hp, digits.number(0, 3));
  for (const auto& mp : {key::old_mp(who), key::now_mp(who)}) store.set(mp, digits.number(3, 3));
  store.set(key::pw(who), digits.number(6, 3));
  Soubi_St_Set3(store, who);
}

/// The number that all of a tool's digits spell.
int entered_number(DeveloperTool tool, const Digits& digits) {
  return digits.number(0, layout_of(tool).digits);
}

}  // namespace

int Digits::number(int first, int count) const {
  int number = 0;
  // For the digits 1, 2, 0, 0, 4, 5, `number(3, 3)` goes through 0 and 4 to 45. `first + count`
  // must not reach past the end of `values`.
  for (const int digit : std::span(values).subspan(first, count)) number = number * 10 + digit;
  return number;
}

const ToolLayout& layout_of(DeveloperTool tool) {
  static const auto layouts =
      read_numbered("title/developer_tools.tsv", "tool", [](const base::Row& row) {
        return ToolLayout{row.integer("digits"), row.flag("members"), row.flag("ok"),
                          row.text("instruction")};
      });
  return record_or_blank(layouts, static_cast<int>(tool));
}

Digits starting_digits(const Store& store, DeveloperTool tool) {
  Digits digits;
  if (tool != DeveloperTool::kStory) return digits;
  // `%` keeps the sign, so a negative story value would give negative digits, for which there is
  // no picture.
  int rest = std::max(store.get(key::story_flg), 0);
  // Fills from the right: with four digits, 57 becomes 0, 0, 5, 7. Leading digits that do not fit
  // are dropped.
  for (int index = layout_of(tool).digits - 1; index >= 0; --index, rest /= 10) {
    digits.values.at(index) = rest % 10;
  }
  return digits;
}

bool apply_tool(Game& game, DeveloperTool tool, const Digits& digits) {
  Store& store = game.store;
  const int number = entered_number(tool, digits);
  switch (tool) {
    case DeveloperTool::kStory:
      StorySet(store, number);
      break;
    case DeveloperTool::kAllSpells:
      MahouAll(store);
      break;
    case DeveloperTool::kAllAbilities:
      AbiAll(store);
      break;
    case DeveloperTool::kAllTowns:
      RapidoAll(store);
      break;
    case DeveloperTool::kMoney:
      GoldSet(game, number);
      break;
    case DeveloperTool::kItem:
      return ItemGet(game, number);
    case DeveloperTool::kParty:
      return PTChange(store, digits);
    case DeveloperTool::kExperience:
    case DeveloperTool::kStats:
      break;
  }
  // True tells the room that it may close; only the item and party tools can answer false.
  return true;
}

void apply_tool_to(Store& store, DeveloperTool tool, const Digits& digits, Character who) {
  if (tool == DeveloperTool::kExperience) store.set(key::exp(who), entered_number(tool, digits));
  if (tool == DeveloperTool::kStats) set_stats(store, digits, who);
}

}  // namespace tarnwick
