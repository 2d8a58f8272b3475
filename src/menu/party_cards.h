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

/// One member: portrait, name, level and two lines of figures. 166 by 500 pixels.
class MemberCard : public engine::Button {
 public:
  enum class Look { kNormal, kChosen, kUnable };
  enum class Line { kUpper, kLower };

  MemberCard(engine::Node& parent, const Store& store, Character who, engine::Callback on_press);

  void set_look(Look look);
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
  engine::Sprite& portrait_;
  engine::Sprite& knocked_out_;
  std::array<Figure, 2> figures_;
};

/// As wide as the screen: place it at x 0 and the y of the cards' middle.
class PartyCards : public engine::Node, public HudHooks {
 public:
  using Handler = std::function<void(int position)>;

  PartyCards(engine::Node& parent, Game& game, Handler on_press);

  /// Deals the cards anew for the party as it is now, with an empty frame for each free position.
  void refresh();
  [[nodiscard]] MemberCard& card(int position) const { return *cards_.at(position - 1); }
  void set_look(int position, MemberCard::Look look) const { card(position).set_look(look); }

  void Set_HPMP(int position) override;

 private:
  const Store& store_;
  Handler on_press_;
  std::vector<MemberCard*> cards_;
  Hook<HudHooks>::Link link_;
};

}  // namespace tarnwick
