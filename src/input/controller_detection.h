#pragma once

#include <string>

namespace zandrel {

// Where the kernel shows its input devices: what each can do under sys, its node under dev. The
// tests give a tree of their own.
struct InputRoots {
  std::string sys = "/sys";
  std::string dev = "/dev";
};

// Whether a game controller is plugged in that this user can read, told without SDL from the
// capabilities the kernel lists for every input device (readable by anyone): a device with a
// joystick or gamepad button, or with both main axes and nothing of a touchpad, a tablet or a
// mouse. A device whose node this user may not open does not count until its permissions change.
bool ControllerPresent(const InputRoots& roots);

}  // namespace zandrel
