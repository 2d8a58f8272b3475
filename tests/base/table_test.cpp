/*
 * Checks how table text becomes typed cells, and that a mistake is reported with its file, line
 * and column.
 */
#include "base/table.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Table, ReadsCellsByColumnName) {
  // The row has three cells under four columns, so "note" takes its fallback; 4-6 opens into 4, 5,
  // 6, while -2 stays a negative number.
  const Table table(DataFile{"t.tsv", "# goods\nid\tname\tshops\tnote\n\n7\ta\\nb \t1 4-6,-2\n"});
  const Row& row = *table.begin();
  EXPECT_EQ(row.integer("id"), 7);
  EXPECT_EQ(row.text("name"), "a\nb ");
  EXPECT_THAT(row.integers("shops"), ElementsAre(1, 4, 5, 6, -2));
  EXPECT_EQ(row.integer_or("note", 3), 3);
}

TEST(Table, MistakesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"id\n\n7x\n", "t.tsv:3: id: \"7x\" is not a whole number"},
      {"id\n7\t8\n", "t.tsv:2: 2 cells, but the header has 1"},
      {"name\n7\n", "t.tsv:2: the table has no column \"id\""},
  };
  for (const auto& [text, message] : cases) {
    const auto read = [&] { return Table(DataFile{"t.tsv", text}).begin()->integer("id"); };
    EXPECT_THAT(read, ThrowsMessage<DataError>(StrEq(message)));
  }
}

}  // namespace
}  // namespace base
