#include "core/backup_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "core/keys.h"
#include "core/new_game.h"
#include "core/save_slots.h"

namespace tarnwick {
namespace {

SavedKeys copies(const SavedKeys& live, int slot) {
  SavedKeys keys;
  for (const SavedKey& key : live) keys.push_back(slot_copy(key, slot));
  return keys;
}

/// The members that every document begins with, in their fixed order. The four map flags are not
/// flags of the game and always 0.
SavedKeys leading_members() {
  SavedKeys live = joined({
      saved::timings(),
      saved::progress(),
      {key::mapflg(1), key::mapflg(2, 1), key::mapflg(2, 2), key::mapflg(2, 3)},
      {key::chest(101, 1), key::chest(102, 1), key::chest(102, 2)},
      saved::shrine_rewards(7),
      saved::quests(),
      saved::warp_towns(),
      saved::abilities(1),
      saved::bag(),
      saved::storage(),
      saved::character_sheet(Character::kPino),
      saved::character_sheet(Character::kRavin),
      saved::character_sheet(Character::kDichem),
      saved::character_sheet(Character::kMilon),
  });
  SavedKeys members;
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    members = joined({members, slot_stamp(slot), copies(live, slot)});
  }
  return members;
}

/// The leading members, then every other slot copy, so that a restore never mixes two games.
SavedKeys all_members() {
  SavedKeys members = leading_members();
  std::set<std::string> listed;
  for (const SavedKey& member : members) listed.insert(name_of(member));
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    for (const SavedKey& copy : copies(saved::all(), slot)) {
      if (!listed.contains(name_of(copy))) members.push_back(copy);
    }
  }
  return members;
}

std::string printed(const Store& store, const SavedKey& member) {
  if (const auto* seconds = std::get_if<Key<float>>(&member)) {
    return fmt::format("{:f}", store.get(*seconds));
  }
  return std::visit([&](const auto& key) { return std::to_string(store.get(key)); }, member);
}

/// A JSON value as the member's type; nothing when it is no number or does not fit.
std::optional<StoreValue> converted(const nlohmann::json& value, const SavedKey& member) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  if (std::abs(number) > std::numeric_limits<int>::max()) return std::nullopt;
  if (std::holds_alternative<Key<float>>(member)) return static_cast<float>(number);
  if (!value.is_number_integer()) return std::nullopt;
  if (std::holds_alternative<Key<bool>>(member)) return number != 0;
  return static_cast<int>(number);
}

/// Whether the counts that the game loops over stay within their lists, and the party is made of
/// the story's characters.
bool counts_fit(const StoreValues& values, int slot) {
  const auto fits = [&](const Key<int>& count, int most) {
    const int value = std::get<int>(values.at(name_of(key::in_slot(count, slot))));
    return value >= 0 && value <= most;
  };
  for (int number = 1; number <= saved::kCharacters; ++number) {
    const Character who = character(number);
    if (!fits(key::pc_mahoucnt(who), kSpellPlaces) || !fits(key::lv(who), kMaxLevel)) return false;
  }
  if (!fits(key::member, kMaxPartySize) || !fits(key::pc_item_cnt, kBagPlaces)) return false;
  // The party is drawn and fought with by its members' numbers, and every place of a game in
  // progress is given a walker, even beyond the party's size.
  const auto number = [&](const Key<int>& live) {
    return std::get<int>(values.at(name_of(key::in_slot(live, slot))));
  };
  const bool played = number(key::story_flg) != 0;
  if (played && number(key::member) == 0) return false;
  for (int position = 1; position <= kMaxPartySize; ++position) {
    const Character member = character(number(key::member_at(position)));
    const bool known = std::ranges::find(kStoryCharacters, member) != kStoryCharacters.end();
    if (!known && (played || member != Character::kNone)) return false;
  }
  return true;
}

base::Result<StoreValues> read_slots(std::string_view document) {
  const auto root = nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return base::Error{"the backup is no JSON object"};
  for (const SavedKey& member : leading_members()) {
    if (!root.contains(name_of(member))) return base::Error{"the backup lacks " + name_of(member)};
  }

  const nlohmann::json missing = 0;
  StoreValues values;
  for (const SavedKey& member : all_members()) {
    const std::string name = name_of(member);
    const auto value = converted(root.contains(name) ? root[name] : missing, member);
    if (!value) return base::Error{"the backup has a bad value for " + name};
    values.emplace(name, *value);
  }
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    if (!counts_fit(values, slot))
      return base::Error{"the backup has a count or a member out of range"};
  }
  return values;
}

}  // namespace

std::string write_backup_document(const Store& store, int number) {
  std::string document = "{";
  for (const SavedKey& member : all_members()) {
    document += fmt::format("\"{}\":{},", name_of(member), printed(store, member));
  }
  return document + fmt::format("\"fname\":\"{}.json\"}}", number);
}

base::Status restore_backup_document(Store& store, std::string_view document) {
  base::Result<StoreValues> changes = read_slots(document);
  if (!changes) return changes.error();

  // On a fresh installation no new game has written what a loaded one needs outside its slot.
  changes->merge(game_limits());
  for (const auto& volume : {key::bgm_volume, key::se_volume, key::voice_volume}) {
    changes->emplace(volume.name(), store.get(volume, kDefaultVolume));
  }
  return store.commit(*changes);
}

}  // namespace tarnwick
