// Opens store files made of the input. A file that is refused must be left as it was, one that is
// damaged must be moved aside whole, and a store that opens must take a save.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/files.h"
#include "core/key_catalogue.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

const base::TemporaryFolder& scratch() {
  static const base::TemporaryFolder folder;
  return folder;
}

std::string bytes_of(const fs::path& path) {
  const auto bytes = base::read_regular_file(path, std::size_t{64} << 20);
  return bytes ? *bytes : std::string("?");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = scratch().path() / "store";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "store.sqlite";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!base::write_file(file, input)) std::abort();

  auto opened = open_store(folder.string(), key_catalogue());
  if (!opened) {
    if (bytes_of(file) != input) std::abort();
    return 0;
  }
  if (!opened->damaged_copy.empty() && bytes_of(opened->damaged_copy) != input) std::abort();
  Store store(std::move(opened->content), *opened->disk);
  store.set_value("gold_save1", 12);
  if (!store.commit({{"story_flg_save1", 3}})) std::abort();
  return 0;
}
