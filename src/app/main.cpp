// The program's entry: reads the command line, then sets up the rooms in the order they need
// one another (the pictures' textures and the display's scale before Qt starts, the working
// directory's lock, the window, then the controllers, the sound and the panels it hides once it
// has painted its first frame) and runs the event loop.
#include <malloc.h>
#include <QApplication>
#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "assets/textures_ahead.h"
#include "desktop/language_choice.h"
#include "desktop/quit_signals.h"
#include "desktop/settings_file.h"
#include "desktop/single_instance.h"
#include "desktop/translation_loader.h"
#include "display/window_scale.h"
#include "input/game_pad.h"
#include "replay/replay_file.h"
#include "replay/replay_text.h"
#include "sound/desktop_audio_output.h"
#include "sound/sound_bank.h"
#include "window/app_fonts.h"
#include "window/main_form.h"
#include "window/message_text.h"
#include "window/model_messages.h"

namespace {

// `zandrel --probe-audio` tells the launcher whether a real audio output plays: it prints the
// driver that opened a device and exits with 0, or exits with 1 when none did.
int ProbeAudio() {
  const std::string driver = zandrel::ProbeAudioOutput();
  if (driver.empty()) return 1;
  std::printf("%s\n", driver.c_str());
  return 0;
}

// The launcher starts the game with ZANDREL_AUDIO=later when it found no audio output: the game
// then plays silently and takes an output once one appears. Without it, no output is an error.
zandrel::DeviceStart SoundStart() {
  const char* audio = std::getenv("ZANDREL_AUDIO");
  return audio != nullptr && std::string_view(audio) == "later" ? zandrel::DeviceStart::Later
                                                                : zandrel::DeviceStart::Required;
}

// What the first frame does not need waits until the window has painted it: the controllers'
// set-up, then the sound bank's device, then the panels the first frame hides and the window's
// cursors and icon. The window never waits on a sound server. Without a device the game ends with
// the box, as it would have before the window showed. The first frame is the one painted at the
// window's first activation, which gives the window the screen, or which opens a box over the
// window at its first place when the sound library does not load.
class FirstFrameStarter final : public QObject {
 public:
  FirstFrameStarter(zandrel::TMainForm& form, std::optional<zandrel::GamePad>& gamePad,
                    zandrel::SoundBank& sound)
      : form(form), gamePad(gamePad), sound(sound) {
    QApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && form.StartedUp()) {
      QApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { Start(); });
    }
    return false;
  }

 private:
  void Start() {
    gamePad.emplace();
    gamePad->Connect(form);
    try {
      sound.Start(SoundStart());
    } catch (const std::exception& e) {
      zandrel::ShowErrorBox(nullptr, zandrel::WithFinalPeriod(zandrel::ErrorText(e)));
      QApplication::exit(1);
      return;
    }
    form.BuildHiddenPanels();
    // What the start-up painted and measured on its way is freed by now: the heaps give it back.
    malloc_trim(0);
  }

  zandrel::TMainForm& form;
  std::optional<zandrel::GamePad>& gamePad;
  zandrel::SoundBank& sound;
};

// `zandrel --replay FILE` (or --replay=FILE) shows a replay instead of a game. A file that cannot
// be read is refused with one line before any window opens.
std::optional<std::string> ReplayArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--replay" && i + 1 < argc) return std::string(argv[i + 1]);
    if (arg.starts_with("--replay=")) return std::string(arg.substr(9));
  }
  return std::nullopt;
}

// The replay the command line names, if any; false when it names one that cannot be read.
bool ReadReplayArgument(int argc, char** argv, std::optional<zandrel::Replay>& replay) {
  const auto file = ReplayArgument(argc, argv);
  if (!file) return true;
  try {
    replay = zandrel::ReadReplayFile(*file);
  } catch (const zandrel::ReplayError& e) {
    std::fprintf(stderr, "zandrel: %s: %s\n", zandrel::EscapeForTerminal(*file).c_str(), e.what());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--probe-audio") return ProbeAudio();
  std::optional<zandrel::Replay> replay;
  if (!ReadReplayArgument(argc, argv, replay)) return 2;
  // The window's textures and fontconfig's set-up need no display: they run while Qt starts.
  zandrel::PaintTexturesAhead();
  const std::optional<zandrel::LayoutScale> scale = zandrel::ApplyWindowScale(argc, argv);
  if (!scale) return 2;
  const std::optional<std::string> language = zandrel::LanguageOfRun(argc, argv);
  if (!language) return 2;
  QApplication application(argc, argv);
  QApplication::setApplicationName("Zandrel");
  QApplication::setApplicationDisplayName("Zandrel");
  // Desktops match the window to its desktop entry and icon by this id (the Wayland app id).
  QApplication::setDesktopFileName(ZANDREL_APP_ID);
  // Qt's pool starts a thread per core the first time it splits a large fill (the first
  // full-screen frame): a dozen threads, each with a stack and a heap of its own, started while
  // the frame waits, for fills that take a fraction of a millisecond. Two run the start-up's
  // painting side by side and do those fills as well.
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  zandrel::InstallFontSubstitutions();
  zandrel::InstallTranslation(*language, zandrel::TranslationFolders());

  // Watching writes nothing, so it takes no lock and runs beside a game in the same directory.
  std::optional<zandrel::SingleInstance> instance;
  if (!replay) {
    instance.emplace();
    const zandrel::DirectoryClaim claim = instance->TakeDirectory();
    if (claim != zandrel::DirectoryClaim::Taken) return instance->ReportOtherGame(claim);
  }
  // A signal ends the game as Quit does, an open box with it, and the game in play is recorded
  // as ended by it; the lock and the socket go as the program ends.
  zandrel::TMainForm* form = nullptr;
  const zandrel::QuitSignals quitSignals([&form] {
    if (form) form->CloseOnSignal();
    QApplication::closeAllWindows();
    QApplication::quit();
  });

  // Declared before the sound, the controllers are shut down after it.
  std::optional<zandrel::GamePad> gamePad;

  zandrel::SoundBank sound(nullptr, zandrel::DeviceTimings{}, zandrel::DeviceStart::Deferred);
  std::unique_ptr<zandrel::RandomSource> random;
  if (replay)
    random =
        std::make_unique<zandrel::SeededRandom>(zandrel::SeededRandom::FromState(replay->random));
  zandrel::TMainForm mainForm(sound, ".", std::move(random), zandrel::PanelBuild::OnDemand);
  FirstFrameStarter firstFrameStarter(mainForm, gamePad, sound);
  mainForm.FollowLayoutScale(*scale);
  form = &mainForm;
  if (replay) {
    mainForm.WatchReplay(std::move(*replay));
  } else {
    instance->RaiseOnRequest(&mainForm);
    mainForm.UseSettingsFile(zandrel::DefaultSettingsPath());
    mainForm.RecordReplaysIn("replays");
  }
  mainForm.show();
  return application.exec();
}
