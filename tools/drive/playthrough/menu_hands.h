// The field menu, worked by touches.
#pragma once

#include "menu/rules/outfit.h"
#include "menu/rules/warps.h"

namespace drive {

class Player;

/// Opens the menu when it is first needed, and leaves it open until `close`.
class MenuHands {
 public:
  explicit MenuHands(Player& player) : player_(player) {}

  void use_item(int item, tarnwick::Character target);
  /// A spell for the whole party ignores the target.
  void cast(tarnwick::Character caster, int spell, tarnwick::Character target);
  void wear(tarnwick::Character who, tarnwick::menu::OutfitSlot slot, int item);
  /// Throws Failure unless the slot then holds the whole game.
  void save(int slot);
  /// Leaves the map, and the menu with it.
  void warp(const tarnwick::menu::Warp& warp);
  void close();

 private:
  void turn_to_top();
  void turn_to_items(tarnwick::Character who);
  void choose_item(int item, tarnwick::Character user);
  void choose_spell(int spell, tarnwick::Character caster);
  void choose_member(tarnwick::Character who);

  Player& player_;
};

}  // namespace drive
