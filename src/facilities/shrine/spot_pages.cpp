/*
 * Draws the album's pages of spots and the page of a single spot, each time by removing all
 * children and building them anew. That keeps the marks on visited spots current, since they are
 * read from the store at each drawing. A chosen spot or a wish to check in goes out through the
 * callback given at construction, and the album carries its page number from one drawing to the
 * next.
 */
#include "facilities/shrine/spot_pages.h"

#include "core/common.h"
#include "core/keys.h"
#include "core/sounds.h"
#include "core/ui/widgets.h"
#include "facilities/rules/jewels.h"
#include "facilities/texts.h"

namespace tarnwick {
namespace {

constexpr int kSpotsPerPage = 8;
// Pages count from 0. Taking one off first keeps a full last page from adding an empty one: 16
// spots would give 1, and 17 would give 2.
constexpr int kLastPage = (kSpotCount - 1) / kSpotsPerPage;
constexpr int kColumns = 2;
// The columns stand in from the arrows at the edges, so that neither touches a spot.
constexpr engine::Vec2 kFirstSpot{210, 850};
constexpr int kColumnPitch = 300;
constexpr int kRowPitch = 210;

}  // namespace

SpotAlbum::SpotAlbum(engine::Node& parent, Game& game, std::function<void(int)> on_choose)
    : Node(parent), game_(game), on_choose_(std::move(on_choose)) {}

void SpotAlbum::spot_image_change() {
  const Store& store = game_.store;
  remove_children();
  ui::add_label(*this, {360, 1012}, keeper_line(store, KeeperLine::kChooseSpot),
                {.size = store.get(key::msize), .outline = 3, .outline_color = ui::kInk});
  // Leaving out the arrow at either end is what keeps page_ in range, for PushNext does not check
  // it.
  if (page_ > 0) ui::add_button(*this, {30, 580}, "btn_mae", [this] { PushNext(-1); });
  if (page_ < kLastPage) ui::add_button(*this, {690, 550}, "btn_next", [this] { PushNext(1); });
  const int last = std::min((page_ + 1) * kSpotsPerPage, kSpotCount);
  // Spots count from 1 while pages count from 0, so page 1 holds spots 9 to 16. The last page
  // stops at kSpotCount.
  for (int spot = page_ * kSpotsPerPage + 1; spot <= last; ++spot) add_spot(spot);
  show();
}

void SpotAlbum::add_spot(int spot) {
  const int index = (spot - 1) % kSpotsPerPage;
  // Fills each row from the left and goes down, as y grows upwards. Spot 12 has index 3, so column
  // 1 and row 1, which puts it at 510, 640.
  const engine::Vec2 place =
      kFirstSpot + engine::Vec2(index % kColumns * kColumnPitch, -(index / kColumns) * kRowPitch);
  const auto choose = [this, spot] { SelectSpot(spot); };
  if (is_visited(game_.store, spot)) {
    add<engine::Button>(place, fmt::format("gps_pointe{}.png", spot), "", choose);
  } else {
    ui::add_button(*this, place, fmt::format("gps_point{}", spot), choose);
  }
}

void SpotAlbum::SelectSpot(int spot) {
  Common(game_).se_select(sound::kButton);
  on_choose_(spot);
}

void SpotAlbum::PushNext(int pages) {
  Common(game_).se_select(sound::kButton);
  page_ += pages;
  spot_image_change();
}

SpotPage::SpotPage(engine::Node& parent, Game& game, std::function<void(int)> on_check_in)
    : Node(parent), game_(game), on_check_in_(std::move(on_check_in)) {}

void SpotPage::open(int spot) {
  remove_children();
  add<engine::Sprite>({360, 630}, fmt::format("gps_setu{}.jpg", spot));
  add<engine::Sprite>({360, 1125}, fmt::format("gps_spot_title{}.png", spot));
  if (is_visited(game_.store, spot)) add<engine::Sprite>({360, 950}, "gps_sumi.png");
  ui::add_button(*this, {200, 140}, "gps_map", [this, spot] { PushMap(spot); });
  ui::add_button(*this, {520, 140}, "btn_gps", [this, spot] {
    Common(game_).se_select(sound::kButton);
    on_check_in_(spot);
  });
  show();
}

void SpotPage::PushMap(int spot) const {
  // Each spot's page address comes from the settings, so it can change without touching this code.
  game_.platform.device.appOpenURL(game_.platform.settings.spot(spot).page);
}

}  // namespace tarnwick
