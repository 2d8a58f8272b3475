/// The recipes of content/maps/, read into lists of steps. docs/content/maps.md has the language.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/maps/grid.h"
#include "base/data.h"

namespace bake::maps {

struct Step {
  /// "FILE:LINE".
  std::string place;
  std::vector<std::string> words;
  /// The maps that the step is for; none if it is for all of the recipe's maps.
  std::vector<std::string> only;
};

/// How to make one map, or several that differ only in their gates.
struct Recipe {
  std::string place;
  std::vector<std::string> maps;
  /// With every theme replaced by its steps.
  std::vector<Step> steps;
};

/// A theme may be used in any of the files. Throws base::DataError.
[[nodiscard]] std::vector<Recipe> read_recipes(std::span<const base::DataFile> files);

/// Hands out the words of a step. Throws std::runtime_error when they are not what is asked for.
class Words {
 public:
  explicit Words(std::span<const std::string> words) : rest_(words) {}

  [[nodiscard]] bool done() const { return rest_.empty(); }
  /// Whether a word follows before the end or the colon.
  [[nodiscard]] bool more() const { return !done() && rest_.front() != ":"; }
  [[nodiscard]] bool cell_follows() const;
  /// Takes the next word if it is that one.
  bool accept(std::string_view word);

  const std::string& word();
  int number();
  /// "X,Y".
  Cell cell();
  /// One or more.
  std::vector<Cell> cells();

 private:
  std::span<const std::string> rest_;
};

}  // namespace bake::maps
