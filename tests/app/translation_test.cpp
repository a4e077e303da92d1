/*
 * Installs translations through InstallTranslation and checks the texts that then come back from
 * the window's widgets, from QCoreApplication::translate and from TranslatedText. Installed
 * translators belong to the one application that the whole test binary shares, so they outlive a
 * window and a test until SpeakEnglish removes them. The tests therefore install a language first,
 * call Open after it, and drop the window before the translators. Model messages take a longer
 * way: a failing sound call throws them, the window catches them, and the fixture collects the box
 * text.
 */
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <string_view>
#include <vector>

#include "assets/menu_layout.h"
#include "assets/paint_helpers.h"
#include "desktop/language_choice.h"
#include "desktop/translation_loader.h"
#include "game/message.h"
#include "window/model_messages.h"
#include "window/text_fit.h"
#include "window_fixture.h"

// The window in every shipped language: the English of the C locale word for word, the
// translations in place, every caption whole in its place, and the files that are no
// translation passed over.

namespace zandrel::testing {
namespace {

// The macro has to expand to a string literal; the .qm files are looked up directly in this
// folder.
const QString kBuilt = ZANDREL_TRANSLATIONS_DIR;

// Removes every translator a test installed.
void SpeakEnglish() {
  // Only translators that are children of the application are found, so the cleanup depends on
  // InstallTranslation giving them that parent. The list is a copy, which is why deleting inside
  // the loop does not disturb the iteration.
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

class Translation : public WindowTest {
 protected:
  // The window goes first: removing a translator sends a LanguageChange event, which QApplication
  // hands on to its top-level widgets.
  void TearDown() override {
    WindowTest::TearDown();
    SpeakEnglish();
  }
  // The name must belong to a label of the open window: Find reports a missing one but still
  // returns null, which is dereferenced here.
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }
  // Installs a language and returns what went to stderr.
  std::string Install(const std::string& language, const QStringList& folders,
                      bool* installed = nullptr) {
    ::testing::internal::CaptureStderr();
    // Nothing may return between the start and the end of the capture, since googletest allows one
    // stderr capture at a time.
    const bool done = InstallTranslation(language, folders);
    if (installed != nullptr) *installed = done;
    return ::testing::internal::GetCapturedStderr();
  }
};

// Nothing is installed here, so the result relies on the TearDown of earlier tests having removed
// their translators.
TEST_F(Translation, WithoutATranslationTheCaptionsAreTheGamesOwnEnglish) {
  Open();
  const std::pair<const char*, const char*> captions[] = {
      {"Label4", "Score"},      {"Label1", "Level"},        {"Label3", "Power"},
      {"Label5", "Ammunition"}, {"Label11", "Use:"},        {"Label6", "High-Score"},
      {"Label12", "Name:"},     {"Labelpause", "Pause (P)"}};
  for (const auto& [name, text] : captions) EXPECT_EQ(Text(name), text) << name;
  EXPECT_EQ(Find<QPushButton>("Buttonok")->text(), "OK");
  // TranslatedText gives a single message without a closing full stop, while the error box is
  // expected to show one.
  EXPECT_EQ(TranslatedText({MessageId::FileError, {}, nullptr}),
            "File error. Run setup-file again");
  EXPECT_EQ(TranslatedText({MessageId::NotAnInteger, {"x1"}, nullptr}),
            "'x1' is not a valid integer value");
}

TEST_F(Translation, GermanReachesTheCaptionsTheMenuAndTheMessages) {
  bool installed = false;
  EXPECT_EQ(Install("de", {kBuilt}, &installed), "");
  // Stops here on failure, as every later comparison would only report English text again.
  ASSERT_TRUE(installed);
  Open();
  EXPECT_EQ(Text("Label4"), "Punkte");
  EXPECT_EQ(Text("Label6"), "Rangliste");
  // This caption is looked up by its context and its English source text, so a change to either
  // loses the translation.
  EXPECT_EQ(QCoreApplication::translate(kMenuContext, "Quit (F4)"), "Ende (F4)");
  EXPECT_EQ(TranslatedText({MessageId::NotAnInteger, {"x1"}, nullptr}),
            QString::fromUtf8("„x1“ ist keine gültige ganze Zahl"));
  // Following joins two messages into one text, with a full stop after the first. The joined text
  // already ends in a full stop, and the box must not add a second.
  EXPECT_EQ(TranslatedText(Following({MessageId::DiskFull, {}, nullptr}, MessageId::ScoreKept,
                                     {"highscr.$$$"})),
            "Datenträger voll. Das Ergebnis ist in highscr.$$$ gesichert.");
  EXPECT_EQ(TranslatedText({MessageId::SetPanFailed, {}, nullptr}), "SetPan Failed")
      << "a message without a translation stays";
  // The score and the level are numbers the end of a game reads back: never translated.
  EXPECT_EQ(Text("Point"), "0");
  EXPECT_EQ(Text("LevelText"), "1");
}

// One message with the two box texts expected for it, closing full stop included. Where no
// translation exists both texts are the same, so a translation added later has to be entered here
// too.
struct BoxCase {
  Message message;
  const char* english;  // the box under the C locale
  const char* german;
};

// Every message the model raises, as the window's error box shows it.
std::vector<BoxCase> EveryModelMessage() {
  using enum MessageId;
  // These three are named because each appears twice below: alone, and as the first half of a
  // Following pair.
  const Message diskFull{DiskFull, {}, nullptr};
  const Message ioError{IoError, {"5"}, nullptr};
  const Message notReplaced{NotReplaced, {}, nullptr};
  // The argument x%1 looks like a placeholder itself and must come out unchanged in both
  // languages. With two arguments the order counts: 3 becomes the line and 4096 the length.
  return {
      {{FileError, {}, nullptr},
       "File error. Run setup-file again.",
       "Dateifehler. setup-file erneut ausführen."},
      {{NotAnInteger, {"x%1"}, nullptr},
       "'x%1' is not a valid integer value.",
       "„x%1“ ist keine gültige ganze Zahl."},
      {{CannotOpenFile, {"highscr.qwe"}, nullptr},
       "Cannot open file highscr.qwe.",
       "Datei highscr.qwe kann nicht geöffnet werden."},
      {{CannotCreateFile, {"out.sdl"}, nullptr},
       "Cannot create file out.sdl.",
       "Datei out.sdl kann nicht angelegt werden."},
      {{CannotWriteFile, {"out.sdl"}, nullptr},
       "Cannot write file out.sdl.",
       "Datei out.sdl kann nicht geschrieben werden."},
      {ioError, "I/O error 5.", "E/A-Fehler 5."},
      {{FileAccessDenied, {}, nullptr}, "File access denied.", "Zugriff auf die Datei verweigert."},
      {diskFull, "Disk full.", "Datenträger voll."},
      {{NotAHighScoreTable, {"3", "4096"}, nullptr},
       "highscr.qwe is not a high-score table: line 3 is longer than 4096 characters.",
       "highscr.qwe ist keine Ranglisten-Datei: Zeile 3 ist länger als 4096 Zeichen."},
      {notReplaced, "highscr.qwe could not be read when the game started, so it was not replaced.",
       "highscr.qwe ließ sich beim Start des Spiels nicht lesen und wurde daher nicht ersetzt."},
      {Following(diskFull, ScoreKept, {"highscr.1.$$$"}),
       "Disk full. Your score is kept in highscr.1.$$$.",
       "Datenträger voll. Das Ergebnis ist in highscr.1.$$$ gesichert."},
      {Following(notReplaced, ScoreKept, {"highscr.$$$"}),
       "highscr.qwe could not be read when the game started, so it was not replaced. Your score "
       "is kept in highscr.$$$.",
       "highscr.qwe ließ sich beim Start des Spiels nicht lesen und wurde daher nicht ersetzt. "
       "Das Ergebnis ist in highscr.$$$ gesichert."},
      {Following(ioError, ScoreNotKept),
       "I/O error 5. Your score was not kept; highscr.qwe is unchanged.",
       "E/A-Fehler 5. Das Ergebnis wurde nicht gesichert; highscr.qwe ist unverändert."},
      {{StreamReadError, {}, nullptr}, "Stream read error.", "Lesefehler."},
      {{NotASoundLibrary, {}, nullptr},
       "Not a valid Sound Library File.",
       "Keine gültige Klangbibliothek."},
      {{OutOfMemory, {}, nullptr}, "Out of memory.", "Nicht genug Speicher."},
      // The sound's own failure texts have no translation.
      {{NoSoundsInLibrary, {}, nullptr},
       "TDGCSounds: GemMem Failed for FSounds.",
       "TDGCSounds: GemMem Failed for FSounds."},
      {{EmptySound, {}, nullptr},
       "TDGCSounds: GemMem Failed for Sound.Data.",
       "TDGCSounds: GemMem Failed for Sound.Data."},
      {{NoLibraryAssigned, {}, nullptr},
       "A library must be assigned to SoundLibrary.",
       "A library must be assigned to SoundLibrary."},
      {{NoMemoryForBuffers, {}, nullptr},
       "Failed to allocate memory for Sound Buffers.",
       "Failed to allocate memory for Sound Buffers."},
      {{NoSoundDevice, {}, nullptr},
       "Failed to Create DirectSound.",
       "Failed to Create DirectSound."},
      {{CreateBufferFailed, {}, nullptr}, "CreateSoundBuffer Failed.", "CreateSoundBuffer Failed."},
      {{SetPanFailed, {}, nullptr}, "SetPan Failed.", "SetPan Failed."},
      {{SetVolumeFailed, {}, nullptr}, "SetVolume Failed.", "SetVolume Failed."},
  };
}

// The model's error reaches the window's guard through a failing sound call at the start of a
// game, and the box shows it in the player's language.
TEST_F(Translation, EveryModelMessageIsShownInThePlayersLanguage) {
  // English has to come first, because the German translator stays installed until TearDown.
  for (const bool german : {false, true}) {
    SCOPED_TRACE(german ? "de" : "C");
    if (german) {
      bool installed = false;
      EXPECT_EQ(Install("de", {kBuilt}, &installed), "");
      ASSERT_TRUE(installed);
    }
    Open();
    // The name must equal the string RecordingSound builds for the call; with any other, nothing
    // throws and no box text arrives.
    sound.failing = {"stop music"};
    for (const BoxCase& c : EveryModelMessage()) {
      sound.failureMessage = c.message;
      // Emptied before each key press, so the comparison also proves that exactly one box was
      // raised.
      messages.clear();
      // The same window serves every case, so it must accept F1 again after each failed start.
      Key(Qt::Key_F1);
      EXPECT_EQ(messages, (std::vector<QString>{QString::fromUtf8(german ? c.german : c.english)}));
    }
    // Closes the English window before the next round installs German.
    form.reset();
  }
}

// Every caption of the window, the painted menu and the buttons, in every shipped language,
// measured with the font it is drawn in.
TEST_F(Translation, EveryCaptionFitsItsPlaceInEveryLanguage) {
  for (const std::string& language : ShippedLanguages()) {
    SCOPED_TRACE(language);
    bool installed = false;
    EXPECT_EQ(Install(language, {kBuilt}, &installed), "");
    ASSERT_TRUE(installed);
    Open();
    int measured = 0;
    for (QLabel* label : form->findChildren<QLabel*>()) {
      // The ranks' digits and the hidden music caption are no translated text.
      const bool rank = label->parentWidget()->objectName() == "Panel22";
      if (label->text().isEmpty() || rank || label->objectName() == "LabelOnOff") continue;
      EXPECT_TRUE(TextFits(label))
          << label->objectName().toStdString() << ": " << label->text().toStdString();
      ++measured;
    }
    // Guards the filter above: if renamed or missing labels left the loop with little to measure,
    // it would otherwise pass without a word.
    EXPECT_GT(measured, 40);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
      // At least 6 pixels of the button must stay free: a button 80 wide takes a text of up to 74.
      const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
      EXPECT_LE(width, button->width() - 6) << button->text().toStdString();
    }
    for (const MenuSpot& spot : kMenuSpots) {
      if (spot.caption.empty()) continue;
      // translate reads up to a terminating null, so the caption must view a null-terminated
      // string. A translation may break into several lines, and each is measured alone.
      const QStringList lines =
          QCoreApplication::translate(kMenuContext, spot.caption.data()).split('\n');
      // Only this size is measured, so passing means that the caption fits at 8, not that it fits
      // at a larger size.
      const QFontMetrics smallest(MenuFont(8));
      for (const QString& line : lines) {
        EXPECT_LE(smallest.horizontalAdvance(line), spot.rect.width() - 14) << line.toStdString();
      }
      // The lines are stacked without extra spacing: two lines of height 11 need a spot at least
      // 32 high.
      EXPECT_LE(smallest.height() * lines.size(), spot.rect.height() - 10);
    }
    form.reset();
    // Qt asks older translators when the newest has no entry, so one left behind would fill the
    // gaps of the next language with its own texts.
    SpeakEnglish();
  }
}

TEST_F(Translation, AFileThatIsNoTranslationIsPassedOverWithOneLine) {
  QFile built(kBuilt + "/zandrel_fr.qm");
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  const QByteArray whole = built.readAll();
  struct Case {
    const char* what;
    QByteArray bytes;  // empty: no file at all
  };
  // The missing and the empty case both carry no bytes, so the case name decides below whether a
  // file is created. The shortened one keeps the first third of a real translation, so its
  // beginning is genuine.
  const Case cases[] = {
      {"missing", {}},
      {"cut short", whole.left(whole.size() / 3)},
      {"no translation", QByteArray("this is a text file, not a translation\n")},
      {"empty", QByteArray("", 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = dir.filePath(c.what);
    QDir().mkpath(folder);
    if (std::string_view(c.what) != "missing") {
      // The file is closed at the end of this block, which puts its bytes on disk before Install
      // reads it.
      QFile file(folder + "/zandrel_fr.qm");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    // Starts as true, so the false expected below can only come from InstallTranslation.
    bool installed = true;
    const std::string err = Install("fr", {folder}, &installed);
    EXPECT_FALSE(installed);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The source text coming back shows that the rejected file left no translator at work.
    EXPECT_EQ(QCoreApplication::translate("zandrel::TMainForm", "Score"), "Score");
  }
  // The first folder that holds the file is the one used.
  bool installed = false;
  // The folder without the file was reported when it stood alone; followed by one that has the
  // file, it is skipped silently.
  EXPECT_EQ(Install("fr", {dir.filePath("missing"), kBuilt}, &installed), "");
  EXPECT_TRUE(installed);
  EXPECT_EQ(QCoreApplication::translate("zandrel::TMainForm", "Level"), "Niveau");
}

TEST_F(Translation, EnglishNeedsNoFile) {
  bool installed = true;
  // Not installed and nothing on stderr: this sets English apart from a failed language, which
  // also gives false but prints a line.
  EXPECT_EQ(Install("en", {}, &installed), "");
  EXPECT_FALSE(installed);
}

}  // namespace
}  // namespace zandrel::testing
