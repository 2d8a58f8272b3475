/*
 * Unpacks a whole zip archive into memory with libzip, in index order. read_zip holds the archive
 * and the remaining byte budget, and read_entry unpacks one entry within its share of it. The
 * first error ends the work, so a caller gets every entry or none.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace tarnwick {
namespace {

base::Result<ZipEntry> read_entry(zip_t* archive, zip_uint64_t index, size_t most_bytes) {
  zip_stat_t about;
  if (zip_stat_index(archive, index, 0, &about) != 0) return base::Error{zip_strerror(archive)};
  // The stated size is tested before the buffer is allocated from it.
  if (about.size > most_bytes) return base::Error{"the archive is too large"};
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                &zip_fclose);
  if (!file) return base::Error{zip_strerror(archive)};
  // Asking for one byte more reaches the end, where the checksum is tested.
  std::string bytes(about.size + 1, '\0');
  // For an entry of 10 bytes the buffer holds 11: the first read must give exactly 10 and the
  // second 0.
  char beyond = 0;
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(about.size) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    return base::Error{"an entry of the archive is damaged"};
  }
  bytes.pop_back();
  return ZipEntry{about.name, std::move(bytes)};
}

}  // namespace

base::Result<std::vector<ZipEntry>> read_zip(const std::string& path, const ZipLimits& limits) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard);
  if (!archive) return base::Error{"not a zip archive"};
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  if (count > limits.entries) return base::Error{"the archive has too many entries"};

  std::vector<ZipEntry> entries;
  size_t bytes_left = limits.bytes_in_all;
  for (zip_uint64_t index = 0; index < count; ++index) {
    // With 100 bytes per entry and 150 in all, a first entry of 100 leaves 50 for the next. The
    // cap also keeps the subtraction below from wrapping.
    auto entry = read_entry(archive.get(), index, std::min(limits.bytes_per_entry, bytes_left));
    if (!entry) return entry.error();
    bytes_left -= entry->bytes.size();
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace tarnwick
