// The services that every scene leans on: sound, party, money, treasure and texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/types.h"

namespace tarnwick {

struct Game;

/// The rules of bag.h, party.h and their neighbours as a scene uses them: in the current language,
/// with their sounds, their flush and the refresh of the overlays. It has no state of its own, so
/// make one wherever it is needed.
class Common {
 public:
  // The conversation window, in pixels from its anchor; the anchor lies below the leader.
  static constexpr int kWindowBelowLeader = 300;
  static constexpr int kTextLeft = 290;
  static constexpr MapPoint kNameOffset{-330, 85};
  static constexpr MapPoint kNamePlateOffset{-195, 105};
  static constexpr MapPoint kVoiceButtonOffset{-70, 105};

  explicit Common(Game& game) : game_(game) {}

  // ---- Sound ----

  /// Asks for the music of the current map.
  void bgm_start() const;
  /// Loops a music file unless it is the one last asked for; "0" stops the music.
  void bgm_select(std::string_view name) const;
  void se_select(std::string_view name) const;
  /// Stops the current clip and, if `play`, starts this one. False when nothing was started:
  /// voices are off or the clip is not installed.
  bool voice_select(std::string_view id, bool play = true) const;

  // ---- Party, money and story ----

  /// Resets the flow keys when a map scene starts, and records its map.
  void view_init(int map) const;
  /// See `change_party`.
  void member_change(int size, const std::array<Character, kMaxPartySize>& line_up) const;
  /// Stores the story progress, refreshes the hint line and answers `story`.
  int Set_Story_Flg(int story) const;
  /// Rests the party and takes the price, which the caller has checked; 0 is a free heal.
  void yado(int price) const;
  [[nodiscard]] int GetGold() const;
  void SetGold(int amount) const;
  /// The return spell: fades to the field beside the town in `key::ruura`.
  void rapido() const;

  // ---- Bag and treasure. Each hand-over sets `key::takara_check` and answers its message. ----

  /// Hands over an item, if the bag has room.
  std::string takarabako(int item) const;
  /// Hands over money.
  std::string takarabako2(int amount) const;
  /// Announces a quest item or key item, which takes no bag place.
  std::string takarabako3(int item) const;
  /// Hands over a gift that the story gives only once; without room it stays owed. No chest goes
  /// with a gift, so this leaves `key::takara_check` false.
  std::string give_unique(int item) const;
  // ---- Texts and pictures ----

  /// The picture of the member at a party position.
  [[nodiscard]] std::string GetPlayerSprite(int position, int frame_code) const;
  /// A text of the catalogue.
  [[nodiscard]] const std::string& jp_eng_name_change(int number) const;
  [[nodiscard]] const std::string& area_name(int map) const;
  [[nodiscard]] std::string story_hint() const;
  /// The y of a message label for a text of so many lines, given the y for two lines.
  [[nodiscard]] static int setMessageWindow(std::string_view text, int y);

  // ---- Check-in ----

  /// Whether a position in degrees lies at a spot (1 to 18). Leaves the spot's own position in
  /// `key::gpsla` and `key::gpslo`.
  bool gps_check(int spot, double latitude, double longitude) const;

 private:
  Game& game_;
};

}  // namespace tarnwick
