// Feeds backup documents to the restore over a played installation. A refused document must
// change nothing; a restored one must leave every slot empty or one that Continue takes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/files.h"
#include "core/backup_document.h"
#include "core/common_data.h"
#include "saved_games.h"

namespace {

using namespace tarnwick;

fuzz::Installation<drive::HeadlessGame>& installation() {
  return fuzz::installation<drive::HeadlessGame>();
}

}  // namespace

/// With TARNWICK_FUZZ_SEEDS set to a folder, writes the played installation's document there.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  if (const char* folder = std::getenv("TARNWICK_FUZZ_SEEDS")) {
    installation().game.disk.content = installation().played;
    installation().game.restart();
    const std::string document = write_backup_document(installation().game.store, 1);
    if (!base::write_file(std::string(folder) + "/played.json", document)) std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& here = installation();
  here.game.disk.content = here.played;
  here.game.restart();
  const StoreValues before = here.game.store.snapshot();
  const StoreValues on_disk = here.game.disk.content;
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const BackupRestore restore =
      restore_backup_document(here.game.store, document, here.game.game().router);
  if (!restore) {
    if (here.game.store.snapshot() != before || here.game.disk.content != on_disk) std::abort();
    return 0;
  }
  const Common_data slots(here.game.game());
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    // Continue would refuse such a slot, whoever is to blame.
    const Common_data::SlotState state = slots.slot_state(slot);
    if (state != Common_data::SlotState::kEmpty && state != Common_data::SlotState::kPlayable) {
      std::abort();
    }
  }
  return 0;
}
