// The windows that open over a page of the field menu. Each keeps touches from the page behind it.
#pragma once

#include <functional>
#include <string_view>

#include "core/game.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace tarnwick::menu {

/// Where a dialog goes on its page.
inline constexpr engine::Place kDialog{0, 0, /*z=*/10};

/// Dims what is behind it and, while it is shown, swallows the touches meant for that.
class Shade : public engine::Node {
 public:
  /// Whether the footer's tabs are covered too.
  enum class Reach { kPage, kScreen };

  Shade(engine::Node& parent, Reach reach);

 private:
  [[nodiscard]] Claim claim_touch(engine::Vec2 point) const override;

  engine::ColorLayer& veil_;
};

/// Swallows every touch on the screen until it is removed, and reports each to `on_tap`.
void catch_taps(engine::Node& node, engine::Callback on_tap = nullptr);

/// A message that the next tap anywhere takes away.
class Notice : public Shade {
 public:
  Notice(engine::Node& parent, std::string_view message, engine::Callback then);
};

/// A question about a thing, with room for the answers.
class Prompt : public Shade {
 public:
  /// `subject` names the thing.
  Prompt(engine::Node& parent, std::string_view subject);

  /// Replaces the question, and gives an empty node in screen coordinates for its buttons.
  engine::Node& ask(std::string_view question);
  void ask_yes_no(std::string_view question, const std::function<void(bool yes)>& on_answer);
  /// Replaces the question and keeps the buttons.
  void say(std::string_view message) { question_.set_text(message); }

 private:
  engine::Sprite& window_;
  engine::Label& question_;
  engine::Node& answers_;
};

/// The party, to choose whom an item or a spell is for.
class TargetChoice : public Shade {
 public:
  using Handler = std::function<void(TargetChoice& choice, int position)>;

  TargetChoice(engine::Node& parent, Game& game, Handler on_choose, engine::Callback on_close);

  void Set_Mes2_Pos(std::string_view message) { message_.set_text(message); }
  /// Names what is being used.
  void set_subject(std::string_view subject) { subject_.set_text(subject); }

 private:
  engine::Sprite& window_;
  engine::Label& message_;
  engine::Label& subject_;
};

}  // namespace tarnwick::menu
