/*
 * Runs a visit to the shrine as a chain of steps, in which handlers for touches, buttons and
 * timers lead from one to the next. The menu leads to the album, a spot's page and a position
 * check, which ends in a ceremony, a note of where the player is, or a notice that no position was
 * found. It also leads to the next reward for jewels and to the list of rewards. The layer keeps
 * only its nodes as members: the spot travels from step to step inside the callbacks, while jewels
 * and rewards received are kept in the store.
 */
#include "facilities/shrine/gps_layer.h"

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/places.h"
#include "facilities/rules/bundles.h"
#include "menu/pages/dialogs.h"

namespace tarnwick {
namespace {

constexpr const char* kMusicMarker = "gps";

// The first poll comes at once, so ten polls span nine waits of a second each.
constexpr int kPolls = 10;
constexpr engine::Seconds kPollSeconds = 1;

constexpr engine::Seconds kCurtainSeconds = 2;
constexpr engine::Seconds kCircleSeconds = 4;
constexpr engine::Seconds kCircleFrameSeconds = 0.1;
constexpr float kCircleScale = 2;

constexpr engine::Vec2 kRewardListCorner{0, 100};
constexpr float kRewardListHeight = 370;

}  // namespace

std::vector<engine::Frame> circle_frames() {
  constexpr int kFrames = 27;
  std::vector<engine::Frame> frames;
  // The pictures are numbered from 1, so the last number is included. At a tenth of a second each,
  // one pass takes 2.7 seconds.
  for (int number = 1; number <= kFrames; ++number) {
    frames.push_back({fmt::format("kaihuku{}.png", number)});
  }
  return frames;
}

GPSLayer::GPSLayer(engine::Node& parent, Game& game)
    : FacilityLayer(parent, game,
                    {.title = "obi_gps.png",
                     .background = "area7.png",
                     .background_y = 568,
                     .yes = {230, 180},
                     .no = {470, 180},
                     .back = {130, 40}}),
      list_ground_(add_control<engine::Sprite>({360, 190}, "battle_back.png")),
      footer_(add_control<engine::Sprite>({360, 45}, "gps_foot.png")),
      spots_button_(add_command({130, 180}, "gps_using", [this] { PushGPS1(); })),
      exchange_button_(add_command({350, 180}, "gps_exchange", [this] { PushExChange(); })),
      list_button_(add_command({580, 180}, "gps_itemlist", [this] { PushList(); })),
      album_(add_control<SpotAlbum>({}, game, [this](int spot) { show_spot(spot); })),
      spot_page_(add_control<SpotPage>({}, game, [this](int spot) { PushGPS2(spot); })),
      elsewhere_(add_control<engine::Sprite>(
          engine::kScreenCentre, is_english(store()) ? "gps_ng_eng.png" : "gps_ng.png")),
      coordinates_(ui::add_label(elsewhere_, {0, -212}, "",
                                 ui::one_line(22, 580, engine::Align::kRight, ui::kInk))),
      jewel_(add_control<engine::Sprite>({360, 760}, "gps_jewel.png")),
      reward_list_(add_control<ui::EntryList>(
          kRewardListCorner, kRewardListHeight, nullptr,
          [this](int index) { item_window_.open(shrine_rewards().at(index).item); })),
      item_window_(add_control<ui::ItemWindow>(engine::kScreenCentre, store())),
      curtain_(add<engine::Sprite>({engine::kScreenCentre, kCurtain}, "area1.jpg")) {
  background().add<engine::Sprite>({}, "gps_stars.png");
  // Hidden on arrival; PushGPS1 shows it when the player goes to the spots.
  background().hide();
  // The curtain is there from the start, merely clear. A check-in changes its opacity and nothing
  // else about it.
  curtain_.set_opacity(0);
}

void GPSLayer::begin_page() {
  begin_step();
  title().show();
  footer_.show();
}

void GPSLayer::GPS_select() {
  begin_page();
  // Read afresh each time the menu opens, so a jewel won since then is counted.
  say("jewels_collected", store().get(key::gps_point));
  for (engine::Node* button : {&spots_button_, &exchange_button_, &list_button_}) button->show();
  offer_back([this] { say_goodbye(KeeperLine::kComeAgain); }, sound::kButton);
}

// ---- The spots ----

void GPSLayer::PushGPS1() {
  background().show();
  // Only the way in from the menu starts at the first page. Coming back from a spot goes through
  // show_album and finds the page that was left.
  album_.rewind();
  show_album();
}

void GPSLayer::show_album() {
  begin_page();
  // Draws the page again, so that a spot visited in the meantime appears as visited.
  album_.spot_image_change();
  offer_back([this] { GPS_select(); });
}

void GPSLayer::show_spot(int spot) {
  begin_page();
  // The spot's page brings a title picture of its own.
  title().hide();
  spot_page_.open(spot);
  offer_back([this] { show_album(); });
}

// ---- Checking in ----

void GPSLayer::PushGPS2(int spot) {
  begin_step();
  say(KeeperLine::kMayILocate);
  ask([this, spot] { locate(spot); }, [this, spot] { show_spot(spot); },
      {.yes = sound::kButton, .no = sound::kButton});
}

void GPSLayer::locate(int spot) {
  begin_step();
  say("locating");
  // A touch gives up the wait. It has to be set before the first poll, which may find a position
  // at once and move on to a step with its own touch handler; set afterwards, this one would
  // replace it.
  on_touch([this, spot] { report_no_position(spot); });
  Android_GPS_Get_Check(spot, kPolls);
}

// Polls once, then either ends the search or arranges the next poll a second later. A position
// that is_fix rejects counts as none.
void GPSLayer::Android_GPS_Get_Check(int spot, int polls_left) {
  const std::optional<Coordinates> position = game().platform.device.GPSCheck();
  if (position && is_fix(*position)) return GPS_Get_End(spot, *position);
  // The poll just made is included in polls_left, so 1 means that it was the last. A count that
  // started at 0 would never meet this test.
  if (polls_left == 1) return report_no_position(spot);
  on_time(kPollSeconds, [=, this] { Android_GPS_Get_Check(spot, polls_left - 1); });
}

void GPSLayer::report_no_position(int spot) {
  // Back to the spot's page first, with the notice over it, so that the player can try again from
  // there.
  show_spot(spot);
  add<menu::PassingNotice>({360, 800, kPopUp}, facility_text(store(), "no_position"));
}

void GPSLayer::GPS_Get_End(int spot, Coordinates position) {
  begin_step();
  if (common().gps_check(spot, position.latitude, position.longitude)) {
    common().bgm_select(kSilence);
    // The ceremony waits until the curtain has fully appeared, two seconds on.
    curtain_.run(engine::fade_in(kCurtainSeconds).then([this, spot] { event_set(spot); }));
    return;
  }
  // Four numbers in a fixed order, which the text has to follow: the position just measured, then
  // the stored gpsla and gpslo.
  coordinates_.set_text(facility_text(store(), "elsewhere", position.latitude, position.longitude,
                                      store().get(key::gpsla), store().get(key::gpslo)));
  elsewhere_.show();
  on_touch([this, spot] { show_spot(spot); });
}

void GPSLayer::event_set(int spot) {
  play("se_mjin.mp3");
  // A child of the curtain, so that the two fade out as one.
  auto& circle = curtain_.add();
  circle.set_scale(kCircleScale);
  circle.add<engine::Sprite>().play(circle_frames(), kCircleFrameSeconds);
  circle.add<engine::Sprite>({}, common().GetPlayerSprite(1, frame::kDown));
  // Four seconds of the circle and two of fading follow the two of the curtain's fade-in, so
  // end_ceremony comes eight seconds after a successful check.
  curtain_.run(engine::delay(kCircleSeconds)
                   .then(engine::fade_out(kCurtainSeconds))
                   .then([this, spot, &circle] {
                     // The curtain is used again at the next check-in, so the circle must go or
                     // another would be laid over it. The reference stays good until here because
                     // the circle remains the curtain's child.
                     circle.remove();
                     end_ceremony(spot);
                   }));
}

void GPSLayer::end_ceremony(int spot) {
  const auto return_to_spot = [this, spot] {
    resume_music(kMusicMarker);
    show_spot(spot);
  };
  // When visit_spot returns false there is no jewel and no fanfare: the music resumes and the page
  // returns at once.
  if (!visit_spot(store(), spot)) return return_to_spot();
  // Written out before the fanfare, so that the jewel does not depend on the player staying to the
  // end of it. The header is told only after the store has changed, since it reads its count from
  // there.
  store().flush();
  game().hud.call(&HudHooks::Set_GPS_Point);
  play(kFanfare);
  jewel_.show();
  say(KeeperLine::kJewelReceived);
  on_time(kFanfareSeconds, return_to_spot);
}

// ---- Rewards ----

void GPSLayer::PushExChange() {
  begin_page();
  say("jewels_counted", store().get(key::gps_point));
  on_touch([this] { answer_exchange(); });
  offer_back([] {}, {});  // It stays in view, but the shrine is heard out first.
}

void GPSLayer::answer_exchange() {
  const ShrineReward* reward = item_get_check(store());
  // With no reward left to offer, the touch simply leads back to the menu.
  if (!reward) return GPS_select();

  const std::string& name = find_item(reward->item).name.in(store());
  // The bag matters only once the reward is earned, so a player short of jewels hears how many are
  // needed even when the bag is full.
  if (!is_earned(store(), *reward)) {
    say("next_reward", reward->jewels, name);
  } else if (item_max_check(store())) {
    say(KeeperLine::kSortYourBag);
  } else {
    say("reward_offer", name);
    // Returns past the handlers below, so the next touch hands the reward over instead of opening
    // the menu. The reward is held by pointer until then and must outlive this call.
    return on_touch([this, reward] { hand_over(*reward); });
  }
  on_touch([this] { GPS_select(); });
  offer_back([this] { GPS_select(); }, {});
}

void GPSLayer::hand_over(const ShrineReward& reward) {
  // Marked first, so that the flush which writes the item writes the mark with it.
  store().set(key::gps_item_get(reward.number), true);
  // A reward with a nonzero holds is a bundle and goes in by its number of pieces. Any other goes
  // through takarabako, whose result is the message shown.
  if (reward.holds != 0) {
    add_bundle(store(), reward.holds, reward.pieces);
    say("bundle_received");
  } else {
    store().set(key::nose, true);
    Set_Mes_Pos(common().takarabako(reward.item));
    store().set(key::takara_check, false);  // No chest has been emptied.
  }
  store().flush();
  play_jingle(kFanfare);
  // The back button cuts the fanfare short. Both ways end in reward_end, which brings the music
  // back before the menu opens.
  on_time(kFanfareSeconds, [this] { reward_end(); });
  offer_back([this] { reward_end(); }, {});
}

void GPSLayer::reward_end() {
  resume_music(kMusicMarker);
  GPS_select();
}

void GPSLayer::PushList() {
  begin_page();
  ScrollViewAdd1();
  offer_back([this] { GPS_select(); });
}

void GPSLayer::ScrollViewAdd1() {
  std::vector<ui::Entry> entries;
  // Entries keep the order of shrine_rewards(), because the item window looks a reward up there by
  // its position in the list.
  for (const ShrineReward& reward : shrine_rewards()) {
    entries.push_back(ui::item_entry(store(), reward.item));
    entries.back().price = facility_text(store(), "jewels_required", reward.jewels);
  }
  reward_list_.fill(entries);
  list_ground_.show();
  reward_list_.show();
}

}  // namespace tarnwick
