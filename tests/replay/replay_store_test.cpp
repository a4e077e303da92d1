/*
 * Checks how replays are kept in a folder: the names SaveReplay gives, which files ListReplays
 * takes for replays, and which ones PruneReplays leaves. Each test gets a folder of its own under
 * the temporary directory and a fixed local time, so exact file names can be expected. The replays
 * are nearly empty, with the score serving to tell them apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "replay/replay_file.h"
#include "replay/replay_store.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class ReplayStoreTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests running side by side apart. Only root is
  // created: the first save has to make dir itself, and one test puts a plain file in its place.
  ReplayStoreTest() {
    root = fs::temp_directory_path() /
           ("zandrel-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    dir = root / "replays";
  }
  ~ReplayStoreTest() override { fs::remove_all(root); }

  // Name and rank go together, as the reader refuses a name without a rank; the defaults leave the
  // game out of the table.
  static Replay Game(std::int32_t score, std::optional<std::string> name = {}, int rank = 0) {
    Replay replay;
    replay.program = "zandrel test";
    replay.random = {1, 2, 3, 4};
    replay.score = score;
    replay.name = std::move(name);
    replay.rank = rank;
    return replay;
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
      names.insert(entry.path().filename().string());
    return names;
  }

  fs::path root;
  fs::path dir;
  // 2026-12-21 08:15:02 in the local time zone, whatever it is.
  std::time_t when = [] {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 21, t.tm_hour = 8, t.tm_min = 15, t.tm_sec = 2;
    // A negative value lets mktime work out whether summer time applies, so the hour in the file
    // name stays 08 in any zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
  }();
};

TEST_F(ReplayStoreTest, EachReplayGetsANameOfItsOwnAndAppearsWhole) {
  const fs::path first = SaveReplay(dir, Game(1234), when);
  // Same second and same score, so the second file gets the counter 2 instead of replacing the
  // first; the third differs in score and needs none.
  const fs::path second = SaveReplay(dir, Game(1234), when);
  const fs::path third = SaveReplay(dir, Game(50), when);
  EXPECT_EQ(first.filename(), "2026-12-21-081502-1234.rpl");
  EXPECT_EQ(second.filename(), "2026-12-21-081502-1234-2.rpl");
  EXPECT_EQ(third.filename(), "2026-12-21-081502-50.rpl");
  EXPECT_EQ(Names().size(), 3u) << "no temporary file stays behind";
  EXPECT_EQ(ReadReplayFile(second).score, 1234);
}

TEST_F(ReplayStoreTest, AReplaysPathThatIsAFileFailsWithOneLine) {
  std::ofstream(dir) << "not a directory";
  try {
    SaveReplay(dir, Game(10), when);
    // Reached only if SaveReplay returns without throwing.
    FAIL() << "no error";
  } catch (const ReplayError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find(dir.string()), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  }
}

TEST_F(ReplayStoreTest, TheTablesReplaysAndTheLastOthersAreKept) {
  // Sixty ordinary games, a minute apart; two of them entered row 1 of the table, the later one
  // (it won the tie) still stands there. Two files are none of ours.
  for (int i = 0; i < 60; ++i) {
    const bool row1 = i == 3 || i == 5;
    // Ordinary games score their own minute, so a score seen later tells which game was kept.
    SaveReplay(dir, row1 ? Game(900, "Ann", 1) : Game(i), when + 60 * i);
  }
  std::ofstream(dir / "notes.txt") << "mine";
  std::ofstream(dir / "old.rpl") << "mine too";
  // Both of Ann's replays get row 1 from this function, with 0 meaning no row; it is
  // ClaimTableRows that settles which of the two holds the row.
  const auto rowOf = [](const Replay& header) { return header.name == "Ann" ? header.rank : 0; };
  PruneReplays(dir, rowOf);

  const auto kept = ListReplays(dir);
  // One table replay and the 50 newest others. Those are games 59 down to 10, and Ann's earlier
  // one, game 3, counts as an other and is too old to stay.
  ASSERT_EQ(kept.size(), 51u);
  const auto claims = ClaimTableRows(kept, rowOf);
  int tableReplays = 0;
  std::int32_t oldestOther = -1;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (claims[i] == 0) {
      // Overwritten for each other replay, so it ends with the last in the list, which is the
      // oldest because the list runs from newest to oldest.
      oldestOther = kept[i].header.score;
      continue;
    }
    ++tableReplays;
    EXPECT_EQ(kept[i].path.filename(), "2026-12-21-082002-900.rpl") << "the newest of the row";
  }
  EXPECT_EQ(tableReplays, 1);
  EXPECT_EQ(oldestOther, 10) << "the oldest other kept is the 50th newest";
  EXPECT_TRUE(Names().contains("notes.txt"));
  EXPECT_TRUE(Names().contains("old.rpl"));
}

// Only the names the store gives are its replays: anything else in the folder is the player's,
// listed never and so never removed.
TEST_F(ReplayStoreTest, OnlyTheStoresOwnNamesAreListed) {
  const fs::path saved = SaveReplay(dir, Game(7), when);
  // Every case gets the bytes of a real replay, so the name alone decides whether it is listed.
  const std::string bytes = [&saved] {
    std::ifstream in(saved, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  struct Case {
    const char* name;
    int counter;  // 0: not listed
  };
  // A name without a counter counts as 1. Counters up to 9999 are taken, while 10000 is not.
  const Case cases[] = {
      {"2026-12-20-235959-0.rpl", 1},        {"2026-12-20-235959-123456.rpl", 1},
      {"2026-12-20-235959-12-2.rpl", 2},     {"2026-12-20-235959-12-9999.rpl", 9999},
      {"2026-12-20-235959-12-10000.rpl", 0}, {"2026-12-20-235959-12-.rpl", 0},
      {"2026-12-20-235959--2.rpl", 0},       {"2026-12-20-235959.rpl", 0},
      {"2026-12-20-23595-12.rpl", 0},        {"2026-12-2a-235959-12.rpl", 0},
      {"2026_12-20-235959-12.rpl", 0},       {"2026-12-20-235959-12-2-3.rpl", 0},
      {"2026-12-20-235959-1x.rpl", 0},       {"2026-12-20-235959-12.rpl.tmp", 0},
      {"x2026-12-20-235959-12.rpl", 0},      {"2026-12-20-235959-12.RPL", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir / c.name, std::ios::binary) << bytes;
    bool listed = false;
    for (const StoredReplay& stored : ListReplays(dir)) {
      // The replay saved at the start is still in the folder and listed too, so other names are
      // passed over.
      if (stored.path.filename() != c.name) continue;
      listed = true;
      EXPECT_EQ(stored.stamp, "2026-12-20-235959");
      EXPECT_EQ(stored.counter, c.counter);
    }
    EXPECT_EQ(listed, c.counter != 0);
    fs::remove(dir / c.name);
  }
}

}  // namespace
}  // namespace zandrel
