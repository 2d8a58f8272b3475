#include "bake/checks/dialogue.h"

#include "bake/dialogue/proofreader.h"

namespace bake {

using namespace tarnwick;

void check_dialogue(const Folders& folders, Report& report) {
  Proofreader proofreader(folders.assets / "typeface.ttf", report);
  for_each_step([&](Script script, int, const Conversation&, const Step& step) {
    proofreader.read(script, step);
  });
  proofreader.check_variety();
}

}  // namespace bake
