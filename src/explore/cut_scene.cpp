/*
 * Carries out the commands of a script's cues as calls on the stage, the conversation or the
 * store. Each command type picks an overload of perform. Timed commands end in Anime_Set, which
 * holds the conversation and, if the timing asks for it, plays the current handler's next step
 * when the action is over. That call-back enters play again, so a handler can run step after step
 * by itself. The hold lasts until a command such as Resume, Release or End lifts it.
 */
#include "explore/cut_scene.h"

#include "core/common.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/places.h"
#include "core/sounds.h"
#include "engine/scene.h"
#include "explore/conversation_runner.h"
#include "explore/script/game_effects.h"
#include "explore/stage.h"

namespace tarnwick {

using namespace script;

CutScene::CutScene(Game& game, Stage& stage, ConversationRunner& conversation,
                   const Situation& place)
    : game_(game),
      stage_(stage),
      conversation_(conversation),
      place_(place),
      script_(map_script(place.map)),
      event_tick_(stage.screen()) {}

template <typename Command>
void CutScene::perform(const Command& command) {
  // A command type without an overload of its own lands here, as a non-template overload wins over
  // the template. A new command that needs the stage therefore has to be declared in the class, or
  // it goes to take_effect instead.
  take_effect(game_, command);
}

void CutScene::play(std::span<const Cue> cues) {
  for (const Cue& cue : cues) {
    // Read again for each cue, so that a condition sees a story number that an earlier cue has
    // changed.
    place_.story = game_.store.get(key::story_flg);
    if (!cue.when.holds(place_)) continue;
    for (const Command& command : cue.commands) {
      // Once the scene is leaving, the remaining commands are dropped, and the later cues with
      // them.
      if (stage_.screen().scene().leaving()) return;
      std::visit([this](const auto& each) { perform(each); }, command);
    }
  }
}

void CutScene::Anime_Set(engine::Node& node, engine::Action action, Timing timing) {
  conversation_.hold();
  // The step number goes up before the step's cues play, so a UseHandler among them can set it
  // without its being raised afterwards. If two actions call back while the step is 2, the first
  // to finish plays step 2 and the other step 3.
  if (timing.calls_back && handler_) {
    // The handler is the one in use now, but the step is counted when the call-back comes.
    action =
        std::move(action).then([this, handler = handler_] { play(handler->at(handler_step_++)); });
  }
  node.run(std::move(action));
}

void CutScene::wait(Timing timing) {
  Anime_Set(stage_.screen(), engine::delay(timing.seconds), timing);
}

void CutScene::play_jingle(std::string_view file, std::string marker) {
  const Common common(game_);
  common.bgm_select(kSilence);
  common.se_select(file);
  // The marker is no music's name, so whatever is asked for next starts afresh.
  game_.store.set(key::bgmname, std::move(marker));
}

void CutScene::RareItemGet(Timing timing) {
  play_jingle(sound::kFanfare, "rare");
  wait(timing);
  // This has to follow the wait, whose hold hides the window; the other way round the page would
  // be out of sight during the fanfare.
  conversation_.show_while_held();
}

void CutScene::yado_set(Timing timing) {
  play_jingle(sound::kNight, "yado");
  // The rest is carried out before the curtain starts to close, not once it has closed. Only the
  // fade is timed and can call the handler back.
  perform(Rest{});
  perform(Fade{kCurtain, true, timing});
}

void CutScene::mamono_houkou(Timing timing) {
  // The wait only starts an action and returns at once, so the roar comes at the beginning of the
  // pause.
  wait(timing);
  Common(game_).se_select(sound::kRoar);
}

void CutScene::town_eventmove1() {
  // After the conversation the scene's own tick has the party again.
  if (conversation_.is_open()) stage_.party().CommonPcMove();
  stage_.march_actors();
}

// ---- Timed commands ----

void CutScene::perform(const Walk& walk) {
  Anime_Set(stage_.figure(walk.who), engine::move_to(walk.timing.seconds, to_vec(walk.to)),
            walk.timing);
}

void CutScene::perform(const Fade& fade) {
  Anime_Set(stage_.figure(fade.who), engine::fade_to(fade.timing.seconds, fade.in ? 1 : 0),
            fade.timing);
}

void CutScene::perform(const Wait& pause) { wait(pause.timing); }

void CutScene::perform(const Fanfare& fanfare) { RareItemGet(fanfare.timing); }

void CutScene::perform(const Night& night) { yado_set(night.timing); }

void CutScene::perform(const Roar& roar) { mamono_houkou(roar.timing); }

// ---- Figures ----

void CutScene::perform(const Create& create) { stage_.HumCreate2(create); }

void CutScene::perform(const Face& face) {
  // Members of the party are turned by the party itself; the stage turns the other figures.
  if (face.who.kind == Figure::Kind::kMember) {
    stage_.party().muki_pc_change(face.who.number, face.way);
  } else {
    stage_.muki_npc_change(face.who, face.way);
  }
}

void CutScene::perform(const Place& place) {
  stage_.figure(place.who).set_position(to_vec(place.at));
}

void CutScene::perform(const Order& order) { stage_.figure(order.who).set_z(order.z); }

void CutScene::perform(const Show& show) { stage_.figure(show.who).set_visible(show.visible); }

void CutScene::perform(const Opacity& opacity) {
  constexpr float kOpaque = 255;
  // Scripts count opacity from 0 to 255 and the node takes a fraction: 128 becomes about 0.5.
  stage_.figure(opacity.who).set_opacity(static_cast<float>(opacity.opacity) / kOpaque);
}

void CutScene::perform(const Picture& picture) {
  stage_.figure(picture.who).set_picture(picture.file);
}

void CutScene::perform(const Cycle& cycle) { stage_.mjin_start(cycle); }

void CutScene::perform(const March& /*march*/) {
  // The interval is read when the tick is set, so a later change of npcmove counts only from the
  // next March or UseHandler.
  event_tick_.every(game_.store.get(key::npcmove), [this] { town_eventmove1(); });
}

void CutScene::perform(const Gather& /*gather*/) {
  stage_.party().gather(game_.store.get(key::amove));
}

void CutScene::perform(const Camera& camera) {
  stage_.look_at(to_vec(camera.centre), camera.seconds);
}

// ---- The conversation ----

void CutScene::perform(const UseHandler& use) {
  // The handler stays in use until another UseHandler replaces it, and choosing one also starts
  // the event tick.
  handler_ = &script_.handlers.at(use.name);
  handler_step_ = use.step;
  perform(March{});
}

void CutScene::perform(const BeginEvent& event) {
  // Keeps the party from walking until kaiwa_end sets it back to 0.
  game_.store.set(key::eventstop, 1);
  conversation_.set_last_page(event.last_page);
}

void CutScene::perform(const Window& window) { conversation_.show_window(window.visible); }

void CutScene::perform(const Resume& resume) {
  conversation_.kaiwa_restart();
  // Restarting makes the window visible, so hiding it has to come second.
  conversation_.show_window(!resume.hidden);
}

void CutScene::perform(const Release& /*release*/) { conversation_.ItemGetEnd2(); }

void CutScene::perform(const Choice& choice) { conversation_.ask(choice.yes_page, choice.no_page); }

// Ends the conversation in the middle of play: commands after this one still run, but the page
// being turned is no longer presented.
void CutScene::perform(const End& /*end*/) { conversation_.kaiwa_end(); }

}  // namespace tarnwick
