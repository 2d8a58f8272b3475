/*
 * Takes the player through one order at a time: a member, a command, a spell or item where the
 * command has one, and a target where one is needed. Steps move on through enter(), the one place
 * that changes the phase and shows the buttons, list and party windows to suit it. The finished
 * order goes to the fight in complete(), which returns to the choice of a member until
 * Koudou_End_Check() passes; then the input hides and calls back to start the round. The command
 * row orders the whole party at once and joins at that same check.
 */
#include "battle/command_input.h"

#include <algorithm>

#include "battle/pace.h"
#include "battle/rules/orders.h"
#include "core/speeds.h"
#include "core/ui/widgets.h"

namespace tarnwick::battle {
namespace {

using ui::add_button;

constexpr int kBottomRowY = 36;
// Flee, all attack and repeat, 186 wide, fill the width with room for their words.
constexpr float kCommandRowPadding = 70;
/// The top right corner, a few pixels in from the edges; the plate is 160 wide, so that "Normal"
/// keeps clear of its rim.
constexpr engine::Vec2 kSpeedButton{634, 1230};
constexpr std::string_view kSelectSound = "se_btn2.mp3";

std::string_view prompt_id(Phase phase) {
  switch (phase) {
    case Phase::kChooseMember:
      return "choose_member";
    case Phase::kChooseEnemy:
      return "choose_enemy";
    case Phase::kChooseAlly:
      return "choose_ally";
    default:
      return "choose_action";
  }
}

}  // namespace

CommandInput::CommandInput(Node& parent, Game& game, Fight& fight, Screen& screen,
                           engine::Callback on_ready, engine::Callback on_flee)
    : Node(parent),
      common_(game),
      fight_(fight),
      screen_(screen),
      on_ready_(std::move(on_ready)),
      on_flee_(std::move(on_flee)),
      command_row_(add<engine::Menu>({360, kBottomRowY}, kCommandRowPadding)),
      action_buttons_(add()),
      target_buttons_(add()),
      back_(add_button(*this, {95, kBottomRowY}, "battle_modoru", [this] { PushReturn(); })),
      speed_(add_button(*this, kSpeedButton, "battle_speed", [this] { PushSpeed(); })),
      list_(add<ChoiceList>({}, fight, [this](int number) { SelectItem(number); })) {
  add_command_row();
  add_action_buttons();
  add_target_buttons();
  show_speed();
  // Stays hidden until open() shows it with its first phase.
  hide();
}

void CommandInput::add_command_row() {
  add_button(command_row_, "battle_run", [this] { flee(); });
  add_button(command_row_, "battle_eattack", [this] { PushMenu(order_all_to_attack); });
  add_button(command_row_, "battle_repeat", [this] { PushMenu(repeat_orders); });
}

void CommandInput::add_action_buttons() {
  add_button(action_buttons_, {360, 430}, "battle_com_at", [this] { PushComa1(); });
  add_button(action_buttons_, {360, 200}, "battle_com_magic", [this] { PushComa2(); });
  add_button(action_buttons_, {610, 305}, "battle_com_item", [this] { PushComa3(); });
  add_button(action_buttons_, {110, 310}, "battle_com_df", [this] { PushComa4(); });
}

void CommandInput::add_target_buttons() {
  // A trio stands 6, 5, 7, so counting down moves the triangle to the right.
  add_button(target_buttons_, {275, kBottomRowY}, "battle_mae", [this] { PushNext(1); });
  add_button(target_buttons_, {445, kBottomRowY}, "battle_next", [this] { PushNext(-1); });
  // OK takes the same path as a tap on the enemy's picture, with the enemy who is under the
  // triangle at that moment.
  add_button(target_buttons_, {625, kBottomRowY}, "battle_ok",
             [this] { PushEnemy(chosen_enemy_); });
}

void CommandInput::show_speed() {
  const std::string stem = is_fast(fight_.store) ? "battle_speed_push" : "battle_speed";
  speed_.set_pictures(stem + ".png", stem + "_pushed.png");
}

void CommandInput::PushSpeed() {
  set_fast_battles(fight_.store, !is_fast(fight_.store));
  fight_.store.flush();
  show_speed();
}

void CommandInput::open() {
  show();
  enter(Phase::kChooseMember);
}

void CommandInput::enter(Phase phase) {
  using enum Phase;
  phase_ = phase;
  if (phase == kChooseMember) chooser_ = 0;
  // aim() enters kChooseEnemy only with choices_ filled, which front() needs. In the other phases
  // the 0 hides the triangle, through point_at() below.
  chosen_enemy_ = phase == kChooseEnemy ? choices_.front() : 0;

  command_row_.set_visible(phase == kChooseMember);
  back_.set_visible(phase != kChooseMember);
  action_buttons_.set_visible(phase == kChooseAction);
  target_buttons_.set_visible(phase == kChooseEnemy);
  list_.close();
  if (phase == kChooseSpell) list_.open_spells(chooser_);
  if (phase == kChooseItem) list_.open_bag();

  screen_.prompt(fight_.text(prompt_id(phase)));
  screen_.refresh(fight_.fighters);
  screen_.party.set_visible(phase == kChooseMember || phase == kChooseEnemy ||
                            phase == kChooseAlly);
  screen_.party.Waku_Select(chooser_);
  screen_.party.point_at(phase == kChooseAlly ? choices_ : std::vector<Slot>{});
  screen_.enemies.point_at(chosen_enemy_);
}

void CommandInput::flee() {
  // A refusal changes only the prompt; the input stays open for another command.
  if (!fight_.may_flee()) return screen_.prompt(fight_.text("no_escape"));
  hide();
  on_flee_();
}

void CommandInput::PushMenu(void (*give_orders)(Fight&)) {
  common_.se_select(kSelectSound);
  give_orders(fight_);
  start_round_if_ready();
}

void CommandInput::PushPc(Slot member) {
  if (phase_ == Phase::kChooseMember) {
    common_.se_select(kSelectSound);
    // The tap is heard even when the member can't take an order.
    if (!fight_[member].standing() || fight_[member].helpless()) return;
    chooser_ = member;
    enter(Phase::kChooseAction);
  } else if (phase_ == Phase::kChooseAlly && std::ranges::count(choices_, member) > 0) {
    common_.se_select(kSelectSound);
    complete(member);
  }
}

void CommandInput::PushEnemy(Slot enemy) {
  if (phase_ != Phase::kChooseEnemy || !fight_[enemy].standing()) return;
  common_.se_select(kSelectSound);
  complete(enemy);
}

void CommandInput::PushComa1() {
  begin_order(Command::kAttack, "command1.mp3");
  aim();
}

void CommandInput::PushComa2() {
  const Fighter& member = fight_[chooser_];
  // Checked before begin_order(), so that a sealed member stays in the choice of action with the
  // order untouched.
  if (member.has(Status::kSeal)) return screen_.prompt(fight_.text("sealed", member.name));
  begin_order(Command::kMagic, "command2.mp3");
  enter(Phase::kChooseSpell);
}

void CommandInput::PushComa3() {
  begin_order(Command::kItem, "command3.mp3");
  enter(Phase::kChooseItem);
}

void CommandInput::PushComa4() {
  begin_order(Command::kDefend, "command4.mp3");
  complete(0);
}

void CommandInput::begin_order(Command command, std::string_view sound) {
  common_.se_select(sound);
  // Replaces the whole order, so that a spell or item chosen before going back does not linger in
  // the new one.
  order_ = {.command = command};
}

void CommandInput::SelectItem(int number) {
  common_.se_select(kSelectSound);
  if (number == 0) return;
  // Spells and items share one list, so the phase tells which kind of number this is.
  const bool spell = phase_ == Phase::kChooseSpell;
  const auto refusal =
      spell ? spell_refusal(fight_, chooser_, number) : item_refusal(fight_, number);
  if (refusal) return screen_.prompt(*refusal);
  (spell ? order_.spell : order_.item) = number;
  aim();
}

void CommandInput::aim() {
  choices_ = target_choices(fight_, chooser_, order_);
  // No choices means that the order needs no target, so it is given at once.
  if (choices_.empty()) return complete(0);
  enter(is_enemy(choices_.front()) ? Phase::kChooseEnemy : Phase::kChooseAlly);
}

void CommandInput::PushNext(int step) {
  do {
    // Adding kMaxEnemies keeps the remainder from going negative. With enemies in slots 5 to 7, a
    // step of -1 from 5 gives 5 + (0 - 1 + 3) % 3 = 7. The loop passes over the fallen and, if one
    // enemy stands alone, comes back to it.
    chosen_enemy_ = kFirstEnemy + (chosen_enemy_ - kFirstEnemy + step + kMaxEnemies) % kMaxEnemies;
  } while (!fight_[chosen_enemy_].standing());
  screen_.enemies.point_at(chosen_enemy_);
}

void CommandInput::PushReturn() {
  common_.se_select("se_return.mp3");
  const bool aiming = phase_ == Phase::kChooseEnemy || phase_ == Phase::kChooseAlly;
  // From a target, magic and items go back to their list; an attack has none, so it falls through
  // to the choice of action.
  if (aiming && order_.command == Command::kMagic) return enter(Phase::kChooseSpell);
  if (aiming && order_.command == Command::kItem) return enter(Phase::kChooseItem);
  enter(phase_ == Phase::kChooseAction ? Phase::kChooseMember : Phase::kChooseAction);
}

void CommandInput::complete(Slot target) {
  order_.target = target;
  // Must come before start_round_if_ready(), which enters kChooseMember and so sets chooser_ to 0.
  give_order(fight_, chooser_, order_);
  start_round_if_ready();
}

void CommandInput::start_round_if_ready() {
  // Entered even when the round is about to start, so that the screen is refreshed after the new
  // orders and no chooser stays set.
  enter(Phase::kChooseMember);
  if (!Koudou_End_Check(fight_)) return;
  hide();
  on_ready_();
}

}  // namespace tarnwick::battle
