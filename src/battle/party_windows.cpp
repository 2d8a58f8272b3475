/*
 * Builds one window for each slot in the party and keeps it in step with the fighters. The
 * PartyWindows constructor makes the windows, and its refresh() then passes a fighter's state down
 * through MemberWindow into the gauges, labels and icons. The frame and the triangle are kept
 * apart from that state: Waku_Select() and point_at() set them, and refresh() leaves them as they
 * are. Windows are made in the constructor alone, so a slot that joins the party later has none
 * and is passed over.
 */
#include "battle/party_windows.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ui/widgets.h"

namespace tarnwick::battle {
namespace {

using engine::Label;
using engine::Sprite;
using engine::Vec2;

/// HP figures turn this colour at a quarter of the maximum.
constexpr int kDangerOneIn = 4;
constexpr engine::Color kDanger{255, 150, 130};

Label& add_text(engine::Node& parent, Vec2 bottom_left, const engine::TextStyle& style) {
  return ui::add_label(parent, bottom_left, "", style, engine::anchor::kBottomLeft);
}

/// HP or MP, in figures and as a bar.
class Gauge : public engine::Node {
 public:
  Gauge(Node& parent, std::string_view filling, Vec2 figures_at) : Node(parent) {
    add<Sprite>({}, "battle_ba_base.png").set_anchor(engine::anchor::kBottomLeft);
    bar_ = &add<engine::ProgressBar>({}, filling);
    bar_->set_anchor(engine::anchor::kBottomLeft);
    figures_ = &add_text(*this, figures_at, {.size = 22});
  }

  // The bar takes a percentage, so 45 of 60 fills it to 75. A maximum of 0 gives an empty bar
  // instead of a division by zero.
  void HpMpba_Set(int now, int most, engine::Color color = engine::kWhite) {
    figures_->set_text(fmt::format("{}/{}", now, most));
    figures_->set_color(color);
    bar_->set_percent(most > 0 ? 100.0F * static_cast<float>(now) / static_cast<float>(most) : 0);
  }

 private:
  engine::ProgressBar* bar_;
  Label* figures_;
};

/// The picture laid over the portrait for what ails a member most; empty for nothing.
std::string_view ailment_mark(const Fighter& member) {
  // The order of these tests is the order of precedence: a member both asleep and poisoned gets
  // the sleep mark, and a fallen one gets the first picture whatever else it suffers from.
  if (!member.standing()) return "ef303_1.png";
  if (member.has(Status::kSleep)) return "ef300_1.png";
  if (member.has(Status::kParalysis)) return "ef301_1.png";
  if (member.has(Status::kConfusion)) return "ef302_1.png";
  return member.has(Status::kPoison) ? "ef304_1.png" : "";
}

std::string_view command_marker(Command command) {
  switch (command) {
    case Command::kAttack:
      return "st_icon1.png";
    case Command::kMagic:
    case Command::kPartner:
      return "st_icon2.png";
    case Command::kItem:
      return "st_icon3.png";
    case Command::kDefend:
      return "st_icon4.png";
    default:
      return "";
  }
}

/// The row of icons along the top of a window, after the one for being knocked out.
constexpr auto kStatusIcons = std::to_array<std::pair<Status, std::string_view>>({
    {Status::kConfusion, "st_icon25.png"},
    {Status::kSleep, "st_icon26.png"},
    {Status::kPoison, "st_icon30.png"},
    {Status::kParalysis, "st_icon31.png"},
    {Status::kIllusion, "st_icon32.png"},
});
// The knocked-out icon stands here and the statuses follow to its right, 25 apart: confusion at x
// -5, paralysis at 70, illusion at 95.
constexpr Vec2 kFirstIcon{-30, 90};
constexpr Vec2 kIconPitch{25, 0};

}  // namespace

// One member's window. The fields point to the children that change after construction; the
// portrait and the name are set once, so refresh() would not show a new name.
class MemberWindow : public engine::Node {
 public:
  MemberWindow(Node& parent, const Fighter& member, engine::Callback on_tap) : Node(parent) {
    add<engine::Button>({}, "battle_waku.png", "", std::move(on_tap));
    frame_ = &add<Sprite>({}, "battle_waku_push.png");
    add<Sprite>({}, fmt::format("battle_char_img{}.png", number_of(member.character)));
    add_text(*this, {-40, 42}, ui::one_line(22, 122)).set_text(member.name);
    level_ = &add_text(*this, {115, 42}, {.size = 22});
    hp_ = &add<Gauge>({-45, -5}, "hpba.png", Vec2{35, 10});
    mp_ = &add<Gauge>({-45, -49}, "mpba.png", Vec2{35, 11});
    order_ = &add_text(*this, {-120, -90}, ui::one_line(18, 280, engine::Align::kLeft, ui::kInk));
    // This sprite and the next start without a picture. BadStCheck() gives them one, which is why
    // the PartyWindows constructor has to end with a refresh.
    marker_ = &add<Sprite>({-152, -80});
    ailment_ = &add<Sprite>({-110, 10});
    Vec2 place = kFirstIcon;
    down_icon_ = &add<Sprite>(place, "st_icon10.png");
    for (const auto& [status, picture] : kStatusIcons) {
      place = place + kIconPitch;
      icons_[status] = &add<Sprite>(place, picture);
    }
    triangle_ = &add<Sprite>({30, 105}, "sankaku.png");
  }

