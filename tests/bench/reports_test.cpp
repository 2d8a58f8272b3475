/*
 * Checks how the reports of several benchmark processes are joined into one, in JSON, CSV and
 * console form. An empty result from joined stands for an error.
 */
#include "bench/reports.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace bench {
namespace {

TEST(Reports, JsonKeepsTheFirstContextAndEveryBenchmark) {
  const auto document = joined(
      Format::kJson,
      {
          R"({"context": {"date": "first"}, "benchmarks": [{"name": "a", "peak_MiB": 40}]})",
          R"({"context": {"date": "second"}, "benchmarks": [{"name": "b", "peak_MiB": 92}]})",
      });
  ASSERT_TRUE(document);
  const auto parsed = nlohmann::json::parse(*document);
  EXPECT_EQ(parsed["context"]["date"], "first");
  ASSERT_EQ(parsed["benchmarks"].size(), 2);
  EXPECT_EQ(parsed["benchmarks"][1]["name"], "b");
  EXPECT_EQ(parsed["benchmarks"][1]["peak_MiB"], 92);
}

TEST(Reports, CsvHasOneHeaderWithTheCountersOfAll) {
  // Columns are matched by name in order of first appearance: row b arrives as 2.7,92 and leaves
  // as 92,2.7 because peak_MiB came first. Cells a row lacks stay empty, and the comma inside the
  // quoted name does not split it.
  const auto document = joined(
      Format::kCsv, {
                        "name,iterations,\"peak_MiB\"\n\"a,1\",1,40\n",
                        "name,iterations,\"median_ms\",\"peak_MiB\"\n\"b\",1,2.7,92\n\"c\",1\n",
                    });
  ASSERT_TRUE(document);
  EXPECT_EQ(*document,
            "name,iterations,\"peak_MiB\",\"median_ms\"\n"
            "\"a,1\",1,40,\n"
            "\"b\",1,92,2.7\n"
            "\"c\",1,,\n");
}

TEST(Reports, AProcessThatWroteNoReportIsAnError) {
  for (const Format format : {Format::kJson, Format::kCsv}) {
    // One empty report spoils the whole join, even beside a good one, and so does having no
    // reports at all.
    EXPECT_FALSE(joined(format, {"{\"benchmarks\": []}", ""})) << static_cast<int>(format);
    EXPECT_FALSE(joined(format, {})) << static_cast<int>(format);
  }
}

TEST(Reports, TheTableIsJoinedAsItStands) {
  EXPECT_EQ(*joined(Format::kConsole, {"head\na\n", "b\n"}), "head\na\nb\n");
}

}  // namespace
}  // namespace bench
