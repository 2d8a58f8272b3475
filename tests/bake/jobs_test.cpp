/*
 * Checks what run_jobs does with outputs that were changed after a bake, and how it counts a job
 * that throws. WatchedOutputs bakes one job in a temporary folder, and its tests alternate bake()
 * with edits made straight to the files, so the order of the calls is the scenario. The outputs
 * and stamps that one bake leaves in the assets folder are what the next one is judged against.
 * Passing another version to bake() plays the part of a changed recipe.
 */
#include "bake/jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/random.h"
#include "base/text.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kRecipe = "content/maps/towns/coast.recipe:23";

/// A step of one watched job that writes two maps, as the maps' step does.
class WatchedOutputs : public testing::Test {
 protected:
  /// Runs the job as a recipe of that version makes it, and answers the notices.
  std::vector<std::string> bake(const std::string& version,
                                std::vector<std::string> outputs = {"maps/a.tmx", "maps/b.tmx"}) {
    // The version serves twice: its hash is the fingerprint and its text is what run writes. So
    // bake("2") after bake("1") both makes the job stale and leaves "2" in the files as proof that
    // it ran.
    const Job job{.outputs = outputs,
                  .fingerprint = base::hash(version),
                  .run =
                      [this, outputs, version] {
                        for (const std::string& output : outputs) write(file(output), version);
                      },
                  .made_from = kRecipe};
    // A new report for each bake, so that the notices answered are those of this bake alone.
    Report report;
    run_jobs("test", {job}, folders_, report);
    EXPECT_THAT(report.problems(), IsEmpty());
    return report.notices();
  }

  std::filesystem::path file(const std::string& output) const { return folders_.assets / output; }

  base::TemporaryFolder root_;
  // Built from root_, which must stay declared above it, since members are initialised in the
  // order of their declaration.
  Folders folders_{root_.path(), root_.path() / "content", root_.path() / "assets"};
};

TEST_F(WatchedOutputs, AChangedMapIsKeptAndNamedAtEveryBakeWhileItsRecipeIsTheSame) {
  ASSERT_THAT(bake("1"), IsEmpty());
  write(file("maps/a.tmx"), "edited");
  // Twice, because the first of these bakes must not take the edited bytes for its own: if it
  // stamped them, the second would say nothing.
  for (int bake_again = 0; bake_again < 2; ++bake_again) {
    EXPECT_THAT(bake("1"), ElementsAre(AllOf(HasSubstr("assets/maps/a.tmx "),
                                             HasSubstr("kept as it is"), HasSubstr(kRecipe))));
    EXPECT_EQ(read(file("maps/a.tmx")), "edited");
  }
}

TEST_F(WatchedOutputs, AChangedMapThatIsLaidAfreshIsNamedAndSetAside) {
  // Its recipe has changed; or the file beside it is gone, so that the job must run again.
  const std::function<std::vector<std::string>()> causes[] = {
      [&] { return bake("2"); },
      [&] {
        std::filesystem::remove(file("maps/b.tmx"));
        return bake("1");
      }};
  for (const auto& rebake : causes) {
    // Both rounds share one folder. The first ends with bake("1") laying its own "2" over again,
    // so the second starts from files that hold "1" and gives no notice here.
    ASSERT_THAT(bake("1"), IsEmpty());
    write(file("maps/a.tmx"), "edited");
    EXPECT_THAT(rebake(), ElementsAre(AllOf(HasSubstr("assets/maps/a.tmx "),
                                            HasSubstr("kept as assets/edited/maps/a.tmx;"),
                                            HasSubstr(kRecipe))));
    EXPECT_EQ(read(file("edited/maps/a.tmx")), "edited");
    EXPECT_NE(read(file("maps/a.tmx")), "edited");
    EXPECT_THAT(bake("1"), IsEmpty());
  }
}

TEST_F(WatchedOutputs, AChangedMapThatNoJobMakesNowIsSetAside) {
  ASSERT_THAT(bake("1"), IsEmpty());
  write(file("maps/b.tmx"), "edited");
  // The version is the same, so only the shorter list of outputs tells that b.tmx has no maker. No
  // recipe is expected in the notice, as no job names one for this file.
  EXPECT_THAT(bake("1", {"maps/a.tmx"}),
              ElementsAre(AllOf(HasSubstr("assets/maps/b.tmx "),
                                HasSubstr("kept as assets/edited/maps/b.tmx"))));
  EXPECT_FALSE(std::filesystem::exists(file("maps/b.tmx")));
  EXPECT_EQ(read(file("edited/maps/b.tmx")), "edited");
}

TEST_F(WatchedOutputs, StampsOfTwoColumnsAreReadWithoutANoticeAndWatchedFromThen) {
  ASSERT_THAT(bake("1"), IsEmpty());
  // As a bake wrote them before it watched what it wrote: the outputs' bytes are not known.
  const std::filesystem::path stamps = folders_.assets / ".stamps/test";
  const std::string stamped = read(stamps);
  std::string old;
  // Cuts each line at its last tab, so that a stamp of three columns keeps its first two.
  for (const std::string_view line : base::split(stamped, '\n')) {
    if (!line.empty()) old += fmt::format("{}\n", line.substr(0, line.rfind('\t')));
  }
  write(stamps, old);
  write(file("maps/a.tmx"), "edited before");
  EXPECT_THAT(bake("1"), IsEmpty());
  EXPECT_EQ(read(file("maps/a.tmx")), "edited before");

  write(file("maps/a.tmx"), "edited after");
  EXPECT_THAT(bake("1"), ElementsAre(HasSubstr("assets/maps/a.tmx ")));
  // The old stamps return while a.tmx holds "edited after". With the bytes of the outputs unknown,
  // an edit cannot be told from a bake's own work, so version 2 is written over it without a
  // notice or a copy under edited.
  write(stamps, old);
  EXPECT_THAT(bake("2"), IsEmpty());
  EXPECT_EQ(read(file("maps/a.tmx")), "2");
  EXPECT_FALSE(std::filesystem::exists(file("edited")));
}

TEST(Jobs, AJobThatFailsIsCountedAsFailedNotBaked) {
  const base::TemporaryFolder root;
  const Folders folders{root.path(), root.path() / "content", root.path() / "assets"};
  const auto job = [&](const std::string& output, bool fails) {
    return Job{.outputs = {output}, .run = [&folders, output, fails] {
                 if (fails) throw std::runtime_error(output + ": cannot be made");
                 write(folders.assets / output, "made");
               }};
  };
  Report report;
  testing::internal::CaptureStderr();
  // The good job comes first and the failing one second; the exception's text becomes the problem
  // word for word, and the failure is left out of the baked count.
  run_jobs("test", {job("a.png", false), job("b.png", true)}, folders, report);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("test: 1 baked, 1 failed, 0 unchanged"));
  EXPECT_THAT(report.problems(), ElementsAre("b.png: cannot be made"));
}

}  // namespace
}  // namespace bake
