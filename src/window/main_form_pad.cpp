/*
 * Sums up the window's state as a PadScene and turns controller actions into the same click
 * handlers and name-box keys that mouse and keyboard use.
 */
#include <QApplication>
#include <QMessageBox>

#include "main_form.h"
#include "name_box.h"
#include "options_panel.h"

// What a game controller sees of the window.

namespace zandrel {

PadScene TMainForm::Scene() const {
  PadScene scene;
  // True for any modal widget, whereas PressMessageOk accepts only a QMessageBox.
  scene.messageBox = QApplication::activeModalWidget() != nullptr;
  scene.nameEntry = NameEntryOpen();
  scene.playing = game->TickRunning();
  scene.gameInProgress = game->GameInProgress();
  scene.panelShown = !Hidden(highPanel) || !Hidden(panelCredit) || !Hidden(panelOptions);
  // With credits and high scores both open this is false though panelShown is true, matching
  // PressPanelOk, which closes the high scores first.
  scene.creditsOnTop = Hidden(highPanel) && !Hidden(panelCredit) && Hidden(panelOptions);
  return scene;
}

// The options panel lies over the others, and the high-score panel over the credits panel: the
// OK in sight is pressed.
void TMainForm::PressPanelOk() {
  if (!Hidden(panelOptions)) {
    OptionsOkClick();
  } else if (!Hidden(highPanel)) {
    ButtonokClick();
  } else if (!Hidden(panelCredit)) {
    Button1Click();
  }
}

// With no modal widget, or one of another type, the cast gives null and nothing happens.
void TMainForm::PressMessageOk() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
}

// Cheap to repeat: ShowHints returns at once when the pad's hints already show.
void TMainForm::InputFromPad() {
  ShowHints(HintDevice::Pad);
}

void TMainForm::NameEntry(NameAction action) {
  // Set only while the action runs, so it marks name-box changes that come from the pad.
  padTyping = true;
  TypeInNameBox(action);
  padTyping = false;
}

void TMainForm::TypeInNameBox(NameAction action) {
  switch (action) {
    case NameAction::NextLetter:
      hightext->StepPick(1);
      break;
    case NameAction::PreviousLetter:
      hightext->StepPick(-1);
      break;
    case NameAction::Take:
      hightext->TakePick();
      break;
    case NameAction::Erase:
      hightext->PressKey(Qt::Key_Backspace);
      break;
    case NameAction::CursorLeft:
      hightext->PressKey(Qt::Key_Left);
      break;
    case NameAction::CursorRight:
      hightext->PressKey(Qt::Key_Right);
      break;
    case NameAction::Finish:
      hightext->PressKey(Qt::Key_Return);
      break;
  }
}

}  // namespace zandrel
