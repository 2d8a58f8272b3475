// The services that every scene leans on: sound, party, money, treasure and texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/types.h"
#include "core/walking.h"

namespace tarnwick {

struct Game;

/// The enemies of a trapped chest and the way back from the fight.
struct SetBattle {
  /// Enemy numbers of combatant slots 5 to 7; 0 for an empty slot.
  std::array<int, 3> enemies{};
  /// The slots whose names get the letters A, B and C; 0 for none.
  std::array<int, 3> lettered{};
  int enemy_count = 0;
  MapPoint return_point;
  int return_frame = 0;
  int return_entry = 0;
  /// Stored as `key::takara_battle`.
  int kind = 1;
};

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
  /// Starts the battle of a trapped chest.
  void takara_enemy_deta(const SetBattle& battle) const;
  /// One time in 50, records the return point of a random battle and answers true.
  bool battle_check(MapPoint position, int frame_code) const;

  [[nodiscard]] bool item_max_check() const;
  [[nodiscard]] bool stock_max_check(int item) const;
  /// See `remove_bag_place`.
  void com_item_delete(int place) const;
  /// See `add_or_store`.
  void item_add_hokan_check(int item) const;
  /// The number of an item's "item_icon" picture, 0 to 6.
  [[nodiscard]] static int Item_Icon_Select(int item);

  /// Moves the coupon hand-out order past the withdrawn coupons.
  void CouponNGCheck() const;
  /// Draws a new hand-out order from position `first` on.
  void CouponShuffle(int first) const;

  // ---- Equipment ----

  [[nodiscard]] static bool soubi_check(Character who, int item);
  /// Whether an item is a sacred weapon and the character has the ability to wield those.
  [[nodiscard]] bool seiken_soubi(Character who, int item) const;
  /// See `strength_label`.
  [[nodiscard]] std::string Get_Soubi_St(int item) const;
  /// The element label, Japanese in both languages.
  [[nodiscard]] static std::string Get_Zokusei_Txt(int item);

  // ---- Walking (see walking.h) ----

  [[nodiscard]] std::string GetPlayerSprite(int position, int frame_code) const;
  /// The leader's frame after a step in the direction held on the cross key.
  [[nodiscard]] int moveReturn(int frame_code) const;
  [[nodiscard]] static int moveReturn2(int frame_code) { return next_frame(frame_code); }
  [[nodiscard]] static int moveReturn3(int frame_code) { return sway_frame(frame_code); }
  [[nodiscard]] static bool bikuriCheck(MapPoint leader, int frame_code, MapPoint target,
                                        TargetKind kind, FarReach far = {}) {
    return faces_target(leader, frame_code, target, kind, far);
  }

  // ---- Texts ----

  /// A text of the catalogue.
  [[nodiscard]] const std::string& jp_eng_name_change(int number) const;
  [[nodiscard]] const std::string& area_name(int map) const;
  [[nodiscard]] std::string story_hint() const;
  /// An amount as a reward message writes it: in full-width digits for Japanese.
  [[nodiscard]] std::string intoochange(std::string_view digits) const;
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
