/*
 * Kills, damages and starves a preference store on disk, then opens it afresh and checks what it
 * still reads. The store keeps its database in one file, with a log (-wal) and an index (-shm)
 * beside it while it is in use. What ends or limits a process runs in a forked child or under
 * EXPECT_EXIT, which tells its result by exit code, so the test program itself lives on without
 * the limits. A store that goes out of scope saves what was set, which is why some tests never
 * call Flush.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <set>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/Faults.h"
#include "support/Game.h"

namespace {

// GoogleTest builds a new fixture for each test, so a test starts with a folder of its own. The
// folder must be declared before the file, whose path is made from it.
struct Storage : testing::Test {
  TempFolder folder;
  std::filesystem::path file = folder.path / "preferences.db";
};

TEST_F(Storage, AKilledWriterLeavesItsLastFlushWhole) {
  // The kill comes round * 170 microseconds after the first report, from 0 to 4080, so that it
  // falls at different points of a write. The file is kept from round to round, and a new writer
  // counts on from what it finds there.
  for (int round = 0; round < 25; ++round) {
    int flushed[2];
    ASSERT_EQ(pipe(flushed), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Preferences store(file);
      for (int count = store.GetInt("count") + 1;; ++count) {
        store.Set("count", count);
        store.Set("text", std::string(30'000, 'a' + count % 26));
        // A count goes down the pipe after its flush has succeeded, so whatever the parent reads
        // was already saved. The child leaves by _exit or by the kill, and never runs on into the
        // parent's half of the test.
        if (!store.Flush() || write(flushed[1], &count, sizeof count) < 0) _exit(1);
      }
    }
    // Without this the parent would hold a writing end itself, and the loop that drains the pipe
    // would wait for ever instead of meeting its end once the writer is dead.
    close(flushed[1]);
    int last = 0;
    ASSERT_GT(read(flushed[0], &last, sizeof last), 0);
    usleep(round * 170);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(flushed[0], &last, sizeof last) > 0) continue;
    close(flushed[0]);

    const Preferences store(file);
    // More than the last report is allowed: the kill may fall after a flush and before its count
    // was written to the pipe.
    ASSERT_GE(store.GetInt("count"), last);
    // Count and text were flushed together, so they must match: a count of 27 goes with 30,000
    // times 'b', as 27 % 26 is 1.
    ASSERT_TRUE(store.GetString("text") == std::string(30'000, 'a' + store.GetInt("count") % 26));
  }
}

TEST_F(Storage, ADamagedFileIsKeptAside) {
  const std::string garbage(5000, 'x');
  std::ofstream(file) << garbage;
  Preferences(file).Set("key", "value");
  EXPECT_EQ(Preferences(file).GetString("key"), "value");
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), garbage.size());
}

// What is set aside is the file alone when its log holds nothing: no empty log or index stays beside it.
TEST_F(Storage, ADamagedFileIsSetAsideWithNothingEmptyBesideIt) {
  // The first damage is a file that was never a database. The second leaves the first 8192 bytes
  // of a real one as they are and overwrites the next 16,384; the store is closed before that, so
  // that its values are in the file.
  const std::function<void()> damages[] = {[this] { std::ofstream(file) << std::string(5000, 'x'); },
                                           [this] {
                                             {
                                               Preferences store(file);
                                               for (int key = 0; key < 300; ++key)
                                                 store.Set(std::to_string(key), std::string(200, 'v'));
                                             }
                                             std::fstream database(file,
                                                                   std::ios::in | std::ios::out | std::ios::binary);
                                             database.seekp(2 * 4096);
                                             database << std::string(4 * 4096, 'U');
                                           }};
  for (const auto& damage : damages) {
    // The second damage must not find what the first one left, as the names in the folder are
    // compared exactly.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry);
    damage();
    const auto size = std::filesystem::file_size(file);
    Preferences(file).Set("key", "value");
    EXPECT_EQ(Preferences(file).GetString("key"), "value");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      names.insert(entry.path().filename());
    }
    EXPECT_THAT(names, testing::ElementsAre("preferences.db", "preferences.db.damaged"));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), size);
  }
}

TEST_F(Storage, AFailedFlushIsReportedOnceAndTriedAgain) {
  const auto fillTheDisk = [this] {
    Preferences store(file);
    store.Set("key", "good");
    store.Flush();
    // A write beyond the limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit alone is lowered, far below the 500,000 bytes to be saved. The hard one stays
    // infinite, so the soft one can be raised again.
    rlimit limit{100'000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    store.Set("key", std::string(500'000, 'x'));
    // Two flushes fail in a row, and a second store on the same file still reads the value flushed
    // before.
    const bool failed = !store.Flush() && !store.Flush() && Preferences(file).GetString("key") == "good";
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(failed && store.Flush() && Preferences(file).GetString("key").size() == 500'000 ? 0 : 1);
  };
  // The pattern spans the whole error output and allows a single line, so the second failure must
  // add no message.
  EXPECT_EXIT(fillTheDisk(), testing::ExitedWithCode(0), "^The game could not be saved[^\n]*\n$");
}

// With no room for the log's index beside the file, the store still reads all that a killed writer left in the log,
// and saves what changed once there is room again.
TEST_F(Storage, AFullDeviceReadsAllThatAKilledWriterLeft) {
  const auto play = [this] {
    SmallDevice device(folder.path);
    const pid_t writer = fork();
    if (writer == 0) {
      Preferences store(file);
      store.Set("count", 7);
      store.Flush();
      // Killed by its own hand, the writer never closes the store, and what it flushed stays in
      // the log.
      kill(getpid(), SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    const bool inTheLog = std::filesystem::file_size(file.string() + "-wal") > 0;
    // With the old index gone the next store would have to make a new one, for which the filled
    // device has no room.
    std::filesystem::remove(file.string() + "-shm");
    device.Fill();
    bool read, refused, saved;
    {
      Preferences store(file);
      read = store.GetInt("count") == 7;
      store.Set("count", 8);
      refused = !store.Flush() && store.failure() == Preferences::Failure::NoRoom;
      // The same store then saves the 8 it was refused, with no second call to Set.
      device.Empty();
      saved = store.Flush();
    }
    _exit(inTheLog && read && refused && saved && Preferences(file).GetInt("count") == 8 ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "cannot be written");
}

// The log beside the file holds what each flush wrote: a value set again as it stands is not among it.
TEST_F(Storage, AFlushWritesOnlyWhatChanged) {
  const auto log = [this] { return std::filesystem::file_size(file.string() + "-wal"); };
  // The store stays open to the end, since the log does not outlast its closing.
  Preferences store(file);
  const std::string record(100'000, 'r');
  store.Set("record", record);
  store.Set("count", 1);
  ASSERT_TRUE(store.Flush());
  const auto before = log();
  for (int count = 2; count <= 3; ++count) {
    store.Set("record", record);
    store.Set("count", count);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_LT(log() - before, record.size() / 5);  // Two more copies of it would be twice its size.
  EXPECT_EQ(Preferences(file).GetInt("count"), 3);
}

TEST_F(Storage, TheDataFolderIsOneGamesAndMustBeWritable) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  // It must outlive both checks: it holds the folder against the second, and the lock in it is a
  // file, beneath which no folder can be made.
  const DataFolder first(folder.path);
  EXPECT_THAT([&] { DataFolder second(folder.path); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  EXPECT_THAT([&] { DataFolder inFile(folder.path / "lock" / "x"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
