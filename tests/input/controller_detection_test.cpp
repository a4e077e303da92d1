/*
 * Runs the controller detection against a fake tree of device entries and nodes instead of the
 * machine's own. Each test builds a tree, adds devices and nodes by event number and passes the
 * tree's roots to the detection. The first two tests ask only what a device is, the last also
 * whether a user may open its node.
 */
#include "input/controller_detection.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_input_tree.h"

namespace zandrel::testing {
namespace {

struct Device {
  const char* what;
  DeviceCapabilities capabilities;
  bool controller;
};

// Each device alone beside a keyboard, as the kernel describes real ones.
const std::vector<Device> kDevices = {
    {"a gamepad", kGamepad, true},
    {"a flight stick", {"1b", "fff00000000 0 0 0 0", "30063"}, true},
    {"a dance mat with only the extra buttons", {"3", "1 0 0 0 0 0 0 0 0 0 0 0", "0"}, true},
    {"a wheel of axes without buttons", {"9", "0", "7"}, true},
    {"a keyboard", kKeyboard, false},
    {"a mouse", kMouse, false},
    {"a touchpad", {"b", "6420 10000 0 0 0 0", "2e0800000003"}, false},
    {"a pen tablet", {"1b", "1c03 0 0 0 0 0", "1000d000003"}, false},
    {"a virtual machine's absolute pointer", {"1f", "1f0000 0 0 0 0", "3"}, false},
    {"a device whose files cannot be read as bitmaps", {"zz", "-", ""}, false},
};

TEST(ControllerDetectionTest, TellsControllersFromOtherDevices) {
  for (const Device& device : kDevices) {
    // A new tree for each case keeps the previous device out of the answer; the keyboard shows
    // that a controller is found beside another device.
    FakeInputTree tree;
    tree.AddDevice(2, kKeyboard);
    tree.AddNode(2);
    tree.AddDevice(7, device.capabilities);
    tree.AddNode(7);
    EXPECT_EQ(ControllerPresent(tree.Roots()), device.controller) << device.what;
  }
}

TEST(ControllerDetectionTest, NoDevicesAtAllIsNoController) {
  FakeInputTree tree;
  EXPECT_FALSE(ControllerPresent(tree.Roots()));
  // Missing root directories give the plain answer no, as empty ones do.
  EXPECT_FALSE(ControllerPresent({"/nonexistent-directory", "/nonexistent-directory"}));
}

// A controller counts once the kernel lists it and its node is there for the user to open.
TEST(ControllerDetectionTest, AControllerCountsOnceItsNodeCanBeOpened) {
  FakeInputTree tree;
  tree.AddDevice(3, kMouse);
  tree.AddNode(3);
  EXPECT_FALSE(ControllerPresentForAUser(tree.Roots()));
  tree.AddDevice(11, kGamepad);
  EXPECT_FALSE(ControllerPresentForAUser(tree.Roots())) << "listed, but no node yet";
  // The detection must run without root's rights here, because root could open even a node with no
  // permission bits.
  tree.AddNode(11, 0000);
  EXPECT_FALSE(ControllerPresentForAUser(tree.Roots())) << "a node the user may not open";
  tree.ChangeMode(11, 0644);
  EXPECT_TRUE(ControllerPresentForAUser(tree.Roots())) << "the desktop granted it";
}

}  // namespace
}  // namespace zandrel::testing
