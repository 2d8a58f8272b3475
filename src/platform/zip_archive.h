// Reads a zip archive that came from outside.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/result.h"

namespace tarnwick {

struct ZipEntry {
  std::string name;  ///< As the archive gives it: never use it as a path unchecked.
  std::string bytes;
};

struct ZipLimits {
  size_t entries;
  size_t bytes_per_entry;
  size_t bytes_in_all;
};

/// Every entry, unpacked and checked against its checksum; an error if any is damaged or a limit
/// is passed.
base::Result<std::vector<ZipEntry>> read_zip(const std::string& path, const ZipLimits& limits);

}  // namespace tarnwick
