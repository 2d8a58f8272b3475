// Which keys a saved game consists of, in the groups that saving, a new game and the backup
// document treat differently. A new saved key goes into one of these groups.
#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

using SavedKey = std::variant<Key<int>, Key<bool>, Key<float>>;
using SavedKeys = std::vector<SavedKey>;

[[nodiscard]] std::string name_of(const SavedKey& key);
/// The key's value in its own type; 0 or false if it was never written.
[[nodiscard]] StoreValue value_of(const Store& store, const SavedKey& key);
/// The copy that a slot holds of a key.
[[nodiscard]] SavedKey slot_copy(const SavedKey& key, int slot);
[[nodiscard]] SavedKeys joined(std::initializer_list<SavedKeys> groups);

namespace saved {

/// Slots have room for two characters beyond the story's.
inline constexpr int kCharacters = 7;

[[nodiscard]] SavedKeys timings();
/// Story progress, party, settings, money and position.
[[nodiscard]] SavedKeys progress();
[[nodiscard]] SavedKeys event_flags();
[[nodiscard]] SavedKeys chests();
[[nodiscard]] SavedKeys shrine_rewards(int last = kShrineRewardCount);
[[nodiscard]] SavedKeys quests();
[[nodiscard]] SavedKeys warp_towns();
[[nodiscard]] SavedKeys abilities(int first = 0);
[[nodiscard]] SavedKeys bag();
[[nodiscard]] SavedKeys storage();
[[nodiscard]] SavedKeys owed_gifts();
[[nodiscard]] SavedKeys character_sheet(Character who);

/// All of the above, for every character.
[[nodiscard]] const SavedKeys& all();

/// The saved key of that name; null for a key that slots do not copy.
[[nodiscard]] const SavedKey* find(std::string_view name);

}  // namespace saved
}  // namespace tarnwick
