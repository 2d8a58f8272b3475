// The windows that open over a page of the field menu.
#pragma once

#include <functional>
#include <string_view>

#include "core/game.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace tarnwick::menu {

/// Where a dialog goes on its page.
inline constexpr engine::Place kDialog{0, 0, /*z=*/10};

/// All of the screen but the tabs, which lead away from any dialog.
inline constexpr int kFooterHeight = 124;
inline constexpr engine::Rect kAboveFooter{
    {0, kFooterHeight}, {engine::kScreenWidth, engine::kScreenHeight - kFooterHeight}};

/// Unseen. While it is shown it swallows the touches in an area of the screen.
class Barrier : public engine::Node {
 public:
  Barrier(engine::Node& parent, engine::Rect area, engine::Callback on_touch = nullptr);

 private:
  [[nodiscard]] Claim claim_touch(engine::Vec2 point) const override;
  void touch_began(engine::Vec2 point) override;

  engine::Rect area_;
  engine::Callback on_touch_;
};

/// Dims the page and keeps touches from it.
class Shade : public Barrier {
 public:
  explicit Shade(engine::Node& parent, engine::Callback on_touch = nullptr);
};

/// A message that the next tap on the page takes away.
class Notice : public Shade {
 public:
  Notice(engine::Node& parent, std::string_view message, engine::Callback then);
};

/// A message that stands in nobody's way: the touch that takes it away also does its own work.
class PassingNotice : public engine::Sprite {
 public:
  PassingNotice(engine::Node& parent, std::string_view message);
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
  /// Ends the choice but leaves its message up until the next tap, which calls `then`.
  void finish(engine::Callback then) { add<Barrier>({}, kAboveFooter, std::move(then)); }

 private:
  engine::Sprite& window_;
  engine::Label& message_;
  engine::Label& subject_;
};

}  // namespace tarnwick::menu
