// A running scene with a few small assets of its own, for the engine's tests.
#pragma once

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/draw/sdl_handles.h"
#include "engine/scene.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

// Each member builds on those declared before it: `assets` reads from `folder` and asks
// `language`, and `director` works with `assets`. Destruction runs the other way, so `log` is
// still there while the director goes with any call-backs that it holds.
class Stage : public testing::Test {
 protected:
  Stage() {
    create_symlink(base::program_folder() / "assets/typeface.ttf", folder.path() / "typeface.ttf");
    write_picture("pictures/red.png", 100, 50, {kRed});
    write_picture("pictures/green.png", 40, 40, {kGreen});
    director.replace_scene(std::make_unique<Scene>(director));
  }

  /// Upright stripes of equal width.
  void write_picture(const std::string& name, int width, int height,
                     const std::vector<Color>& stripes) {
    const Surface picture = make_surface(width, height);
    // Whole-number division sets the width: 100 pixels in 3 stripes make 33 each, and the last
    // column stays unpainted.
    SDL_Rect stripe{0, 0, width / static_cast<int>(stripes.size()), height};
    for (const Color color : stripes) {
      SDL_FillRect(picture.get(), &stripe,
                   SDL_MapRGBA(picture->format, color.red, color.green, color.blue, color.alpha));
      stripe.x += stripe.w;
    }
    create_directories((folder.path() / name).parent_path());
    ASSERT_EQ(IMG_SavePNG(picture.get(), (folder.path() / name).c_str()), 0);
  }

  Scene& scene() { return *director.scene(); }

  void wait(Seconds time) {
    // The end is fixed once but reached in whole ticks, so the clock may stop a part of a tick
    // beyond it.
    const Microseconds end = director.now() + to_microseconds(time);
    while (director.now() < end) director.tick();
  }

  void tap(Vec2 point) {
    director.touch_began(point);
    director.touch_ended(point);
  }

  /// A call-back that writes its name into `log`.
  Callback note(std::string name) {
    // The name is copied because the call-back runs after this method has returned; the stage
    // itself must outlive it.
    return [this, name] { log.push_back(name); };
  }

  std::vector<std::string> log;
  std::string language = "ja";
  base::TemporaryFolder folder;
  Assets assets{folder.path(), [this] { return std::string_view(language); }};
  Director director{assets};
};

}  // namespace engine
