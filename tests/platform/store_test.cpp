#include "platform/store.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "platform/store_file.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr Key<int> kGold{"gold"};
constexpr Key<int> kLevel = Key<int>("lv%d", 3).followed_by("_save%d", 2);

struct CountingDisk : StoreDisk {
  base::Status write(const StoreValues& changes, Sync) override {
    if (full) return base::Error{"full"};
    writes.push_back(changes);
    return base::kOk;
  }
  std::vector<StoreValues> writes;
  bool full = false;
};

TEST(Store, AFlushWritesOnlyWhatChangedAndKeepsItAfterAFailure) {
  CountingDisk disk;
  Store store({{"gold", 5}}, disk);
  store.set(kGold, 5);
  EXPECT_TRUE(store.flush());
  store.set(kLevel, 9);
  disk.full = true;
  EXPECT_FALSE(store.flush());
  disk.full = false;
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.flush());
  EXPECT_THAT(disk.writes, ElementsAre(ElementsAre(Pair("lv3_save2", StoreValue(9)))));
  EXPECT_EQ(store.get(Key<float>("gold")), 5.0F);
}

TEST(Store, AFailedCommitChangesNothing) {
  CountingDisk disk;
  Store store({{"gold", 5}}, disk);
  disk.full = true;
  EXPECT_FALSE(store.commit({{"gold", 6}, {"lv3_save2", 1}}));
  EXPECT_EQ(store.snapshot(), (StoreValues{{"gold", 5}}));
}

TEST(StoreFile, KeepsEveryTypeAndAdmitsOneGameAtATime) {
  const base::TemporaryFolder folder;
  const StoreValues values = {{"int", -7},
                              {"bool", true},
                              {"float", 0.135F},
                              {"double", 141.123456789},
                              {"text", "ピーノ'"}};
  {
    auto first = open_store(folder.path());
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->disk->write(values, StoreDisk::Sync::kLater));
    const auto second = open_store(folder.path());
    ASSERT_FALSE(second);
    EXPECT_THAT(second.error().message, HasSubstr("already running"));
  }
  EXPECT_EQ(open_store(folder.path())->content, values);
}

TEST(StoreFile, AnUnreadableStoreIsMovedAsideAndNeverOverwritten) {
  const base::TemporaryFolder folder;
  std::map<std::string, std::string> kept;
  for (const std::string& junk : {std::string(5000, 'x'), std::string(5000, 'y')}) {
    ASSERT_TRUE(base::write_file(folder.path() / "store.sqlite", junk));
    const auto opened = open_store(folder.path());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->disk->write({{"gold", 1}}, StoreDisk::Sync::kNow));
    kept[opened->damaged_copy] = junk;
  }
  EXPECT_EQ(kept.size(), 2U);
  for (const auto& [path, junk] : kept) EXPECT_EQ(*base::read_file(path), junk);
}

TEST(StoreFile, AKillAtAnyMomentLeavesTheLastCompleteFlush) {
  for (const useconds_t moment : {0U, 700U, 3000U, 11000U}) {
    const base::TemporaryFolder folder;
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // Flushes that each change two keys together, as a save does, until it is killed.
      auto opened = open_store(folder.path());
      if (!opened) _exit(1);
      for (int round = 1;; ++round) {
        const std::string text(round % 5000, 'x');
        if (!opened->disk->write({{"round", round}, {"text", text}}, StoreDisk::Sync::kLater)) {
          _exit(2);
        }
        if (round == 1 && write(started[1], "!", 1) != 1) _exit(3);
      }
    }
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    usleep(moment);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(started[0]);
    close(started[1]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    const auto reopened = open_store(folder.path());
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->damaged_copy.empty());
    const int round = std::get<int>(reopened->content.at("round"));
    EXPECT_GE(round, 1);
    EXPECT_EQ(std::get<std::string>(reopened->content.at("text")), std::string(round % 5000, 'x'));
  }
}

}  // namespace
}  // namespace tarnwick
