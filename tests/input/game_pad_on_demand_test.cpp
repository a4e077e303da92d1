// The controllers set up on demand: SDL stays out of the process until a controller is plugged
// in, which the device nodes tell. This binary does not link SDL.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "fake_input_tree.h"
#include "input/game_pad.h"
#include "input/input_node_watch.h"
#include "system/sdl_library.h"

namespace zandrel::testing {
namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_input";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  void TearDown() override { application.reset(); }

 private:
  std::unique_ptr<QCoreApplication> application;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class IdleTarget : public PadTarget {
 public:
  PadScene Scene() const override { return {}; }
  void FormKeyDown(int) override {}
  void PressPanelOk() override {}
  void PressMessageOk() override {}
  void NameEntry(NameAction) override {}
  void ToggleWindowed() override {}
  void InputFromPad() override {}
};

TEST(InputNodeWatchTest, TellsOfANewEventNodeAndOfChangedPermissions) {
  FakeInputTree tree;
  int told = 0;
  const InputNodeWatch watch(tree.Roots().dev, [&told] { ++told; });
  ASSERT_TRUE(watch.Watching());
  const auto toldAgain = [&told] {
    const bool again = QTest::qWaitFor([&told] { return told > 0; }, 2000);
    told = 0;
    return again;
  };
  tree.AddNode(4);
  EXPECT_TRUE(toldAgain()) << "a new node";
  tree.ChangeMode(4, 0600);
  EXPECT_TRUE(toldAgain()) << "new permissions";
  // The other nodes a device brings come with its event node: they alone wake nobody.
  FakeInputTree::WriteFile(tree.Roots().dev + "/input/js0");
  QTest::qWait(200);
  EXPECT_EQ(told, 0);
}

TEST(InputNodeWatchTest, AMissingDirectoryIsNotWatched) {
  const InputNodeWatch watch("/nonexistent-directory", [] {});
  EXPECT_FALSE(watch.Watching());
}

// One case, since SDL stays in the process once it is opened.
TEST(GamePadOnDemandTest, SdlIsOpenedWhenAControllerIsPluggedInAndPolledOnlyWhileItSettles) {
  ASSERT_FALSE(SdlInProcess()) << "this test needs a process without SDL";
  FakeInputTree tree;
  tree.AddDevice(2, kKeyboard);
  tree.AddNode(2);
  IdleTarget target;
  GamePad pad(tree.Roots());
  pad.Connect(target);
  QTest::qWait(100);
  EXPECT_FALSE(pad.Started());
  EXPECT_FALSE(SdlInProcess());
  EXPECT_EQ(pad.PollInterval(), 0);

  tree.AddDevice(5, kMouse);  // a mouse plugged in changes nothing
  tree.AddNode(5);
  QTest::qWait(200);
  EXPECT_FALSE(SdlInProcess());

  tree.AddDevice(9, kGamepad);
  tree.AddNode(9);
  ASSERT_TRUE(QTest::qWaitFor([&pad] { return pad.Started(); }, 2000));
  EXPECT_TRUE(SdlInProcess());
  // SDL's own hot-plug handling is polled for a while, then, with nothing attached, not at all.
  EXPECT_EQ(pad.PollInterval(), GamePad::kIdleInterval);
  EXPECT_TRUE(
      QTest::qWaitFor([&pad] { return pad.PollInterval() == 0; }, GamePad::kSettleMs + 2000));
  EXPECT_EQ(pad.Attached(), 0);
}

}  // namespace
}  // namespace zandrel::testing
