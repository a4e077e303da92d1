/*
 * Builds a small copy of the kernel's input directories from ordinary files, so that tests can
 * plug in devices without hardware. Entries under sys and nodes under dev are added separately,
 * which lets a test show a device whose node is still missing. A node must exist before its mode
 * can change, and the whole tree goes with the object.
 */
#include "fake_input_tree.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace zandrel::testing {

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text << '\n';
}

constexpr uid_t kNobody = 65534;

}  // namespace

FakeInputTree::FakeInputTree() {
  std::string pattern = (fs::temp_directory_path() / "zandrel-input-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
  top = pattern;
  // mkdtemp makes the directory for its owner alone; without these bits the child running as
  // nobody could not reach the files.
  fs::permissions(top, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  roots = {(top / "sys").string(), (top / "dev").string()};
  fs::create_directories(top / "sys/class/input");
  fs::create_directories(top / "dev/input");
}

FakeInputTree::~FakeInputTree() {
  // With an error code, remove_all reports a failed removal without throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(top, ignored);
}

void FakeInputTree::AddDevice(int number, const DeviceCapabilities& capabilities) {
  const fs::path directory =
      top / "sys/class/input" / ("event" + std::to_string(number)) / "device/capabilities";
  fs::create_directories(directory);
  Write(directory / "ev", capabilities.ev);
  Write(directory / "key", capabilities.key);
  Write(directory / "abs", capabilities.abs);
}

void FakeInputTree::WriteFile(const std::string& path) {
  Write(path, "");
}

void FakeInputTree::AddNode(int number, mode_t mode) {
  WriteFile(Node(number).string());
  // The umask limits the mode of a new file, so chmod sets the exact bits afterwards.
  ChangeMode(number, mode);
}

void FakeInputTree::ChangeMode(int number, mode_t mode) {
  if (chmod(Node(number).c_str(), mode) != 0) throw std::runtime_error("chmod failed");
}

fs::path FakeInputTree::Node(int number) const {
  return top / "dev/input" / ("event" + std::to_string(number));
}

bool ControllerPresentForAUser(const InputRoots& roots) {
  if (geteuid() != 0) return ControllerPresent(roots);
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first, since after setuid the process may no longer change it.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(ControllerPresent(roots) ? 1 : 0);
  }
  int status = 0;
  // Exit codes 0 and 1 carry the answer; 2 or a death by signal throws, so a failed run cannot
  // pass for no controller.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) > 1) {
    throw std::runtime_error("the detection as nobody did not run");
  }
  return WEXITSTATUS(status) == 1;
}

}  // namespace zandrel::testing
