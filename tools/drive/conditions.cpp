/*
 * Turns the words of a scenario into a Condition, a pair of functions that can be called again and
 * again as the game moves on. The words are consumed once, while reading; the functions keep what
 * was expected and look at the live player or store at each call. They hold references to these,
 * so both must outlive the condition. The first word chooses the kind, and one that is no known
 * kind is taken as the name of a key in the store.
 */
#include "drive/conditions.h"

#include <fmt/core.h>

#include "base/text.h"

namespace drive {
namespace {

using namespace tarnwick;

// The type of the written value decides how the key is read: `std::visit` calls `equals` with
// whichever type `words.value()` gave, and each branch asks the store for a key of that type.
Condition key_condition(Words& words, const Store& store) {
  const std::string name(words.word());
  const auto equals = [&store, name]<typename T>(const T& expected) {
    // A fraction is compared as the float that most such keys hold.
    using Compared = std::conditional_t<std::is_floating_point_v<T>, float, T>;
    // Any number that the store holds, as it holds it.
    if constexpr (Numeric<Compared>) {
      return store.get(Key<Compared>(name, kAnyValue<Compared>)) == static_cast<Compared>(expected);
    } else if constexpr (std::same_as<Compared, std::string>) {
      return store.get(Key<Compared>(name, kAnyLength)) == expected;
    } else if constexpr (std::same_as<Compared, Blob> || std::same_as<Compared, Nothing>) {
      // A scenario writes no such value.
      return false;
    } else {
      return store.get(Key<Compared>(name)) == static_cast<Compared>(expected);
    }
  };
  // The expected value is read here, after the name, and kept; the store is asked anew at each
  // call.
  return {[equals, expected = words.value()] { return std::visit(equals, expected); },
          [&store, name] { return describe_key(store, name); }};
}

Condition leader_condition(Words& words, Player& player) {
  // Braces evaluate from left to right, so the first number is x and the second y.
  const MapPoint place{words.integer(), words.integer()};
  // The map is tested first, so outside a map this is false without asking for a leader.
  return {[&player, place] { return player.game().map.get() && player.leader() == place; },
          [&player] { return fmt::format("leader {} {}", player.leader().x, player.leader().y); }};
}

}  // namespace

Condition read_condition(Words& words, Player& player) {
  // Puts the screen's description on one line for a failure's message. Trimming comes first, or a
  // closing newline would leave a stray "; ".
  const auto screen = [&player] {
    return base::replace_all(base::trim(player.describe_screen()), "\n", "; ");
  };
  if (words.accept("not")) {
    // Reads the rest as a condition of its own, so "not" goes before any kind and two of them
    // cancel out. What was found is told unchanged, since it describes the present state and not
    // the verdict.
    Condition opposite = read_condition(words, player);
    return {std::not_fn(std::move(opposite.holds)), std::move(opposite.found)};
  }
  if (words.accept("scene")) {
    return {[&player, id = scene_named(words.word())] { return player.scene_id() == id; }, screen};
  }
  if (words.accept("text")) {
    return {[&player, part = words.text()] { return player.sees_text(part); }, screen};
  }
  if (words.accept("button")) {
    return {[&player, name = words.word()] { return player.sees_button(name); }, screen};
  }
  if (words.accept("picture")) {
    return {[&player, name = words.word()] { return player.sees_picture(name); }, screen};
  }
  if (words.accept("leader")) return leader_condition(words, player);
  // Comes last, since `key_condition` takes whatever word is next as a name.
  return key_condition(words, player.store);
}

std::string describe_key(const Store& store, std::string_view name) {
  const StoreValue* value = store.find(name);
  // A key that is missing is told apart from one that is there but holds nothing.
  if (!value) return fmt::format("{} is not set", name);
  return std::visit(
      [&]<typename Value>(const Value& held) {
        if constexpr (std::same_as<Value, std::string>) {
          // Line breaks are written out as a backslash and an n, so the value stays on one line.
          return fmt::format("{} \"{}\"", name, base::replace_all(held, "\n", "\\n"));
        } else if constexpr (std::same_as<Value, Blob>) {
          return fmt::format("{} holds a blob", name);
        } else if constexpr (std::same_as<Value, Nothing>) {
          return fmt::format("{} holds nothing", name);
        } else {
          return fmt::format("{} {}", name, held);
        }
      },
      *value);
}

}  // namespace drive
