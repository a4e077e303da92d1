#include <QApplication>

#include "main_form.h"
#include "options_panel.h"

// What a game controller sees of the window.

namespace zandrel {

// PanelOK is hidden exactly while a result waits for its name.
PadScene TMainForm::Scene() const {
  PadScene scene;
  scene.keysElsewhere = panelOk->isHidden() || QApplication::activeModalWidget() != nullptr;
  scene.playing = game->TickRunning();
  scene.gameInProgress = game->GameInProgress();
  scene.panelShown =
      !highPanel->isHidden() || !panelCredit->isHidden() || !panelOptions->isHidden();
  return scene;
}

// The options panel lies over the others, and the high-score panel over the credits panel: the
// OK in sight is pressed.
void TMainForm::PressPanelOk() {
  if (!panelOptions->isHidden()) {
    OptionsOkClick();
  } else if (!highPanel->isHidden()) {
    ButtonokClick();
  } else if (!panelCredit->isHidden()) {
    Button1Click();
  }
}

}  // namespace zandrel
