// Calls from the lower layers to the running map scene and to its overlays.
//
//   game.map.call(&MapHooks::mes_posset);  // Does nothing when no map scene runs.
//   Hook<HudHooks>::Link link_{game.hud, *this};  // A member of whoever answers.
#pragma once

#include <algorithm>
#include <vector>

#include "core/types.h"

namespace tarnwick {

/// What the overlays and facilities ask of the map scene under them.
class MapHooks {
 public:
  /// Takes a step in the direction that `key::move` holds.
  virtual void move_push() = 0;
  /// OK: talks to whatever the leader faces.
  virtual void mes_posset() {}
  virtual void menu_start_end(bool /*open*/) {}
  /// The area map has taken the screen, or given it back.
  virtual void map_start_end(bool /*open*/) {}
  virtual void gold_hidden(bool /*hidden*/) {}
  /// Stores the entry number and the leader's position, for a save.
  virtual void pos_data_set() {}
  /// The return spell, or the escape spell, to where `key::ruura` says.
  virtual void rapido() {}
  virtual void gps_room() {}
  virtual void quiz_room() {}
  /// A facility has closed.
  virtual void shop_end() {}
  /// Gathers the party on the leader after a night at the inn.
  virtual void yado_pos_set() {}

  [[nodiscard]] virtual MapPoint leader_position() const = 0;
  /// Whether the escape spell leads anywhere from here.
  [[nodiscard]] virtual bool has_escape() const { return false; }
  /// Whether a step of the party is under way.
  [[nodiscard]] virtual bool stepping() const = 0;

 protected:
  ~MapHooks() = default;
};

/// What the overlays are told. Each one overrides what it shows.
class HudHooks {
 public:
  virtual void Set_Gold() {}
  /// The number of jewels has changed.
  virtual void Set_GPS_Point() {}
  /// The number of gems has changed.
  virtual void Set_Ruby() {}
  /// The story has moved on.
  virtual void Set_Next_Area() {}
  /// The HP or MP of the member at that party position have changed.
  virtual void Set_HPMP(int /*position*/) {}
  /// Shows or hides the field menu's opening button, as the cross key is let go or held.
  virtual void movevis(bool /*visible*/) {}
  /// `key::key_pos` has changed.
  virtual void Key_Pos_Change() {}

 protected:
  ~HudHooks() = default;
};

/// The live objects that answer an interface: those of the running scene.
template <typename Interface>
class Hook {
 public:
  /// Keeps an object on the hook for as long as it lives, or until its scene is left.
  class Link {
   public:
    Link(Hook& hook, Interface& object) : hook_(hook), object_(&object) {
      hook_.live_.push_back(object_);
    }
    ~Link() { std::erase(hook_.live_, object_); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

   private:
    Hook& hook_;
    Interface* object_;
  };

  template <typename... Parameters, typename... Args>
  void call(void (Interface::*method)(Parameters...), const Args&... args) const {
    // An answer may change the scene, which takes the others off the hook.
    for (Interface* object : std::vector(live_)) {
      if (std::find(live_.begin(), live_.end(), object) != live_.end()) (object->*method)(args...);
    }
  }

  /// The newest live object, or null.
  [[nodiscard]] Interface* get() const { return live_.empty() ? nullptr : live_.back(); }
  void clear() { live_.clear(); }

 private:
  std::vector<Interface*> live_;
};

}  // namespace tarnwick
