/*
 * Spells figures as scripts write them and puts frame numbers into picture patterns.
 */
#include "explore/script/command.h"

#include "base/text.h"

namespace tarnwick::script {

std::string Figure::name() const {
  switch (kind) {
    case Kind::kMember:
      // Position 1 is spelled only "leader", so "member1" matches no figure when the parser
      // compares names.
      return number == 1 ? "leader" : "member" + std::to_string(number);
    case Kind::kActor:
      return "actor" + std::to_string(number);
    case Kind::kPerson:
      return "person" + std::to_string(number);
    case Kind::kChest:
      return "chest" + std::to_string(number);
    case Kind::kCurtain:
      break;
  }
  return "curtain";
}

std::string cycle_picture(std::string_view pattern, int frame) {
  return base::replace_all(pattern, "{}", std::to_string(frame));
}

}  // namespace tarnwick::script
