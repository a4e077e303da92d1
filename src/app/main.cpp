#include <QApplication>
#include <QMessageBox>
#include <memory>
#include <stdexcept>

#include "app_fonts.h"
#include "main_form.h"
#include "message_text.h"
#include "sound/sound_bank.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Zandrel");
  QApplication::setApplicationDisplayName("Zandrel");
  // Desktops match the window to its desktop entry and icon by this id (the Wayland app id).
  QApplication::setDesktopFileName(ZANDREL_APP_ID);
  zandrel::InstallFontSubstitutions();

  std::unique_ptr<zandrel::SoundBank> sound;
  try {
    sound = std::make_unique<zandrel::SoundBank>();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Zandrel",
                          zandrel::WithFinalPeriod(QString::fromUtf8(e.what())));
    return 1;
  }
  zandrel::TMainForm mainForm(*sound);
  mainForm.show();
  return application.exec();
}
