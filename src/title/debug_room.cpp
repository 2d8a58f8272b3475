/*
 * Builds the screen of one developer tool from its layout and passes the presses on to the tool
 * functions. The digit buttons change only `digits_`; the tool is applied when a member or the yes
 * button is pressed. A member button leaves the room open, so several members can be treated in
 * turn, while an accepted yes and the no button lead back to the town scene.
 */
#include "title/debug_room.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/common.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/sounds.h"
#include "core/ui/widgets.h"

namespace tarnwick {
namespace {

constexpr int kDeveloperMapEntry = 9900;
constexpr engine::Fade kLeaveFade{2};

constexpr engine::Vec2 kFirstDigit{90, 1050};
constexpr engine::Vec2 kDigitPitch{70, 0};
constexpr engine::Vec2 kFirstMember{90, 800};
constexpr engine::Vec2 kMemberPitch{180, 0};

/// The longest instruction, of five lines, fills the window at this size.
constexpr int kLargestInstruction = 26;

std::string digit_picture(int digit) { return fmt::format("no{}.png", digit); }

}  // namespace

// `digits_` is computed from `tool_`, so `tool_` must stay declared before it in the class; that
// order decides which is initialized first.
DebugRoom::DebugRoom(Game& game)
    : Scene(game.director),
      game_(game),
      tool_(static_cast<DeveloperTool>(game.store.get(key::debugtype))),
      digits_(starting_digits(game.store, tool_)) {
  add<engine::ColorLayer>({}, engine::kWhite);
  DebugType();
}

void DebugRoom::DebugType() {
  const ToolLayout& layout = layout_of(tool_);
  for (int index = 0; index < layout.digits; ++index) add_digit(index);
  if (layout.has_members) {
    for (int position = 1; position <= std::ssize(party(game_.store)); ++position) {
      add_member(position);
    }
  }
  answers_ = &add();
  if (layout.has_ok) ui::add_button(*answers_, {240, 550}, "btn_yes", [this] { PushKetei(); });
  ui::add_button(*answers_, {480, 550}, "btn_no", [this] { PushYameru(); });
  add_instruction(layout.instruction);
}

void DebugRoom::add_digit(int index) {
  // `at` throws if a layout asks for more digits than `Digits::kCount`.
  digit_buttons_.at(index) = &add<engine::Button>(
      kFirstDigit + kDigitPitch * static_cast<float>(index),
      digit_picture(digits_.values.at(index)), "", [this, index] { NumPush(index); });
}

void DebugRoom::add_member(int position) {
  // Positions count from 1, so the third member's button stands at x = 90 + 180 * 2 = 450.
  const Character who = party_member(game_.store, position);
  add<engine::Button>(kFirstMember + kMemberPitch * static_cast<float>(position - 1),
                      fmt::format("sc_btn{}.png", number_of(who)),
                      fmt::format("sc_btn_pu{}.png", number_of(who)),
                      [this, who] { PushPc2(who); });
}

void DebugRoom::add_instruction(const std::string& text) {
  auto& window = add<engine::Sprite>({360, 280}, "mes_window.png");
  ui::add_label(window, {}, text,
                {.size = std::min(game_.store.get(key::msize), kLargestInstruction),
                 .box = {620, 0},
                 .shrinks = true});
}

void DebugRoom::NumPush(int index) {
  Common(game_).se_select(sound::kButton);
  int& digit = digits_.values.at(index);
  // After 9 comes 0, and nothing is carried into the next digit.
  digit = (digit + 1) % 10;
  digit_buttons_.at(index)->set_pictures(digit_picture(digit));
}

void DebugRoom::PushPc2(Character who) {
  Common(game_).se_select(sound::kButton);
  apply_tool_to(game_.store, tool_, digits_, who);
  game_.store.flush();
}

void DebugRoom::PushKetei() {
  Common(game_).se_select(sound::kButton);
  // A refused entry keeps the room open with its digits, ready to be corrected. After an accepted
  // one, the flush in `PushYameru` also covers what the tool has set.
  if (apply_tool(game_, tool_, digits_)) PushYameru();
}

void DebugRoom::PushYameru() {
  // Both answers hang on this node and vanish together, before the fade begins.
  answers_->hide();
  game_.store.set(key::start_pos, kDeveloperMapEntry);
  game_.store.flush();
  game_.router.go(SceneId::kTown, kLeaveFade);
}

}  // namespace tarnwick
