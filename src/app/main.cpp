#include <QApplication>
#include <memory>
#include <stdexcept>

#include "app_fonts.h"
#include "main_form.h"
#include "message_text.h"
#include "settings_file.h"
#include "sound/sound_bank.h"
#include "window_scale.h"

int main(int argc, char* argv[]) {
  if (!zandrel::ApplyWindowScale(argc, argv)) return 2;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Zandrel");
  QApplication::setApplicationDisplayName("Zandrel");
  zandrel::InstallFontSubstitutions();

  std::unique_ptr<zandrel::SoundBank> sound;
  try {
    sound = std::make_unique<zandrel::SoundBank>();
  } catch (const std::exception& e) {
    zandrel::ShowErrorBox(nullptr, zandrel::WithFinalPeriod(QString::fromUtf8(e.what())));
    return 1;
  }
  zandrel::TMainForm mainForm(*sound);
  mainForm.UseSettingsFile(zandrel::DefaultSettingsPath());
  mainForm.show();
  return application.exec();
}
