#include <QApplication>
#include <QDir>
#include <memory>
#include <stdexcept>

#include "app_fonts.h"
#include "input/game_pad.h"
#include "main_form.h"
#include "message_text.h"
#include "settings_file.h"
#include "single_instance.h"
#include "sound/sound_bank.h"
#include "window_scale.h"

int main(int argc, char* argv[]) {
  if (!zandrel::ApplyWindowScale(argc, argv)) return 2;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Zandrel");
  QApplication::setApplicationDisplayName("Zandrel");
  // Desktops match the window to its desktop entry and icon by this id (the Wayland app id).
  QApplication::setDesktopFileName(ZANDREL_APP_ID);
  zandrel::InstallFontSubstitutions();

  zandrel::SingleInstance instance(QDir::currentPath());
  const zandrel::DirectoryClaim claim = instance.TakeDirectory();
  if (claim != zandrel::DirectoryClaim::Taken) return instance.ReportOtherGame(claim);

  // SDL's set-up is not thread-safe: the controllers' part of it comes before the sound, which
  // may set up its device on a thread of its own. Declared first, it is also shut down last.
  zandrel::GamePad gamePad;

  std::unique_ptr<zandrel::SoundBank> sound;
  try {
    sound = std::make_unique<zandrel::SoundBank>();
  } catch (const std::exception& e) {
    zandrel::ShowErrorBox(nullptr, zandrel::WithFinalPeriod(QString::fromUtf8(e.what())));
    return 1;
  }
  zandrel::TMainForm mainForm(*sound);
  instance.RaiseOnRequest(&mainForm);
  mainForm.UseSettingsFile(zandrel::DefaultSettingsPath());
  mainForm.show();
  gamePad.Connect(mainForm);
  return application.exec();
}
