/*
 * Draws the counter of a facility and carries its steps. A step calls begin_step, says its line
 * and registers callbacks through ask, offer_back, on_touch or on_time; buttons reach theirs
 * through answer, free touches through onTouchBegan and waits through timer_. Those callbacks
 * start the next step, until close hands control back to the town.
 */
#include "facilities/facility_layer.h"

#include <algorithm>

#include "core/game.h"
#include "core/keys.h"
#include "core/places.h"

namespace tarnwick {
namespace {

constexpr int kMiddle = engine::kScreenWidth / 2;
constexpr int kTitleY = 1125;
constexpr int kTextLeft = 50;
constexpr int kTextWidth = engine::kScreenWidth - 2 * kTextLeft;
constexpr int kLinePitch = 30;

}  // namespace

// The members are built in the order of their declaration, so controls_ must stay declared before
// question_ and back_, which are created inside it.
FacilityLayer::FacilityLayer(engine::Node& parent, Game& game, const Layout& layout)
    : Node(parent),
      game_(game),
      store_(game.store),
      text_y_(layout.text_y),
      background_(
          add<engine::Sprite>({kMiddle, layout.background_y, kBackground}, layout.background)),
      controls_(add({0, 0, kControls})),
      title_(add<engine::Sprite>({kMiddle, kTitleY, kTitle}, layout.title)),
      window_(add<engine::Sprite>({kMiddle, layout.window_y, kMessage}, "mes_window2.png")),
      message_(ui::add_label(
          *this, {0, 0, kMessage}, "",
          ui::one_line(layout.text_size != 0 ? layout.text_size : store_.get(key::msize),
                       kTextWidth),
          engine::anchor::kBottomLeft)),
      question_(add_control({})),
      back_(ui::add_button(controls_, {layout.back, /*z=*/1}, "btn_modoru",
                           [this] { answer(on_back_, back_sound_); })) {
  // Yes and no hang under question_, itself a child of controls_, so hiding that one node takes
  // both away.
  ui::add_button(question_, layout.yes, "btn_yes", [this] { answer(on_yes_, answer_sounds_.yes); });
  ui::add_button(question_, layout.no, "btn_no", [this] { answer(on_no_, answer_sounds_.no); });
  // The town under the visit hears each touch after it, so the one that closes a goodbye also ends
  // the conversation that opened the visit.
  listen({.began = [this](engine::Vec2) { onTouchBegan(); }});
}

engine::Button& FacilityLayer::add_command(engine::Vec2 position, std::string_view name,
                                           engine::Callback on_press) {
  auto& button = ui::add_button(controls_, position, name,
                                [this, on_press] { answer(on_press, sound::kButton); });
  button.hide();
  return button;
}

void FacilityLayer::begin_step() {
  // Background and title are not children of controls_ and stay through the whole visit. The yes,
  // no and back callbacks are kept too, but cannot be reached while their buttons are hidden.
  for (const auto& control : controls_.children()) control->hide();
  window_.hide();
  message_.hide();
  on_touch_ = nullptr;
  timer_.stop();
}

void FacilityLayer::Set_Mes_Pos(std::string_view text) {
  const auto line_breaks = static_cast<int>(std::ranges::count(text, '\n'));
  // The label is anchored at its bottom left, so it moves down one pitch for each line break to
  // keep the first line in place: from 420, two breaks put it at 360.
  message_.set_position({kTextLeft, text_y_ - line_breaks * kLinePitch});
  message_.set_text(text);
  message_.show();
  window_.show();
}

void FacilityLayer::ask(engine::Callback on_yes, engine::Callback on_no, AnswerSounds sounds) {
  // The sounds are kept as views, so the names passed in must outlive the question.
  answer_sounds_ = sounds;
  on_yes_ = std::move(on_yes);
  on_no_ = std::move(on_no);
  question_.show();
}

void FacilityLayer::offer_back(engine::Callback on_back, std::string_view sound) {
  on_back_ = std::move(on_back);
  back_sound_ = sound;
  back_.show();
}

// Takes a copy of `next`, because the step that it starts replaces the original.
void FacilityLayer::answer(engine::Callback next, std::string_view sound) const {
  if (!sound.empty()) play(sound);
  next();
}

void FacilityLayer::onTouchBegan() {
  // The callback is taken out before it runs, so that the next step can register a touch of its
  // own. Clearing it afterwards would wipe that one out.
  if (const engine::Callback next = std::exchange(on_touch_, nullptr)) next();
}

void FacilityLayer::say_goodbye(KeeperLine line) {
  begin_step();
  say(line);
  on_touch([this] { close(); });
}

void FacilityLayer::close() {
  store_.set(key::eventstop, 0);
  store_.set(key::animestop, 0);
  store_.flush();
  // This comes last because the town answers it by closing the overlay; the cleared flags are
  // already flushed by then.
  game_.map.call(&MapHooks::shop_end);
}

void FacilityLayer::play(std::string_view sound) const { common().se_select(sound); }

void FacilityLayer::play_jingle(std::string_view sound) const {
  common().bgm_select(kSilence);
  play(sound);
}

void FacilityLayer::resume_music(std::string marker) const {
  store_.set(key::bgmname, std::move(marker));
  common().bgm_start();
}

void FacilityLayer::settle() const {
  store_.flush();
  game_.hud.call(&HudHooks::Set_Gold);
  // Positions count from 1, so a party of three updates 1, 2 and 3.
  for (int position = 1; position <= store_.get(key::member); ++position) {
    game_.hud.call(&HudHooks::Set_HPMP, position);
  }
}

}  // namespace tarnwick
