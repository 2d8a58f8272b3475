// How a conversation goes on after a page that handed the screen to something else.
#include "explore/conversation_runner.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/keys.h"
#include "drive/player.h"
#include "engine/scene.h"

namespace tarnwick {
namespace {

constexpr int kHarborSquare = 150;

/// Each page says its number, except one that takes the screen away as a facility does.
class Pages : public ConversationRunner::Host {
 public:
  Pages(Store& store, int away) : store_(store), away_(away) {}

  Leaf look_up(int /*conversation*/, int page) override {
    if (page != away_) return Leaf::of_text(fmt::format("page {}", page));
    store_.set(key::animestop, 1);
    return {};
  }
  void play_page(int /*conversation*/, int /*page*/) override {}
  void conversation_ended() override { ++endings; }

  int endings = 0;

 private:
  Store& store_;
  int away_;
};

TEST(ConversationRunner, APageThatGaveTheScreenAwayIsDoneWhenTheScreenComesBack) {
  constexpr engine::Seconds kTyped = 2;
  struct Case {
    int away;
    int last_page;
    /// The page that shows once the screen is back; empty when the conversation has ended.
    std::string_view then;
  };
  for (const Case& talk : {Case{2, 3, "page 3"}, Case{2, 2, ""}, Case{1, 1, ""}}) {
    const std::string which = fmt::format("page {} of {}", talk.away, talk.last_page);
    drive::Player player;
    player.new_game();
    player.enter(MapKind::kTown, kHarborSquare);
    Pages pages(player.store, talk.away);
    ConversationRunner runner(player.scene().add(), player.game(), pages);
    runner.open(1, talk.last_page);
    for (int page = 1; page < talk.away; ++page) {
      player.wait(kTyped);
      runner.onTouchBegan();
    }
    ASSERT_TRUE(runner.is_open()) << which;
    ASSERT_FALSE(player.sees_text("page ")) << which;

    // As a facility does when it closes.
    player.store.set(key::animestop, 0);
    runner.given_back();
    player.wait(kTyped);
    const bool goes_on = !talk.then.empty();
    EXPECT_EQ(runner.is_open(), goes_on) << which;
    EXPECT_EQ(pages.endings, goes_on ? 0 : 1) << which;
    EXPECT_EQ(player.sees_text("page "), goes_on) << which;
    if (goes_on) {
      EXPECT_TRUE(player.sees_text(talk.then)) << which;
    }
  }
}

}  // namespace
}  // namespace tarnwick
