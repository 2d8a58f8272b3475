// Loads a save slot whose values, and the store's others, are changed by the input: by Continue
// on the title, as a player chooses it. Then plays a few seconds of the scene that it leads to,
// tapping as a player would.
//
// The input is a slot number, then records of six bytes: a key in two bytes and its value in four.
// The key's lower 13 bits are its place in saved::all(), for the slot's copy, or with the 14th bit
// set its place among all the keys of the played store, the installation's among them. The top
// two bits pick the stored type: the key's own, a whole number, a fraction or a text.
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/files.h"
#include "core/slot_keys.h"
#include "saved_games.h"

namespace {

using namespace tarnwick;

constexpr std::size_t kRecordBytes = 6;
/// Until the title offers the languages.
constexpr engine::Seconds kTitleShown = 6.3;
/// Ticks of play after Continue: enough for the fade into the map and the first page of
/// anything that starts there, four seconds.
constexpr int kPlayedTicks = 240;
/// A tap every half second, held for 0.1 s.
constexpr int kTapEveryTicks = 30;
constexpr int kTapTicks = 6;
/// Where the player taps to turn a page: nothing is drawn there.
constexpr engine::Vec2 kFreeSpot{20, 1250};

fuzz::Installation<drive::Player>& installation() { return fuzz::installation<drive::Player>(); }

/// A value of the stored type that `kind` picks, or with kind 0 of the type of `like`, which is
/// one that the game writes.
StoreValue value_for(const StoreValue& like, unsigned kind, std::uint32_t bits) {
  const auto number = static_cast<std::int32_t>(bits);
  const auto fraction = std::bit_cast<float>(bits);
  switch (kind) {
    case 1:
      return number;
    case 2:
      return static_cast<double>(fraction);
    case 3:
      // What another program may leave in a row: a text, a blob or nothing at all.
      switch (bits % 3) {
        case 0:
          return std::to_string(number);
        case 1:
          return Blob{std::to_string(number)};
        default:
          return Nothing{};
      }
    default:
      return std::visit(
          [&]<typename T>(const T& /*type*/) -> StoreValue {
            if constexpr (std::is_same_v<T, std::string>) {
              return std::to_string(number);
            } else if constexpr (std::is_same_v<T, bool>) {
              return (bits & 1) != 0;
            } else if constexpr (std::is_same_v<T, int>) {
              return number;
            } else if constexpr (std::is_floating_point_v<T>) {
              return static_cast<T>(fraction);
            } else {
              // The game writes neither.
              return T{};
            }
          },
          like);
  }
}

/// A record that writes `value` into `key` as its own type.
std::string record(const SavedKey& key, std::int32_t value) {
  const SavedKeys& keys = saved::all();
  const auto place = static_cast<unsigned>(
      std::ranges::find_if(keys,
                           [&](const SavedKey& each) { return name_of(each) == name_of(key); }) -
      keys.begin());
  std::string bytes{static_cast<char>(place & 0xFFU), static_cast<char>(place >> 8U)};
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  return bytes;
}

}  // namespace

/// With TARNWICK_FUZZ_SEEDS set to a folder, writes there each slot as saved, and at later stages
/// of the story.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* folder = std::getenv("TARNWICK_FUZZ_SEEDS");
  if (!folder) return 0;
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    for (const int story : {5, 20, 45, 70, key::kLastStory}) {
      std::string seed(1, static_cast<char>(slot - 1));
      if (story != 5) seed += record(key::story_flg, story);
      const std::string path = fmt::format("{}/slot{}-story{}", folder, slot, story);
      if (!base::write_file(path, seed)) std::abort();
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  auto& here = installation();
  const int slot = data[0] % kSaveSlots + 1;
  const SavedKeys& keys = saved::all();
  StoreValues content = here.played;
  for (std::size_t at = 1; at + kRecordBytes <= size; at += kRecordBytes) {
    const unsigned place = data[at] | (data[at + 1] & 0x1FU) << 8U;
    const bool any_key = (data[at + 1] & 0x20U) != 0;
    const unsigned kind = data[at + 1] >> 6U;
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + at + 2, sizeof bits);
    if (any_key) {
      const auto stored = std::next(here.played.begin(), place % here.played.size());
      content[stored->first] = value_for(stored->second, kind, bits);
    } else {
      const SavedKey& key = keys[place % keys.size()];
      content[name_of(slot_copy(key, slot))] = value_for(value_of(Store(), key), kind, bits);
    }
  }

  drive::Player& player = here.game;
  player.disk.content = std::move(content);
  player.restart();
  try {
    // Continue, as a player chooses it on the title.
    player.wait(kTitleShown);
    player.push("lang_eng.png");
    if (player.sees_button("btn_no.png")) player.push("btn_no.png");
    player.push("title_continue.png");
    player.push("save_btn.png", slot);
  } catch (const drive::Failure& failure) {
    // The title shows something else, for a store that it takes for another.
    if (std::getenv("TARNWICK_FUZZ_SHOW")) fmt::print(stderr, "{}\n", failure.what());
    return 0;
  }
  // Ticked by hand, past a picture or sound that the slot names and the assets lack: the game logs
  // it and plays on, where the player's own ticks would stop.
  for (int tick = 0; tick < kPlayedTicks; ++tick) {
    if (tick % kTapEveryTicks == 0) player.director().touch_began(kFreeSpot);
    if (tick % kTapEveryTicks == kTapTicks) player.director().touch_ended(kFreeSpot);
    player.director().tick();
    player.http.poll(0);
  }
  // To see where an input leads.
  if (std::getenv("TARNWICK_FUZZ_SHOW")) fmt::print(stderr, "{}\n", player.describe_screen());
  return 0;
}
