// How the rules tell the screen what happened: a turn is settled at once and comes out as a
// list of beats, which the scene then plays in order.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/fighter.h"

namespace tarnwick::battle {

/// A number that pops up over a fighter.
struct Figure {
  Slot slot = 0;
  int amount = 0;
  Affinity affinity_mark = Affinity::kNormal;
};

struct Beat {
  enum class Kind {
    // These lead on to the next beat by themselves.
    kOpening,      ///< Says what the actor is about to do.
    kCritical,     ///< The actor's cut-in for a critical hit.
    kCooperation,  ///< The leader's cut-in for a cooperation spell.
    kEffect,       ///< Plays `effect` on `reached`.
    // This one gives way to the next tap, however soon it comes.
    kPause,
    // These stay a moment, and then until a tap.
    kFigures,  ///< Shows `figures`.
    kNotice,   ///< A message to read.
    kBrace,    ///< The actor defends.
  };
  enum class Impact {
    kNone,
    kHit,     ///< Enemies who are hit blink; an enemy who strikes lunges.
    kDeadly,  ///< It lunges further.
    kFlurry,  ///< It stays forward, for another blow follows.
  };

  Kind kind = Kind::kNotice;
  Slot actor = 0;
  std::string message;  ///< All that the message window holds.
  std::string sound;
  Fighters fighters;  ///< As they are to be shown during this beat.

  int effect = 0;
  std::vector<Slot> reached;
  Impact impact = Impact::kNone;
  std::vector<Figure> figures;
};

}  // namespace tarnwick::battle
