/*
 * Gives every dialogue step to one proofreader and checks voice order whenever the conversation
 * changes from the step before. The check of variety comes last, once all steps are read.
 */
#include "bake/checks/dialogue.h"

#include "bake/dialogue/proofreader.h"

namespace bake {

using namespace tarnwick;

void check_dialogue(const Folders& folders, Report& report) {
  Proofreader proofreader(folders.assets / "typeface.ttf", report);
  const Conversation* previous = nullptr;
  for_each_step([&](Script script, int map, const Conversation& conversation, const Step& step) {
    proofreader.read(script, map, step);
    if (&conversation != previous) check_voice_order(conversation, report);
    previous = &conversation;
  });
  proofreader.check_variety();
}

}  // namespace bake
