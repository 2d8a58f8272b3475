// What the tools of the developer room do to the game.
#pragma once

#include <array>
#include <string>

#include "core/game.h"

namespace tarnwick {

/// The values of `key::debugtype`.
enum class DeveloperTool {
  kStory = 1,
  kExperience = 2,
  kStats = 3,
  kAllSpells = 4,
  kAllAbilities = 5,
  kAllTowns = 6,
  kMoney = 7,
  kItem = 8,
  kParty = 9,
};

/// The row of digit buttons, left to right.
struct Digits {
  static constexpr int kCount = 9;

  /// The decimal number that `count` digits from index `first` spell.
  [[nodiscard]] int number(int first, int count) const;

  std::array<int, kCount> values{};
};

/// What the room shows for a tool: a row of data/title/developer_tools.tsv. An unknown tool shows
/// every button and no instruction.
struct ToolLayout {
  int digits = Digits::kCount;
  bool has_members = true;
  bool has_ok = true;
  std::string instruction;
};

[[nodiscard]] const ToolLayout& layout_of(DeveloperTool tool);

/// What the digits show when the room opens.
[[nodiscard]] Digits starting_digits(const Store& store, DeveloperTool tool);

/// OK. Answers false, with nothing changed, when the digits are no valid input.
[[nodiscard]] bool apply_tool(Game& game, DeveloperTool tool, const Digits& digits);

/// A member's button.
void apply_tool_to(Store& store, DeveloperTool tool, const Digits& digits, Character who);

}  // namespace tarnwick
