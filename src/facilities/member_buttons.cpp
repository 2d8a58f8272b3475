/*
 * Rebuilds the row of faces from the party at each offer. A member who fails the test gets a
 * greyed picture or a faded button, as unfit_ says, but the same callback as the others, so the
 * caller must test the choice again.
 */
#include "facilities/member_buttons.h"

#include <fmt/core.h>

#include "core/party.h"
#include "core/texts.h"
#include "core/ui/widgets.h"

namespace tarnwick {
namespace {

constexpr int kFirstX = 110;
constexpr int kPitch = 165;
constexpr engine::Place kName{0, -92};
constexpr int kNameSize = 22;

}  // namespace

void MemberButtons::offer(const std::function<bool(Character)>& qualifies,
                          const std::function<void(Character)>& on_choose) {
  remove_children();
  // The faces stand at 110, 275, 440 and so on.
  int x = kFirstX;
  for (const Character who : party(store_)) {
    const bool greyed = !qualifies(who) && unfit_ == Unfit::kGreyed;
    const auto picture = [&](std::string_view state) {
      return fmt::format("sc_btn{}{}.png", greyed ? "_ng" : state, number_of(who));
    };
    auto& button = add<engine::Button>({x, 0}, picture(""), picture("_pu"),
                                       [on_choose, who] { on_choose(who); });
    if (!qualifies(who) && !greyed) button.set_opacity(ui::kOutOfUse);
    ui::add_label(button, kName, character_name(who).in(store_), {.size = kNameSize});
    x += kPitch;
  }
  show();
}

}  // namespace tarnwick
