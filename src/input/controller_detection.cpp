#include "controller_detection.h"

#include <linux/input-event-codes.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// A capability bitmap as the kernel writes it: hexadecimal words of its `long`, the highest
// first, leading zero words left out.
class Bitmap {
 public:
  explicit Bitmap(const fs::path& file) {
    std::ifstream in(file);
    std::string word;
    while (in >> word) words.insert(words.begin(), std::stoull(word, nullptr, 16));
  }
  bool Has(int bit) const {
    const std::size_t index = static_cast<std::size_t>(bit) / kWordBits;
    return index < words.size() && (words[index] >> (bit % kWordBits) & 1) != 0;
  }
  bool Any(int first, int last) const {
    for (int bit = first; bit <= last; ++bit) {
      if (Has(bit)) return true;
    }
    return false;
  }

 private:
  static constexpr int kWordBits = sizeof(long) * CHAR_BIT;
  std::vector<std::uint64_t> words;  // the lowest first
};

bool IsController(const fs::path& capabilities) {
  try {
    const Bitmap events(capabilities / "ev");
    const Bitmap keys(capabilities / "key");
    const Bitmap axes(capabilities / "abs");
    const bool buttons = events.Has(EV_KEY);
    if (buttons &&
        (keys.Any(BTN_JOYSTICK, BTN_THUMBR) || keys.Any(BTN_TRIGGER_HAPPY, BTN_TRIGGER_HAPPY40))) {
      return true;
    }
    if (!events.Has(EV_ABS) || !axes.Has(ABS_X) || !axes.Has(ABS_Y)) return false;
    // Touchpads, tablets and some mice report absolute axes too.
    return !buttons || !(keys.Has(BTN_TOUCH) || keys.Has(BTN_TOOL_FINGER) || keys.Has(BTN_MOUSE));
  } catch (const std::exception&) {
    return false;  // a device that went while it was read, or a file the kernel did not write
  }
}

}  // namespace

bool ControllerPresent(const InputRoots& roots) {
  std::error_code error;
  const fs::directory_iterator end;
  for (fs::directory_iterator device(fs::path(roots.sys) / "class/input", error);
       !error && device != end; device.increment(error)) {
    const std::string name = device->path().filename().string();
    if (!name.starts_with("event")) continue;
    const fs::path node = fs::path(roots.dev) / "input" / name;
    if (IsController(device->path() / "device/capabilities") && access(node.c_str(), R_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace zandrel
