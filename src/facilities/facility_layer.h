// The frame that the inn, the church, the shops, the quest board and the shrine share.
//
// A visit is a chain of steps. Each step clears the counter, then says what is on it and what
// every answer leads to, so nothing of an earlier step can stay behind or fire:
//
//   begin_step();
//   say(KeeperLine::kWearItNow);
//   ask([this] { choose_wearer(); }, [this] { wrap_it_up(); });
#pragma once

#include <string>
#include <string_view>

#include "core/common.h"
#include "core/sounds.h"
#include "core/ui/widgets.h"
#include "facilities/texts.h"

namespace tarnwick {

/// Lives for one visit, over the town. It ends the visit through `MapHooks::shop_end`.
class FacilityLayer : public engine::Node {
 protected:
  /// Draw orders.
  enum Z { kBackground, kControls, kTitle, kMessage, kPopUp, kCurtain };

  /// Where the frames differ, in screen pixels.
  struct Layout {
    std::string_view title;
    std::string_view background = "battle_back.png";
    int background_y = 294;
    int window_y = 400;
    /// The foot of a message's first line.
    int text_y = 420;
    /// 0 follows the player's setting.
    int text_size = 0;
    engine::Vec2 yes{210, 180};
    engine::Vec2 no{510, 180};
    engine::Vec2 back{130, 38};
  };

  /// What the answers to a question sound like. An empty name is no sound.
  struct AnswerSounds {
    std::string_view yes;
    std::string_view no;
  };

  /// How long the fanfare of a reward plays.
  static constexpr engine::Seconds kFanfareSeconds = 9;
  static constexpr std::string_view kFanfare = "se_rare.mp3";

  FacilityLayer(engine::Node& parent, Game& game, const Layout& layout);

  /// Makes a hidden node that `begin_step` hides again.
  template <typename T = engine::Node, typename... Args>
  T& add_control(engine::Vec2 position, Args&&... args) {
    return ui::add_hidden<T>(controls_, position, std::forward<Args>(args)...);
  }
  /// A control that is a button of the pictures `name`.png and `name`_pushed.png, with its click.
  engine::Button& add_command(engine::Vec2 position, std::string_view name,
                              engine::Callback on_press);

  /// Hides the message and every control, and stops waiting for a touch or a time.
  void begin_step();
  void Set_Mes_Pos(std::string_view text);
  void say(KeeperLine line) { Set_Mes_Pos(keeper_line(store_, line)); }
  /// Says a text of `facility_texts`.
  template <typename... Values>
  void say(std::string_view id, const Values&... values) {
    Set_Mes_Pos(facility_text(store_, id, values...));
  }

  /// Shows yes and no.
  void ask(engine::Callback on_yes, engine::Callback on_no,
           AnswerSounds sounds = {sound::kButton, sound::kRefusal});
  /// Shows the back button. An empty `sound` is none.
  void offer_back(engine::Callback on_back, std::string_view sound = sound::kRefusal);
  /// The next touch that no button takes leads there. The town hears that touch too.
  void on_touch(engine::Callback next) { on_touch_ = std::move(next); }
  void on_time(engine::Seconds wait, engine::Callback next) { timer_.once(wait, std::move(next)); }

  /// The last step: the next touch closes.
  void say_goodbye(KeeperLine line);
  void close();

  void play(std::string_view sound) const;
  /// Stops the music for a jingle.
  void play_jingle(std::string_view sound) const;
  /// Brings the map's music back. `marker` says in `key::bgmname` what has interrupted it.
  void resume_music(std::string marker) const;
  /// Writes a change of money, HP or MP to the disk and to the overlays.
  void settle() const;

  [[nodiscard]] Game& game() const { return game_; }
  [[nodiscard]] Store& store() const { return store_; }
  [[nodiscard]] Common common() const { return Common(game_); }
  [[nodiscard]] engine::Node& background() const { return background_; }
  [[nodiscard]] engine::Node& title() const { return title_; }

 private:
  void onTouchBegan();
  void answer(engine::Callback next, std::string_view sound) const;

  Game& game_;
  Store& store_;
  int text_y_;
  engine::Node& background_;
  engine::Node& controls_;
  engine::Node& title_;
  engine::Node& window_;
  engine::Label& message_;
  engine::Node& question_;
  engine::Node& back_;
  AnswerSounds answer_sounds_;
  std::string_view back_sound_;
  engine::Callback on_yes_;
  engine::Callback on_no_;
  engine::Callback on_back_;
  engine::Callback on_touch_;
  engine::Timer timer_{*this};
};

}  // namespace tarnwick
