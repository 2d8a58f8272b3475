// The party as a row of tall cards, in the field menu and in the facilities.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "engine/button.h"
#include "engine/label.h"

namespace tarnwick {

/// How the cards of a screen are framed and spaced.
struct CardStyle {
  /// The frame's picture without ".png"; it has a "_pu" and an "_ng" form too.
  std::string_view frame = "menu_char_window";
  int first_x = 105;
  int pitch = 170;
};

/// One member: portrait, name, level and two lines of figures.
class MemberCard : public engine::Button {
 public:
  enum class Look { kNormal, kChosen, kUnable };
  enum class Line { kUpper, kLower };

  MemberCard(engine::Node& parent, const Store& store, Character who, std::string_view frame,
             engine::Callback on_press);

  void Char_Window_Change(Look look);
  /// Writes HP and MP, each with its gauge, and marks a member who is knocked out.
  void show_health();
  /// Writes something else on a line, without a gauge.
  void write(Line line, std::string_view caption, std::string_view value,
             engine::Color color = engine::kWhite);

 private:
  struct Figure {
    engine::Label& caption;
    engine::Label& value;
    engine::ProgressBar& gauge;
  };

  Figure add_figure(int y, std::string_view gauge_picture);
  Figure& figure(Line line) { return figures_.at(static_cast<std::size_t>(line)); }
  void write_points(Line line, std::string_view caption, int now, int most);

  const Store& store_;
  Character who_;
  std::string_view frame_;
  engine::Sprite& portrait_;
  engine::Sprite& knocked_out_;
  std::array<Figure, 2> figures_;
};

/// A card for each member and an empty frame for each free position.
/// As wide as the screen: place it at x 0 and the y of the cards' middle.
class PartyCards : public engine::Node, public HudHooks {
 public:
  using Handler = std::function<void(int position)>;

  PartyCards(engine::Node& parent, Game& game, const Handler& on_press,
             const CardStyle& style = {});

  [[nodiscard]] MemberCard& card(int position) const { return *cards_.at(position - 1); }

  void Set_HPMP(int position) override;

 private:
  std::vector<MemberCard*> cards_;
  Hook<HudHooks>::Link link_;
};

}  // namespace tarnwick
