#include "drive/way_out.h"

#include <fmt/core.h>

#include <array>
#include <span>
#include <vector>

#include "app/touch_spots.h"
#include "engine/button.h"

namespace drive {
namespace {

using namespace tarnwick;
using engine::Seconds;

/// More than a lost player would ever need, to walk again or to stand at the title.
constexpr int kMostTaps = 2000;
/// Between two taps: time for a window to open or close.
constexpr Seconds kPause = 0.5;
/// Longer than any fade between scenes.
constexpr Seconds kLongestFade = 10;
/// A step that came to nothing where no wall is, for someone in the way or a press that the game
/// spent on something else, is tried again after this long, so many times.
constexpr Seconds kPassingTime = 2;
constexpr int kMostWaits = 15;
/// Taps on a free spot, after the ways out of a screen have left it as it was, before any other
/// button is tried: time for a cut-scene to play.
constexpr int kPatience = 20;
/// The answers to a question: no, and yes to one in so many, so that a question that is asked
/// until it is answered yes lets go.
constexpr std::string_view kNo = "btn_no.png";
constexpr std::string_view kYes = "btn_yes.png";
constexpr int kQuestionsPerYes = 3;

/// What closes a window or a page of the field menu and of the facilities, the surest first: the
/// close button of a window over a page, the page's back button, the zoomed portrait's, and the
/// top tab of the menu, whose page has the button that closes it.
constexpr std::array<std::string_view, 4> kClosers = {"btn_menu_close.png", "btn_modoru.png",
                                                      "btn_menu_zoom_out.png", "footer_menu_1.png"};
/// In a fight: the whole party attacks, for random orders would make it last for ever; from a
/// list or a choice of targets, back to the orders.
constexpr std::array<std::string_view, 2> kFightersWays = {"battle_eattack.png",
                                                           "battle_modoru.png"};

}  // namespace

void WayOut::find() {
  ++counts_.searches;
  int taps = 0;
  int waits = 0;
  int rung = 0;
  std::string last_screen;
  while (true) {
    engine::Director& director = player_.director();
    if (director.fading()) {
      if (!player_.wait_until([&] { return !director.fading(); }, kLongestFade)) {
        throw Failure("the fade does not end");
      }
    }
    if (player_.scene_id() == SceneId::kTitle) {
      ++counts_.titles;
      break;
    }
    if (player_.can_walk()) {
      const Attempt attempt = try_each_way();
      if (attempt == Attempt::kMoved) break;
      if (attempt == Attempt::kWalledIn) throw Failure("the party is walled in");
      if (++waits > kMostWaits) {
        throw Failure(
            fmt::format("the party is walled in, but for {}, where it stays blocked for "
                        "{:.0f} s",
                        in_the_way_, kMostWaits * kPassingTime));
      }
      ++counts_.waits;
      player_.wait(kPassingTime);
      continue;
    }
    if (++taps > kMostTaps) {
      throw Failure(fmt::format("no way out of the screen in {} taps", kMostTaps));
    }
    tap_way_out(rung);
    player_.wait(kPause);
    std::string screen = player_.describe_screen();
    rung = screen == last_screen ? rung + 1 : 0;
    last_screen = std::move(screen);
  }
  counts_.most_taps = std::max(counts_.most_taps, taps);
}

WayOut::Attempt WayOut::try_each_way() {
  in_the_way_.clear();
  const int first = random_.below(std::ssize(kDirections));
  for (int turn = 0; turn < std::ssize(kDirections); ++turn) {
    const NamedDirection& way =
        kDirections.at(static_cast<size_t>((first + turn) % std::ssize(kDirections)));
    const MapPoint before = player_.leader();
    if (player_.wall_at(stepped(before, way.direction))) continue;
    player_.step(way.direction);
    if (!player_.game().map.get() || !player_.can_walk() || player_.leader() != before) {
      return Attempt::kMoved;
    }
    // Someone in the way, or something else that may pass.
    in_the_way_ += fmt::format("{}{}", in_the_way_.empty() ? "" : " and ", way.name);
  }
  return in_the_way_.empty() ? Attempt::kWalledIn : Attempt::kInTheWay;
}

void WayOut::tap_way_out(int rung) {
  std::vector<engine::Button*> ways;
  const auto offer = [&](std::string_view picture) {
    if (const auto shown = player_.buttons(picture); !shown.empty()) ways.push_back(shown.front());
  };
  if (player_.scene_id() == SceneId::kBattle) {
    for (const std::string_view picture : kFightersWays) offer(picture);
  } else {
    offer(kClosers.front());
    if (player_.sees_button(kNo))
      offer(questions_ % kQuestionsPerYes == kQuestionsPerYes - 1 ? kYes : kNo);
    for (const std::string_view picture : std::span(kClosers).subspan(1)) offer(picture);
  }
  const auto shown = player_.buttons();
  if (rung < std::ssize(ways)) {
    ++counts_.taps;
    engine::Button& way = *ways[static_cast<size_t>(rung)];
    if (way.normal_picture() == kNo || way.normal_picture() == kYes) ++questions_;
    player_.tap(way);
  } else if (rung < std::ssize(ways) + kPatience || shown.empty() ||
             player_.scene_id() == SceneId::kBattle) {
    // A free spot turns a page of a conversation or a fight, and closes a message; a cut-scene
    // or a round of a fight takes its time.
    ++counts_.taps;
    player_.tap(kFreeSpot);
  } else {
    ++counts_.blind_taps;
    player_.tap(random_.one_of(shown)->screen_box().centre());
  }
}

}  // namespace drive
