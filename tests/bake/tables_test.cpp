#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <filesystem>

#include "bake/folders.h"
#include "bake/tables.h"
#include "base/data.h"
#include "base/files.h"

namespace bake {
namespace {

using testing::Optional;

/// A project whose data/ holds exactly the tables built into this program, until a case changes it.
class StaleTables : public testing::Test {
 protected:
  StaleTables() {
    for (const base::DataFile& file : base::data_files()) write(data_ / file.name, file.text);
  }

  /// The line that stale_tables gives for that file.
  static std::string blamed(std::string_view name, std::string_view how) {
    return fmt::format(
        "data/{} {} since tarnwick-bake was built: rebuild it with ./run or ninja -C {}", name, how,
        base::program_folder().string());
  }

  base::TemporaryFolder project_;
  Folders folders_{project_.path(), project_.path() / "content", project_.path() / "assets"};
  std::filesystem::path data_ = project_.path() / "data";
};

TEST_F(StaleTables, AreNoneWhileDataHoldsTheBuiltTablesOrIsNotThere) {
  EXPECT_EQ(stale_tables(folders_), std::nullopt);
  // An editor's swap file and backup are no tables.
  write(data_ / "towns" / ".people.tsv.swp", "swap");
  write(data_ / "towns" / "people.tsv~", "backup");
  EXPECT_EQ(stale_tables(folders_), std::nullopt);

  std::filesystem::remove_all(data_);
  EXPECT_EQ(stale_tables(folders_), std::nullopt);
}

TEST_F(StaleTables, NameTheFirstFileThatIsChangedNewOrGone) {
  write(data_ / "towns" / "people.tsv", base::data_file("towns/people.tsv").text.substr(1));
  EXPECT_THAT(stale_tables(folders_), Optional(blamed("towns/people.tsv", "has changed")));

  // Before people.tsv by name, a new file is found first; a file gone is named too.
  write(data_ / "towns" / "new.tsv", "number\n");
  EXPECT_THAT(stale_tables(folders_), Optional(blamed("towns/new.tsv", "is new")));
  std::filesystem::remove(data_ / "core" / "items.tsv");
  EXPECT_THAT(stale_tables(folders_), Optional(blamed("core/items.tsv", "has been removed")));
}

}  // namespace
}  // namespace bake
