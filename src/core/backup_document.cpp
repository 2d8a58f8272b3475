#include "core/backup_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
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

using Refusal = BackupRestore::Refusal;

/// What `read_slots` found wrong.
struct Fault {
  Refusal refusal;
  std::string message;
};

/// A JSON value as the member's type; nothing when it is no number, or a fraction for a whole one.
/// A number beyond the type comes back as the end of the range that it passed, so that the range
/// refuses it.
std::optional<StoreValue> converted(const nlohmann::json& value, const SavedKey& member) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  if (std::holds_alternative<Key<float>>(member)) {
    return static_cast<float>(std::clamp(number, -double{std::numeric_limits<float>::max()},
                                         double{std::numeric_limits<float>::max()}));
  }
  if (!value.is_number_integer()) return std::nullopt;
  if (std::holds_alternative<Key<bool>>(member)) return number != 0;
  return static_cast<int>(
      std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// "name = value, outside LOW to HIGH" when a member's value is out of its key's range.
std::optional<std::string> out_of_range(const SavedKey& member, const StoreValue& value) {
  return std::visit(
      [&]<typename T>(const Key<T>& key) -> std::optional<std::string> {
        if constexpr (Numeric<T>) {
          const T number = std::get<T>(value);
          if (key.range().contains(static_cast<double>(number))) return std::nullopt;
          return fmt::format("{} = {}, outside {} to {}", key.name(), number, key.range().lowest,
                             key.range().highest);
        }
        return std::nullopt;
      },
      member);
}

int number(const StoreValues& values, const Key<int>& live, int slot) {
  return std::get<int>(values.at(name_of(key::in_slot(live, slot))));
}

/// Whether the counts that the game loops over stay within their lists, and the party is made of
/// the story's characters.
bool counts_fit(const StoreValues& values, int slot) {
  const auto fits = [&](const Key<int>& count, int most) {
    const int value = number(values, count, slot);
    return value >= 0 && value <= most;
  };
  for (int character_number = 1; character_number <= saved::kCharacters; ++character_number) {
    const Character who = character(character_number);
    if (!fits(key::pc_mahoucnt(who), kSpellPlaces) || !fits(key::lv(who), kMaxLevel)) return false;
  }
  if (!fits(key::member, kMaxPartySize) || !fits(key::pc_item_cnt, kBagPlaces)) return false;
  // The party is drawn and fought with by its members' numbers, and every place of a game in
  // progress is given a walker, even beyond the party's size.
  const bool played = number(values, key::story_flg, slot) != 0;
  if (played && number(values, key::member, slot) == 0) return false;
  for (int position = 1; position <= kMaxPartySize; ++position) {
    const Character member = character(number(values, key::member_at(position), slot));
    const bool known = std::ranges::find(kStoryCharacters, member) != kStoryCharacters.end();
    if (!known && (played || member != Character::kNone)) return false;
  }
  return true;
}

/// A slot that was never saved has every member 0, which no range need hold.
bool is_empty(const StoreValues& values, const SavedKeys& members) {
  return std::ranges::all_of(members, [&](const SavedKey& member) {
    return std::visit(
        [](const auto& value) { return value == std::remove_cvref_t<decltype(value)>{}; },
        values.at(name_of(member)));
  });
}

/// Each slot's members of the document, by slot.
std::array<SavedKeys, kSaveSlots> members_by_slot() {
  std::array<SavedKeys, kSaveSlots> slots;
  for (const SavedKey& member : all_members()) {
    // The slot's number comes last in the name of each of its members.
    const std::string name = name_of(member);
    const int slot = name.back() - '0';
    slots.at(static_cast<size_t>(slot - 1)).push_back(member);
  }
  return slots;
}

/// The installation with the document's slots in place of its own, to ask what Continue would.
Store with_slots(const Store& installation, const StoreValues& slots) {
  Store store;
  for (const auto& [name, value] : installation.snapshot()) store.set_value(name, value);
  for (const auto& [name, value] : slots) store.set_value(name, value);
  return store;
}

base::Result<StoreValues> read_slots(std::string_view document, const Store& installation,
                                     const Router& router, Refusal& refusal) {
  refusal = Refusal::kUnreadable;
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

  const Store restored = with_slots(installation, values);
  bool holds_a_game = false;
  int slot = 0;
  for (const SavedKeys& members : members_by_slot()) {
    ++slot;
    if (is_empty(values, members)) continue;
    for (const SavedKey& member : members) {
      if (const auto outside = out_of_range(member, values.at(name_of(member)))) {
        refusal = Refusal::kOutOfRange;
        return base::Error{"the backup has " + *outside};
      }
    }
    if (!counts_fit(values, slot)) {
      return base::Error{"the backup has a count or a member out of range"};
    }
    const bool played = number(values, key::story_flg, slot) != 0;
    // Continue would refuse such a slot, and the slot that it replaced would be lost.
    if (played) {
      if (const auto fault = router.saved_place_fault(restored, slot)) {
        const bool ours = fault->culprit == Culprit::kInstallation;
        refusal = ours ? Refusal::kInstallationDamaged : Refusal::kOutOfRange;
        return base::Error{fmt::format("the backup has slot {} where it cannot be played: {}", slot,
                                       fault->message)};
      }
    }
    holds_a_game = holds_a_game || played;
  }
  if (!holds_a_game) {
    refusal = Refusal::kNoSavedGame;
    return base::Error{"the backup holds no saved game"};
  }
  refusal = Refusal::kNone;
  return values;
}

}  // namespace

SavedKeys backup_members() { return all_members(); }

std::string write_backup_document(const Store& store, int number) {
  std::string document = "{";
  for (const SavedKey& member : all_members()) {
    document += fmt::format("\"{}\":{},", name_of(member), printed(store, member));
  }
  return document + fmt::format("\"fname\":\"{}.json\"}}", number);
}

BackupRestore restore_backup_document(Store& store, std::string_view document,
                                      const Router& router) {
  Refusal refusal = Refusal::kNone;
  base::Result<StoreValues> changes = read_slots(document, store, router, refusal);
  if (!changes) return {refusal, changes.error().message};

  // On a fresh installation no new game has written what a loaded one needs outside its slot.
  changes->merge(game_limits());
  for (const auto& volume : {key::bgm_volume, key::se_volume, key::voice_volume}) {
    changes->emplace(volume.name(), store.get(volume, kDefaultVolume));
  }
  if (const base::Status status = store.commit(*changes); !status) {
    return {Refusal::kNotWritten, status.error().message};
  }
  return {};
}

}  // namespace tarnwick
