// The conversations of one map, as read from a file of data/dialogue/.
//
// docs/content/dialogue.md describes the format.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/data.h"
#include "scripts/page.h"

namespace tarnwick {

/// The number of a step that answers for all steps of its conversation, written "*".
inline constexpr int kEveryStep = 0;

struct Step {
  int number = 0;
  Page page;
  base::Line line;          ///< The step's first line, for complaints.
  base::Line english_line;  ///< The line of its English text; the first line when it has none.
};

/// Where the party is and how far the story has come.
struct Whereabouts {
  int sub_map = 0;
  int story = 0;
};

struct Conversation {
  int number = 0;
  std::optional<int> sub_map;  ///< Held on every sub-map when there is none.
  int first_story = std::numeric_limits<int>::min();
  int last_story = std::numeric_limits<int>::max();
  std::vector<Step> steps;  ///< In rising order, perhaps with gaps.
  base::Line line;

  [[nodiscard]] bool is_held_in(Whereabouts situation) const;
  /// The step of that number, or null.
  [[nodiscard]] const Step* find_step(int step) const;
};

class Screenplay {
 public:
  Screenplay() = default;
  /// Throws base::DataError on a mistake in the file.
  explicit Screenplay(const base::DataFile& file);

  /// The conversation of that number which is held in the situation, or null.
  [[nodiscard]] const Conversation* find(int conversation, Whereabouts situation) const;
  /// The cleared page when there is no such conversation or step.
  [[nodiscard]] Page page(int conversation, int step, Whereabouts situation = {}) const;

  [[nodiscard]] const std::vector<Conversation>& conversations() const { return conversations_; }

 private:
  void add(Conversation conversation);

  std::vector<Conversation> conversations_;
};

}  // namespace tarnwick
