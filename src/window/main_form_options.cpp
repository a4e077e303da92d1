#include <QKeyEvent>

#include "key_codes.h"
#include "main_form.h"
#include "ok_button.h"
#include "options_panel.h"

// The controls-and-options panel in the window: opened by F5 and the controller, closed by its
// OK button and hidden by Start, as the other panels are; its changes are applied and saved at
// once.

namespace zandrel {

void TMainForm::BuildOptionsPanel() {
  panelOptions = new OptionsPanel(this, settings);
  panelOptions->hide();
  panelOptions->onChange = [this] {
    Guarded([this] {
      ApplyVolumes();
      SaveSettings();
    });
  };
  panelOptions->onOk = [this] { OptionsOkClick(); };
  panelOptions->setCursor(Qt::ArrowCursor);
}

void TMainForm::ToggleOptions() {
  Guarded([this] {
    BuildHiddenPanels();
    panelOptions->CancelCapture();
    panelOptions->Refresh();
    TogglePanel(panelOptions);
  });
}

void TMainForm::OptionsOkClick() {
  Guarded([this] {
    panelOptions->CancelCapture();
    HidePanel(panelOptions);
  });
}

// While a key button waits, the next key is its new key and does nothing else; Escape gives up
// the wait.
bool TMainForm::OptionsTakeKey(QKeyEvent* event) {
  if (panelOptions == nullptr || panelOptions->isHidden() || !panelOptions->Capturing()) {
    return false;
  }
  if (event->isAutoRepeat()) return true;
  if (event->key() == Qt::Key_Escape) {
    panelOptions->CancelCapture();
  } else {
    panelOptions->CaptureKey(GameKeyCode(event->key()), static_cast<int>(event->nativeScanCode()),
                             event->key(), event->text());
  }
  return true;
}

void TMainForm::ApplyVolumes() {
  sound.SetVolumes(settings.musicVolume, settings.effectsVolume);
}

}  // namespace zandrel
