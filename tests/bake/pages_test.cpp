#include "bake/dialogue/pages.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace bake {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(Pages, AreOneRowEachUnderTheHeader) {
  const std::string table = pages_table();
  const auto rows = base::split(table, '\n');
  ASSERT_GT(rows.size(), 7000U);
  EXPECT_EQ(rows.front(),
            "script\tmap\tevent\tstep\tspeaker\tportrait\texpression\tvoice\tmusic\tja\ten");
  EXPECT_EQ(rows.at(1), "town\t1\t100\t1\t0\t0\t0\t\tf07\t−\t-");
  for (const std::string_view script : {"town\t", "people\t", "dungeon\t", "field\t"}) {
    EXPECT_THAT(rows, Contains(testing::StartsWith(std::string(script))));
  }
  // A break is written as two characters, in both languages, and no row is broken by it.
  EXPECT_THAT(table, HasSubstr("\\n"));
  for (const std::string_view row : rows) {
    if (row.empty()) continue;
    EXPECT_EQ(std::ranges::count(row, '\t'), 10) << row;
  }
}

}  // namespace
}  // namespace bake