  void refresh(const Fighter& member) {
    // With a maximum of 50, 12 HP is in danger (48 against 50) and 13 is not (52). A member at 0
    // HP is coloured too.
    const bool in_danger = member.now_hp * kDangerOneIn <= member.max_hp;
    level_->set_text(std::to_string(member.lv));
    hp_->HpMpba_Set(member.now_hp, member.max_hp, in_danger ? kDanger : engine::kWhite);
    mp_->HpMpba_Set(member.now_mp, member.max_mp);
    order_->set_text(member.label);
    BadStCheck(member);
  }

  void set_framed(bool framed) { frame_->set_visible(framed); }
  void set_pointed_at(bool pointed_at) { triangle_->set_visible(pointed_at); }

 private:
  /// Shows what ails the member or, with no mark over the portrait, the kind of its order.
  void BadStCheck(const Fighter& member) {
    const std::string_view mark = ailment_mark(member);
    ailment_->set_picture(mark);
    // The two pictures exclude each other: while a mark lies over the portrait the order's marker
    // is blank, even if an order is still stored.
    marker_->set_picture(mark.empty() ? command_marker(member.order.command) : "");
    down_icon_->set_visible(!member.standing());
    // Unlike the portrait, the row does not choose: sleep and poison together light both icons.
    for (const auto& [status, icon] : icons_) icon->set_visible(member.has(status));
  }

  Sprite* frame_;
  Sprite* triangle_;
  Label* level_;
  Gauge* hp_;
  Gauge* mp_;
  Label* order_;
  Sprite* marker_;
  Sprite* ailment_;
  Sprite* down_icon_;
  std::map<Status, Sprite*> icons_;
};

PartyWindows::PartyWindows(Node& parent, const Fighters& fighters,
                           const std::function<void(Slot)>& on_tap)
    : Node(parent) {
  for (const Slot slot : fighters.party()) {
    // The callback holds its own copies of on_tap and the slot, so it does not depend on the
    // caller's function object outliving this constructor.
    windows_[slot] =
        &add<MemberWindow>(position_of(slot), fighters[slot], [on_tap, slot] { on_tap(slot); });
  }
  refresh(fighters);
  // refresh() does not touch frames or triangles, so their starting state, none shown, is set
  // here.
  Waku_Select(0);
  point_at({});
}

// Odd slots stand in the left column and even ones in the right, with 1 and 2 in the upper row:
// slot 3 gives {180, 195}.
Vec2 PartyWindows::position_of(Slot member) {
  return {member % 2 == 1 ? 180 : 540, member <= 2 ? 430 : 195};
}

void PartyWindows::refresh(const Fighters& fighters) {
  for (const auto& [slot, window] : windows_) window->refresh(fighters[slot]);
}

void PartyWindows::Waku_Select(Slot member) {
  // Going through all the windows also takes the frame off the one chosen before.
  for (const auto& [slot, window] : windows_) window->set_framed(slot == member);
}

void PartyWindows::point_at(const std::vector<Slot>& members) {
  for (const auto& [slot, window] : windows_) {
    // A slot listed twice counts once, and an empty list hides every triangle.
    window->set_pointed_at(std::ranges::count(members, slot) > 0);
  }
}

}  // namespace tarnwick::battle
