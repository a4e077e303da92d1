#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app_fonts.h"
#include "main_form.h"
#include "message_text.h"
#include "sound/sdl_audio_output.h"
#include "sound/sound_bank.h"

namespace {

// `zandrel --probe-audio` tells the launcher whether a real audio output plays: it prints the
// driver that opened a device and exits with 0, or exits with 1 when none did.
int ProbeAudio() {
  const std::string driver = zandrel::ProbeAudioOutput();
  if (driver.empty()) return 1;
  std::printf("%s\n", driver.c_str());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--probe-audio") return ProbeAudio();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Zandrel");
  QApplication::setApplicationDisplayName("Zandrel");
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
