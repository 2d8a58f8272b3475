// Plays a map's script on the stage: the cues of the pages, and the handlers that they call back.
#pragma once

#include <span>

#include "engine/timer.h"
#include "explore/script/script.h"

namespace tarnwick {

class ConversationRunner;
struct Game;
class Stage;

class CutScene {
 public:
  /// `place` gives the map, area and entry.
  CutScene(Game& game, Stage& stage, ConversationRunner& conversation, const Situation& place);

  /// Sets up an automatic event.
  void play_stage(int conversation) { play(script_.stage(conversation)); }
  void play_page(int conversation, int page) { play(script_.page(conversation, page)); }

 private:
  void play(std::span<const script::Cue> cues);
  /// Takes the screen from the player and runs `action`, then the handler's next step if asked.
  void Anime_Set(engine::Node& node, engine::Action action, script::Timing timing);
  void wait(script::Timing timing);
  void play_jingle(std::string_view file, std::string marker);
  /// The jingle of a rare gift, while its page is shown.
  void RareItemGet(script::Timing timing);
  /// A night's rest behind the curtain.
  void yado_set(script::Timing timing);
  /// A monster's roar.
  void mamono_houkou(script::Timing timing);
  /// The event tick: everyone steps on the spot.
  void town_eventmove1();

  void perform(const script::Walk& walk);
  void perform(const script::Fade& fade);
  void perform(const script::Wait& pause);
  void perform(const script::Fanfare& fanfare);
  void perform(const script::Night& night);
  void perform(const script::Roar& roar);

  void perform(const script::Create& create);
  void perform(const script::Face& face);
  void perform(const script::Place& place);
  void perform(const script::Order& order);
  void perform(const script::Show& show);
  void perform(const script::Opacity& opacity);
  void perform(const script::Picture& picture);
  void perform(const script::Cycle& cycle);
  void perform(const script::March& march);
  void perform(const script::Gather& gather);
  void perform(const script::Camera& camera);

  void perform(const script::UseHandler& use);
  void perform(const script::BeginEvent& event);
  void perform(const script::Window& window);
  void perform(const script::Resume& resume);
  void perform(const script::Release& release);
  void perform(const script::Choice& choice);
  void perform(const script::End& end);

  /// The commands that need no stage.
  template <typename Command>
  void perform(const Command& command);

  Game& game_;
  Stage& stage_;
  ConversationRunner& conversation_;
  Situation place_;
  const script::MapScript& script_;
  const script::CueSheet* handler_ = nullptr;
  int handler_step_ = 0;
  engine::Timer event_tick_;
};

}  // namespace tarnwick
