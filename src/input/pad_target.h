#pragma once

#include "pad_mapping.h"

namespace zandrel {

// The window as the controllers reach it.
class PadTarget {
 public:
  virtual ~PadTarget() = default;
  virtual PadScene Scene() const = 0;
  // The window's key handler, given a key code as if it came from the keyboard.
  virtual void FormKeyDown(int key) = 0;
  // Presses the OK button of the open panel.
  virtual void PressPanelOk() = 0;
  // Presses the OK button of the open message box.
  virtual void PressMessageOk() = 0;
  // Acts in the open name box.
  virtual void NameEntry(NameAction action) = 0;
  // Switches between full screen and a framed window.
  virtual void ToggleWindowed() = 0;
  // Told of every press on a controller, before it acts, so that the hints show its buttons.
  virtual void InputFromPad() = 0;
};

}  // namespace zandrel
