// The vocabulary of the cut-scene scripts, one record for each command.
// docs/content/scripts.md gives their spelling and meaning.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <variant>

#include "core/types.h"
#include "explore/map_tables.h"

namespace tarnwick::script {

/// Something on the map that a script can name.
struct Figure {
  enum class Kind { kMember, kActor, kPerson, kChest, kCurtain };

  Kind kind = Kind::kMember;
  int number = 1;  ///< Of a member, the party position.

  auto operator<=>(const Figure&) const = default;
  /// As a script spells it.
  [[nodiscard]] std::string name() const;
};

inline constexpr Figure kLeader{Figure::Kind::kMember, 1};
inline constexpr Figure kCurtain{Figure::Kind::kCurtain, 0};

/// How long a timed command takes, and whether its end runs the handler's next step.
struct Timing {
  double seconds = 0;
  bool calls_back = false;
};

// clang-format off

// ---- Timed commands ----
struct Walk { Figure who; MapPoint to; Timing timing; };
struct Fade { Figure who; bool in = true; Timing timing; };
struct Wait { Timing timing; };
struct Fanfare { Timing timing; };
struct Night { Timing timing; };
struct Roar { Timing timing; };

// ---- Figures ----
struct Create { Actor actor; bool clear = false; bool strides = false; };
struct Face { Figure who; Direction way; };
struct Place { Figure who; MapPoint at; };
struct Order { Figure who; int z; };
struct Show { Figure who; bool visible; };
struct Opacity { Figure who; int opacity; };
struct Picture { Figure who; std::string file; };
/// No frames stop the cycle.
struct Cycle { Figure who; std::string pattern; int frames = 0; double seconds = 0; };
struct March {};
struct Gather {};
struct Camera { MapPoint centre; double seconds = 0; };

// ---- The conversation ----
struct UseHandler { std::string name; int step = 0; };
struct BeginEvent { int last_page; };
struct Window { bool visible; };
struct Resume { bool hidden; };
struct Release {};
struct Choice { int yes_page; int no_page; };
struct End {};
struct Sound { std::string file; };
/// "0" is silence, and no file the map's own music.
struct Music { std::optional<std::string> file; };

// ---- The game ----
struct Story { int progress; };
struct SetKey { std::string key; int value; bool adds; };
struct ChangeParty { int size; std::array<Character, kMaxPartySize> line_up; };
struct Give { int item; };
struct Rest {};
struct Learn { Character who; int spell; };
struct Recalculate { Character who; };
struct Warp { MapKind kind; int entry; bool white; };
struct Battle { MapPoint return_point; Direction return_facing; };
struct Monster { int enemy; MapPoint return_point; Direction return_facing; int return_entry; };
struct Title {};

// clang-format on

using Command =
    std::variant<Walk, Fade, Wait, Fanfare, Night, Roar, Create, Face, Place, Order, Show, Opacity,
                 Picture, Cycle, March, Gather, Camera, UseHandler, BeginEvent, Window, Resume,
                 Release, Choice, End, Sound, Music, Story, SetKey, ChangeParty, Give, Rest, Learn,
                 Recalculate, Warp, Battle, Monster, Title>;

/// The time between the pictures of a cycle, unless the script gives another.
inline constexpr double kCycleSeconds = 0.1;
inline constexpr double kNightSeconds = 8;
inline constexpr double kRoarSeconds = 2;

/// A cycle's picture: `pattern` with the frame, from 1, in place of "{}".
[[nodiscard]] std::string cycle_picture(std::string_view pattern, int frame);

}  // namespace tarnwick::script
