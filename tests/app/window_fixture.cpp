/*
 * Sets up the one QApplication of the test binary and, for each test, a temporary data directory
 * with a sound library and a first level. Open builds the window over that directory, and the
 * helpers then drive it with key presses, clicks and direct timer ticks. RecordingSound stands in
 * for the player: it logs each call and throws for those a test has marked as failing.
 */
#include "window_fixture.h"

#include <QTest>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "window/app_fonts.h"

namespace zandrel::testing {

namespace {

// The window tests run on the offscreen platform with one application for the whole binary.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The offscreen platform, with the screens a test binary may have configured for it.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Zandrel");
    InstallFontSubstitutions();
  }
  void TearDown() override { application.reset(); }

 private:
  std::unique_ptr<QApplication> application;
};

// Registered during static initialisation, before the tests run; googletest takes ownership of the
// object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

std::vector<LibrarySound> TenSounds() {
  std::vector<LibrarySound> sounds(10);
  for (auto& sound : sounds) {
    sound.header = PcmHeader(1, 22050, 16);
    sound.samples.assign(64, 0);
  }
  return sounds;
}

}  // namespace

void RecordingSound::LoadSoundLibrary(const std::string& fileName) {
  Record("load");
  library.LoadSoundLibrary(fileName);
}

// The call is logged before it may throw, so a failed call still shows up in TakeCalls.
void RecordingSound::Record(const std::string& call) {
  calls.push_back(call);
  if (!failing.contains(call)) return;
  if (failureMessage) throw MessageError(*failureMessage);
  throw std::runtime_error(failure);
}

std::vector<std::string> RecordingSound::TakeCalls() {
  std::vector<std::string> taken;
  taken.swap(calls);
  return taken;
}

void WindowTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  WriteSoundLibrary((dir.filePath("sndfx.sdl")).toStdString(), TenSounds());
  WriteFile("b1.qwe", FixtureLevel());
}

// Destroys the window while the message list its callback writes to still exists.
void WindowTest::TearDown() {
  form.reset();
}

void WindowTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(dir.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary);
  out << bytes;
}

void WindowTest::RemoveFile(const std::string& name) {
  QFile::remove(dir.filePath(QString::fromStdString(name)));
}

std::string WindowTest::ReadFile(const std::string& name) const {
  std::ifstream in(dir.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WindowTest::Open() {
  auto scripted = std::make_unique<ScriptedRandom>(0);
  // The raw pointer is taken before the move hands the generator to the window, and is valid only
  // while that window lives.
  random = scripted.get();
  form =
      std::make_unique<TMainForm>(sound, dir.path().toStdString(), std::move(scripted), panelBuild);
  // Set before show, so that a box raised during the first activation is collected too.
  form->messageBox = [this](const QString& text) { messages.push_back(text); };
  form->FollowLayoutScale(layoutScale);
  form->show();
  QApplication::processEvents();
  QApplication::processEvents();
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = form->focusWidget();
  QTest::keyClick(target != nullptr ? target : form.get(), key, modifiers);
}

void WindowTest::Click(const char* name) {
  QTest::mouseClick(Find(name), Qt::LeftButton);
}

void WindowTest::StartAndLoad() {
  Key(Qt::Key_F1);
  Tick();
}

void WindowTest::FinishLastLevel() {
  StartAndLoad();
  form->Model().state.level = 51;
  form->Model().state.loadPending = 1;
  Tick();
}

void WindowTest::LosePower() {
  StartAndLoad();
  Game& game = form->Model();
  game.gauge.SetProgress(5);
  // The shot starts one cell to the right and flies left, so the next tick brings it to the
  // player.
  const int beside = game.state.playerCell + 1;
  game.board.Show(beside, Picture::b82);
  game.shots[1] = Shot{beside, Direction::Left, 1};
  Tick();
}

}  // namespace zandrel::testing
