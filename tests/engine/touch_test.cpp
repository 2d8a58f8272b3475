/*
 * Feeds touches to the director and checks which nodes answer, through `log` or through the state
 * of the control itself. A touch is offered to listeners from front to back when it begins, and
 * one that swallows it ends the round. Buttons, scroll views and text boxes are tested on top of
 * that rule.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/text_box.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kHere{200, 200};
constexpr Vec2 kElsewhere{600, 900};

class Touch : public Stage {
 protected:
  Node& add_layer(const std::string& name, int z, bool swallows) {
    Node& layer = scene().add({0, 0, z});
    layer.listen({.began = [this, name](Vec2) { log.push_back(name); }, .swallows = swallows});
    return layer;
  }
  Button& add_button(Node& parent, Vec2 position = kHere) {
    return parent.add<Button>(position, "red.png", "green.png", note("button"));
  }
};

// Of the two layers at depth 0 the one added later comes first, and the swallower then keeps the
// touch from the layer at -1. The sprite at depth 5 lies in front of them all but has no listener,
// so it stops nothing.
TEST_F(Touch, GoesFrontToBackUntilSwallowedAndReachesHiddenListeners) {
  add_layer("behind the swallower", -1, false);
  add_layer("high", 1, false).hide();
  add_layer("swallower", 0, true);
  add_layer("later", 0, false);
  scene().add<Sprite>({kHere, 5}, "red.png");
  tap(kHere);
  EXPECT_THAT(log, ElementsAre("high", "later", "swallower"));
}

TEST_F(Touch, AButtonSwallowsAndFiresOnlyOnReleaseInside) {
  // The layer would log its own name if the touch got past the button, so the empty log below also
  // shows that the button swallowed it.
  const Button& button = add_button(add_layer("layer", 0, true));
  director.touch_began(kHere);
  EXPECT_EQ(button.picture(), "green.png");
  director.touch_moved(kElsewhere);
  director.touch_ended(kElsewhere);
  EXPECT_EQ(button.picture(), "red.png");
  EXPECT_THAT(log, IsEmpty());
  tap(kHere);
  EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(Touch, AButtonMustBeShownWhenTheTouchBeginsAndWhenItEnds) {
  Node& menu = scene().add();
  add_button(menu);
  menu.hide();
  // Shows the menu during the touch itself, which is too late: the button was hidden when that
  // touch began.
  scene().add().listen({.began = [&](Vec2) { menu.show(); }});
  tap(kHere);
  director.touch_began(kHere);
  menu.hide();
  director.touch_ended(kHere);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touch, AButtonMayRemoveItselfOrBeRemovedUnderTheFinger) {
  Node& list = scene().add();
  list.add<Button>(kHere, "red.png", "", [&] { list.remove_children(); });
  tap(kHere);
  Button& second = add_button(list);
  director.touch_began(kHere);
  second.remove();
  director.tick();
  director.touch_ended(kHere);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touch, AScrollViewOpensAtTheTopClipsAndTurnsADragIntoScrolling) {
  auto& view = scene().add<ScrollView>({0, 100}, Size(720, 200));
  view.set_inner_height(10);
  EXPECT_EQ(view.inner_height(), 200);
  view.set_inner_height(1000);
  // Heights count upwards. The view spans 100 to 300 on the screen and opens on the content from
  // 800 to 1000, so this button appears at 200, right at `kHere`, and the one at 750 appears at
  // 50, clipped away.
  add_button(view.content(), {200, 900});
  const Button& below = add_button(view.content(), {200, 750});

  tap(below.screen_box().centre());
  director.touch_began(kHere);
  director.touch_moved(kHere + Vec2(0, 20));
  director.touch_ended(kHere + Vec2(0, 20));
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(view.scroll(), 20);
  tap(kHere + Vec2(0, 20));
  EXPECT_THAT(log, ElementsAre("button"));
}

TEST_F(Touch, ATextBoxTakesWholeCharactersUpToItsLimit) {
  auto& box = scene().add<TextBox>(kHere, TextBox::Options{{400, 60}, "red.png", {}, "", 3});
  EXPECT_EQ(edited_text_box(scene()), nullptr);
  tap(kHere);
  ASSERT_EQ(edited_text_box(scene()), &box);
  // The limit of 3 counts characters, not bytes: "1あい" is kept, and erasing the last one takes all
  // the bytes of "い".
  box.type("1あい45");
  box.erase_last();
  EXPECT_EQ(box.text(), "1あ");
  tap(kElsewhere);
  EXPECT_FALSE(box.editing());
}

}  // namespace
}  // namespace engine
