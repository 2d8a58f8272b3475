/*
 * Keeps message boxes in a scene of their own, apart from the game's. Each box is one shade layer
 * that holds frame, paper and labels, so the scene's children are the open boxes, the newest last.
 * `show` adds one, and `dismiss` removes the last.
 */
#include "app/desktop/alerts.h"

#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace tarnwick {
namespace {

using engine::Color;
using engine::ColorLayer;
using engine::Label;

constexpr Color kShade{20, 16, 28, 170};
constexpr Color kPaper{252, 243, 220};
constexpr Color kInk{58, 42, 42};
constexpr float kWidth = 620;
constexpr float kBorder = 4;
constexpr float kMargin = 32;

engine::TextStyle style(int size, engine::Align align) {
  return {.size = size, .color = kInk, .box = {kWidth - 2 * kMargin, 0}, .align = align};
}

}  // namespace

Alerts::Alerts(engine::Assets& assets) : director_(assets) {
  director_.replace_scene(std::make_unique<engine::Scene>(director_));
}

void Alerts::show(std::string_view title, std::string_view message) {
  auto& shade = director_.scene()->add<ColorLayer>({}, kShade);
  auto& frame = shade.add<ColorLayer>(engine::kScreenCentre, kInk);
  auto& paper = frame.add<ColorLayer>({}, kPaper);
  const auto labels = {&paper.add<Label>({}, title, style(32, engine::Align::kCentre)),
                       &paper.add<Label>({}, message, style(26, engine::Align::kLeft)),
                       &paper.add<Label>({}, "OK", style(32, engine::Align::kCentre))};
  float height = kMargin;
  for (const Label* label : labels) height += label->size().height + kMargin;
  // Here y counts up from the paper's middle. With labels 40, 60 and 40 high, the height is 268
  // and the first top 102, so they are placed at 82, 0 and -82, with 32 left above and below.
  float top = height / 2 - kMargin;
  for (Label* label : labels) {
    label->set_position({0, top - label->size().height / 2});
    top -= label->size().height + kMargin;
  }
  paper.set_size({kWidth, height});
  frame.set_size({kWidth + 2 * kBorder, height + 2 * kBorder});
  paper.set_anchor(engine::anchor::kCentre);
  frame.set_anchor(engine::anchor::kCentre);
}

bool Alerts::open() const { return !director_.scene()->children().empty(); }

void Alerts::dismiss() {
  // Without a box there is no last child to take.
  if (!open()) return;
  director_.scene()->children().back()->remove();
  // This director is private and gets no other tick.
  director_.tick();
}

}  // namespace tarnwick
