#include "support/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "drive/player.h"
#include "engine/button.h"
#include "engine/scroll_view.h"

namespace tarnwick {
namespace {

/// Pixels that two buttons of different kinds keep between their boxes: closer than this, a
/// player sees them touch. Buttons of one row (tabs, cells of a grid) may meet edge to edge.
constexpr float kClearance = 4;

bool in_list(const engine::Button& button) {
  for (const engine::Node* above = button.parent(); above; above = above->parent()) {
    if (dynamic_cast<const engine::ScrollView*>(above)) return true;
  }
  return false;
}

/// The part of a button that a finger can reach, or none when a list hides all of it.
std::optional<engine::Rect> reachable_box(const engine::Button& button) {
  engine::Rect box = button.screen_box();
  for (const engine::Node* above = button.parent(); above; above = above->parent()) {
    if (!dynamic_cast<const engine::ScrollView*>(above)) continue;
    const engine::Rect edge = above->screen_box();
    const float left = std::max(box.left(), edge.left());
    const float bottom = std::max(box.bottom(), edge.bottom());
    const float right = std::min(box.right(), edge.right());
    const float top = std::min(box.top(), edge.top());
    if (right <= left || top <= bottom) return std::nullopt;
    box = {{left, bottom}, {right - left, top - bottom}};
  }
  return box;
}

bool holds(const engine::Node& outer, const engine::Node& inner) {
  for (const engine::Node* above = inner.parent(); above; above = above->parent()) {
    if (above == &outer) return true;
  }
  return false;
}

/// A picture's name without its state and number: "footer_menu_2_select.png" is a "footer_menu_".
std::string_view kind_of(std::string_view picture) {
  picture = picture.substr(0, picture.find('.'));
  for (const std::string_view state : {"_select", "_pushed", "_pu", "_ng"}) {
    if (picture.ends_with(state)) picture.remove_suffix(state.size());
  }
  while (!picture.empty() && picture.back() >= '0' && picture.back() <= '9')
    picture.remove_suffix(1);
  return picture;
}

engine::Rect widened(const engine::Rect& box, float by) {
  return {{box.left() - by, box.bottom() - by},
          {box.size.width + 2 * by, box.size.height + 2 * by}};
}

}  // namespace

std::vector<std::string> layout_faults(drive::Player& player) {
  std::vector<std::string> faults;
  const std::vector<engine::Button*> shown = player.buttons();
  for (auto one = shown.begin(); one != shown.end(); ++one) {
    const std::optional<engine::Rect> box = reachable_box(**one);
    if (!box) continue;
    if (!engine::kScreen.contains(box->origin) ||
        !engine::kScreen.contains({box->right(), box->top()})) {
      faults.push_back(fmt::format("{} leaves the screen", (*one)->picture()));
    }
    for (auto other = std::next(one); other != shown.end(); ++other) {
      if (holds(**one, **other) || holds(**other, **one)) continue;
      const std::optional<engine::Rect> other_box = reachable_box(**other);
      if (!other_box) continue;
      if (box->overlaps(*other_box)) {
        faults.push_back(fmt::format("{} and {} overlap", (*one)->picture(), (*other)->picture()));
        continue;
      }
      // A list's rows are cut off at its edge, which may meet whatever lies beside the list.
      const bool may_meet = kind_of((*one)->picture()) == kind_of((*other)->picture()) ||
                            in_list(**one) || in_list(**other);
      if (!may_meet && widened(*box, kClearance).overlaps(*other_box)) {
        faults.push_back(fmt::format("{} and {} touch", (*one)->picture(), (*other)->picture()));
      }
    }
  }
  return faults;
}

}  // namespace tarnwick
