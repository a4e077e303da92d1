#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "input/controller_detection.h"

namespace zandrel::testing {

// What an input device tells of itself, as the kernel writes its capability files.
struct DeviceCapabilities {
  std::string ev;
  std::string key;
  std::string abs;
};

// Taken from real devices.
inline const DeviceCapabilities kGamepad{"20000b", "7cdb000000000000 0 0 0 0", "3003f"};
inline const DeviceCapabilities kKeyboard{
    "120013", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe", "0"};
inline const DeviceCapabilities kMouse{"17", "1f0000 0 0 0 0", "0"};

// The kernel's input devices and their nodes in a temporary directory that every user may read,
// as roots for the controller detection.
class FakeInputTree {
 public:
  FakeInputTree();
  ~FakeInputTree();
  FakeInputTree(const FakeInputTree&) = delete;
  FakeInputTree& operator=(const FakeInputTree&) = delete;

  const InputRoots& Roots() const { return roots; }
  // The entry of device eventN under sys, without its node.
  void AddDevice(int number, const DeviceCapabilities& capabilities);
  // The node of device eventN under dev, with these permission bits.
  void AddNode(int number, mode_t mode = 0644);
  void ChangeMode(int number, mode_t mode);
  // An empty file, such as a node of another kind.
  static void WriteFile(const std::string& path);

 private:
  std::filesystem::path Node(int number) const;

  std::filesystem::path top;
  InputRoots roots;
};

// The detection as an ordinary user sees it: when the tests run as root, who may read every
// node, it runs in a child process as nobody.
bool ControllerPresentForAUser(const InputRoots& roots);

}  // namespace zandrel::testing
