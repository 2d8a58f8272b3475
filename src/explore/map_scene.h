// The one scene in which the party walks a map. Towns, dungeons and the field derive from it and
// add their pages and their few differences.
#pragma once

#include "core/hooks.h"
#include "engine/scene.h"
#include "engine/timer.h"
#include "explore/conversation_runner.h"
#include "explore/cut_scene.h"
#include "explore/hud.h"
#include "explore/stage.h"

namespace tarnwick {

class MapScene : public engine::Scene, public MapHooks, private ConversationRunner::Host {
 public:
  void move_push() override;
  void mes_posset() override;
  void menu_start_end(bool open) override;
  void map_start_end(bool open) override { hud_.set_area_map_open(open); }
  void gold_hidden(bool hidden) override { hud_.show_money_header(!hidden); }
  void pos_data_set() override;
  /// The return spell.
  void rapido() override;
  void gps_room() override;
  void quiz_room() override;
  [[nodiscard]] MapPoint leader_position() const override { return stage_.party().tile(); }
  [[nodiscard]] bool stepping() const override;
  /// The map, area and entry, and the story as it stands now.
  [[nodiscard]] Situation situation() const;

 protected:
  /// Builds the area that the store names; throws base::DataError when there is none.
  MapScene(Game& game, MapKind kind);

  // ---- What a kind of map adds ----

  [[nodiscard]] Leaf look_up(int conversation, int page) override = 0;
  /// After a step that met neither an event nor an exit. It may replace the scene, for a battle.
  virtual void after_step() {}
  [[nodiscard]] virtual bool blocks(MapPoint tile) const { return stage_.blocks(tile); }

  // ---- For their use ----

  struct Find {
    std::string message;
    bool taken = false;
  };

  [[nodiscard]] Game& game() const { return game_; }
  [[nodiscard]] Stage& stage() { return stage_; }
  [[nodiscard]] Hud& hud() { return hud_; }
  /// Hands over a chest's or hiding place's content, and marks it as taken if there was room.
  [[nodiscard]] Find open_treasure(int conversation);
  /// Heals the party at a spring or a crystal, and answers the message.
  [[nodiscard]] std::string heal_party();

 private:
  /// The first beat of the movement tick: the music, the entry lock's countdown and the events.
  void arrive();
  void entry_hud_show();
  void start_movement_tick();
  void moveupdate();
  /// No step, entry lock or event holds the party; a conversation may.
  [[nodiscard]] bool is_still() const;
  /// The party may walk: it is still and no conversation is open.
  [[nodiscard]] bool is_free() const;
  void setPlayerPosition(Direction way);
  void map_change_check();
  bool event_start_check();
  void take_exit(const MapExit& exit);
  void bikuri_check();
  void start_conversation(int conversation, int last_page);
  void store_room_return();

  void play_page(int conversation, int page) override;
  void conversation_ended() override;

  Game& game_;
  const MapTables& tables_;
  const Arrival arrival_;
  engine::Node& layer_;
  Stage stage_;
  ConversationRunner conversation_;
  CutScene cut_scene_;
  Hud hud_;
  Hook<MapHooks>::Link link_;
  engine::Timer movement_tick_{*this};
  /// What OK would open, or null.
  const TalkTarget* target_ = nullptr;
  /// For the first moment, in which an event may claim the screen, the player cannot move.
  bool entry_lock_ = true;
};

}  // namespace tarnwick
