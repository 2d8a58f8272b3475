/*
 * Runs the quest board from greeting to list to payment. PushList rebuilds the rows on each
 * return, so their badges follow the quest states in the store. Choosing a row sets selected_ and
 * decides whether the report button shows; that button leads to PushKetei, which pays and then
 * passes through the thanks and the fanfare back to the list.
 */
#include "facilities/quest_layer.h"

#include "core/items.h"

namespace tarnwick {
namespace {

constexpr engine::Vec2 kListCorner{0, 130};
constexpr engine::Size kListSize{engine::kScreenWidth, 380};
constexpr float kRowPitch = 158;
/// From the top of the list to the centre of its first row.
constexpr float kFirstRow = 86;

// From the centre of a row.
constexpr engine::Place kBadge{-280, 0};
constexpr engine::Place kTitleLine{55, 25};
constexpr engine::Place kRewardLine{55, -27};
constexpr engine::Place kOnlyLine{55, 0};
constexpr int kTextWidth = 530;
constexpr int kTitleSize = 30;
constexpr int kRewardSize = 25;
constexpr engine::Color kRewardColor{255, 140, 0};

constexpr std::string_view kRow = "quest_btn.png";
constexpr std::string_view kChosenRow = "quest_btn_pushed.png";

}  // namespace

// quests_ is filled once and is const, so the addresses that the rows and selected_ keep stay
// valid for the whole visit.
QuestLayer::QuestLayer(engine::Node& parent, Game& game, int town)
    : FacilityLayer(parent, game, {.title = "obi_quest.png", .text_y = 400}),
      quests_(QueSet(town)),
      list_(add_control<engine::ScrollView>(kListCorner, kListSize)),
      report_(add_command({600, 38}, "quest_houkoku", [this] { PushKetei(); })) {}

void QuestLayer::Quest_select() {
  begin_step();
  say(KeeperLine::kGuildGreeting);
  ask([this] { PushList(); }, [this] { say_goodbye(KeeperLine::kSeeYouLater); });
}

void QuestLayer::PushList() {
  begin_step();
  ScrollViewAdd1();
  offer_back([this] { Quest_select(); });
}

void QuestLayer::ScrollViewAdd1() {
  list_.content().remove_children();
  rows_.clear();
  // Five quests need 4 * 158 + 2 * 86 = 804; the rows then run from 718 down to 86, since y grows
  // upwards. The signed size makes an empty list 14 high instead of wrapping round.
  list_.set_inner_height(kRowPitch * static_cast<float>(std::ssize(quests_) - 1) + 2 * kFirstRow);
  float y = list_.inner_height() - kFirstRow;
  for (const Quest& quest : quests_) {
    add_row(quest, y);
    y -= kRowPitch;
  }
  list_.show();
}

void QuestLayer::add_row(const Quest& quest, float y) {
  // The button does not exist yet when its callback is made, so the callback keeps the index that
  // the push_back below will fill.
  auto& row = list_.content().add<engine::Button>(
      {kListSize.width / 2, y}, kRow, "",
      [this, &quest, index = rows_.size()] { SelectItem(quest, *rows_[index]); });
  rows_.push_back(&row);

  // Some quests have no English title; their reward stands alone in the middle.
  const std::string& name = quest_texts(quest.number).title.in(store());
  ui::add_label(row, kTitleLine, name,
                ui::one_line(kTitleSize, kTextWidth, engine::Align::kCentre));
  ui::add_label(row, name.empty() ? kOnlyLine : kRewardLine, reward_text("reward", quest),
                ui::one_line(kRewardSize, kTextWidth, engine::Align::kCentre, kRewardColor));
  const QuestState state = quest_state(store(), quest);
  if (state == QuestState::kAchieved) row.add<engine::Sprite>(kBadge, "quest_ready.png");
  if (state == QuestState::kPaid) row.add<engine::Sprite>(kBadge, "quest_end.png");
}

void QuestLayer::SelectItem(const Quest& quest, engine::Button& row) {
  play(sound::kButton);
  const QuestState state = quest_state(store(), quest);
  // A paid quest leaves the earlier selection and the report button as they were.
  if (state == QuestState::kPaid) return;
  selected_ = &quest;
  for (engine::Button* other : rows_) other->set_pictures(other == &row ? kChosenRow : kRow);
  report_.set_visible(state == QuestState::kAchieved);
}

void QuestLayer::PushKetei() {
  begin_step();
  // The report button shows only after SelectItem has set selected_, so the pointer is not null
  // here. A failed payment skips settle and leads back to the list.
  if (!pay_quest(store(), *selected_)) {
    say(KeeperLine::kSortYourBag);
    on_touch([this] { PushList(); });
    return;
  }
  settle();
  const bool is_handed_over =
      selected_->pay() != Quest::Pay::kAbility && selected_->item != kFairyStoneUpgrade;
  if (is_handed_over) play(sound::kChest);
  say(KeeperLine::kWonderfulJob);
  // The inner on_touch can register from within the outer one because onTouchBegan has already
  // emptied the slot.
  on_touch([this] {
    say(KeeperLine::kHereIsTheReward);
    on_touch([this] { announce_payment(); });
  });
}

void QuestLayer::announce_payment() {
  Set_Mes_Pos(reward_text("paid", *selected_));
  play(kFanfare);
  // No touch callback is set here, so touches do not cut the fanfare short.
  on_time(kFanfareSeconds, [this] { PushList(); });
}

std::string QuestLayer::reward_text(std::string_view prefix, const Quest& quest) const {
  const auto text = [&](std::string_view kind, const auto& reward) {
    return facility_text(store(), fmt::format("{}_{}", prefix, kind), reward);
  };
  if (quest.pay() == Quest::Pay::kMoney) return text("money", quest.money);
  // An ability is looked up by its item number as well; only money is named by its amount.
  return text(quest.pay() == Quest::Pay::kAbility ? "ability" : "item",
              find_item(quest.item).name.in(store()));
}

}  // namespace tarnwick
