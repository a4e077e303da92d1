/*
 * Runs NewPack on paths under the temporary directory and judges the result by its return code, by
 * the text in `out` and `err`, by the level checker and by playing a level. Each test has its own
 * `root`, which SetUp clears but does not create, so a test that needs something there beforehand
 * makes the directory itself.
 */
#include "template_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_checker.h"
#include "level_run.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class TemplatePack : public ::testing::Test {
 protected:
  void SetUp() override {
    root =
        fs::temp_directory_path() /
        ("zandrel-template-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }

  int New(const fs::path& directory) {
    // Emptied first, so that a second call in one test is judged by its own messages.
    out.str("");
    err.str("");
    return NewPack(directory, out, err);
  }

  fs::path root;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(TemplatePack, WritesFiftyLevelsThatPassTheCheckerIntoANewDirectory) {
  const fs::path pack = root / "my pack";
  ASSERT_EQ(New(pack), 0) << err.str();
  EXPECT_TRUE(CheckLevelDirectory(pack).empty());
  EXPECT_NE(out.str().find("zandrel-levels check " + pack.string()), std::string::npos);
  std::ifstream first(pack / "b1.qwe", std::ios::binary);
  std::string title;
  std::getline(first, title);
  // rfind with position 0 matches only at the very start; the rest of the title is left open.
  EXPECT_EQ(title.rfind("Level 1 (this line is free text): edit the 28 rows below", 0), 0) << title;
  EXPECT_FALSE(fs::exists(pack / "b51.qwe"));
}

TEST_F(TemplatePack, ItsLevelCanBeCleared) {
  ASSERT_EQ(New(root), 0) << err.str();
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    EXPECT_TRUE(PlayLevel(root, 50, seed).cleared) << "seed " << seed;
  }
}

TEST_F(TemplatePack, NeverWritesOverALevelFile) {
  fs::create_directories(root);
  std::ofstream(root / "b7.qwe") << "mine";
  EXPECT_EQ(New(root), 1);
  EXPECT_NE(err.str().find("b7.qwe already exists"), std::string::npos) << err.str();
  // b1 comes before b7, so its absence shows that the refusal came before anything was written,
  // not when b7's turn came.
  EXPECT_FALSE(fs::exists(root / "b1.qwe"));
  std::ifstream kept(root / "b7.qwe");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "mine");
}

TEST_F(TemplatePack, AFileInTheWayIsAnError) {
  fs::create_directories(root);
  std::ofstream(root / "pack") << "a file";
  EXPECT_EQ(New(root / "pack"), 1);
  EXPECT_NE(err.str().find("cannot make the directory"), std::string::npos) << err.str();
  // Here the file stands where a parent directory is needed, not at the target itself.
  EXPECT_EQ(New(root / "pack" / "inner"), 1);
}

}  // namespace
}  // namespace zandrel
