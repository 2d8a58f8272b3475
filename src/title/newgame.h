// The title scene: splash, language, voice download, and the way into a new or a saved game.
#pragma once

#include <vector>

#include "core/game.h"
#include "engine/scene.h"

namespace tarnwick {

class BackupExchange;
class VoiceDownload;
namespace ui {
class SlotRow;
}

/// Tells the player that the game cannot go on, and whose fault it is; the slots are left as they
/// are.
void alert_damaged_game(Game& game, Culprit culprit);

class Newgame : public engine::Scene {
 public:
  /// New Game Plus works, but the title menu has no button for it.
  enum class Choice { kNewGame, kContinue, kNewGamePlus };

  explicit Newgame(Game& game);

  /// Acts on an entry of the title menu, which must be showing.
  void PushSelect(Choice choice);
  [[nodiscard]] BackupExchange& backup() const { return *backup_; }

 private:
  /// One node for each thing the title can be asking; `turn_to` shows one at a time.
  struct Pages {
    Node* language = nullptr;
    Node* download_question = nullptr;
    VoiceDownload* download = nullptr;
    Node* menu = nullptr;
    Node* new_game_question = nullptr;
    Node* starting = nullptr;
    Node* slots = nullptr;
  };

  Node& add_page(std::string_view panel);
  void build_language_page();
  void build_download_pages();
  void build_menu_pages();
  void build_slot_page();
  void play_splash();
  void splash_end(Node& splash);
  void turn_to(Node* page);
  void click() const;

  void PushLanguage(bool english);
  void Voice_DL_End() { turn_to(pages_.menu); }
  /// Answers whichever question is showing.
  void PushYesNo(bool yes);
  /// Shows the slots as they are now.
  void Save_Visible();
  void modoru();
  void PushLoad(int slot);
  /// `carried_slot` is 0 for a fresh game.
  void begin_new_game(int carried_slot);
  void game_start();
  void begin_load(int slot);
  void load_end(int slot);

  Game& game_;
  Node* scenery_ = nullptr;
  Node* heading_ = nullptr;
  Pages pages_;
  Node* page_ = nullptr;
  std::vector<ui::SlotRow*> slot_rows_;
  BackupExchange* backup_ = nullptr;
  /// What the slot page was opened for.
  Choice choice_ = Choice::kContinue;
};

}  // namespace tarnwick
