#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "desktop/settings_file.h"

class QLabel;
class QPushButton;

namespace zandrel {

class OkButton;

// The controls-and-options panel (F5): every key and controller button with what it does, the
// six keys that can move with a button each to bind another, the music and effects volume in
// steps of 10 %, and a way back to the usual keys. A click on a key's button waits for the
// next key the window receives (Escape gives up the wait). Every change goes to `settings` and
// is announced through onChange.
class OptionsPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{440, 560};

  OptionsPanel(QWidget* parent, Settings& settings);

  // Shows the settings as they stand now.
  void Refresh();
  bool Capturing() const { return capturing.has_value(); }
  // The key the window received while capturing: bound to the waiting action unless it cannot
  // be; the wait ends either way.
  void CaptureKey(int classicCode, int scanCode, int qtKey, const QString& text);
  void CancelCapture();
  void ResetToDefaults();
  void StepVolume(bool music, int step);

  OkButton* Ok() const { return okButton; }
  std::function<void()> onChange;
  std::function<void()> onOk;

 private:
  void BuildKeyRows();
  void BuildFixedRows();
  void BuildVolumeRows();
  void StartCapture(KeyAction action);
  QString KeyText(KeyAction action) const;

  Settings& settings;
  std::optional<KeyAction> capturing;
  std::array<QPushButton*, kKeyActions.size()> keyButtons{};
  QLabel* hint = nullptr;
  QLabel* musicValue = nullptr;
  QLabel* effectsValue = nullptr;
  OkButton* okButton = nullptr;
};

}  // namespace zandrel
