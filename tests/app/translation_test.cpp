#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <string_view>

#include "assets/menu_layout.h"
#include "assets/paint_helpers.h"
#include "desktop/language_choice.h"
#include "desktop/translation_loader.h"
#include "window/model_messages.h"
#include "window/text_fit.h"
#include "window_fixture.h"

// The window in every shipped language: the English of the C locale word for word, the
// translations in place, every caption whole in its place, and the files that are no
// translation passed over.

namespace zandrel::testing {
namespace {

const QString kBuilt = ZANDREL_TRANSLATIONS_DIR;

// Removes every translator a test installed.
void SpeakEnglish() {
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

class Translation : public WindowTest {
 protected:
  void TearDown() override {
    WindowTest::TearDown();
    SpeakEnglish();
  }
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }
  // Installs a language and returns what went to stderr.
  std::string Install(const std::string& language, const QStringList& folders,
                      bool* installed = nullptr) {
    ::testing::internal::CaptureStderr();
    const bool done = InstallTranslation(language, folders);
    if (installed != nullptr) *installed = done;
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(Translation, WithoutATranslationTheCaptionsAreTheGamesOwnEnglish) {
  Open();
  const std::pair<const char*, const char*> captions[] = {
      {"Label4", "Score"},      {"Label1", "Level"},        {"Label3", "Power"},
      {"Label5", "Ammunition"}, {"Label11", "Use:"},        {"Label6", "High-Score"},
      {"Label12", "Name:"},     {"Labelpause", "Pause (P)"}};
  for (const auto& [name, text] : captions) EXPECT_EQ(Text(name), text) << name;
  EXPECT_EQ(Find<QPushButton>("Buttonok")->text(), "OK");
  EXPECT_EQ(TranslatedMessage("File error. Run setup-file again"),
            "File error. Run setup-file again");
  EXPECT_EQ(TranslatedMessage("'x1' is not a valid integer value"),
            "'x1' is not a valid integer value");
}

TEST_F(Translation, GermanReachesTheCaptionsTheMenuAndTheMessages) {
  bool installed = false;
  EXPECT_EQ(Install("de", {kBuilt}, &installed), "");
  ASSERT_TRUE(installed);
  Open();
  EXPECT_EQ(Text("Label4"), "Punkte");
  EXPECT_EQ(Text("Label6"), "Rangliste");
  EXPECT_EQ(QCoreApplication::translate(kMenuContext, "Quit (F4)"), "Ende (F4)");
  EXPECT_EQ(TranslatedMessage("'x1' is not a valid integer value"),
            QString::fromUtf8("„x1“ ist keine gültige ganze Zahl"));
  EXPECT_EQ(TranslatedMessage("Disk full. Your score is kept in highscr.$$$."),
            "Datenträger voll. Das Ergebnis ist in highscr.$$$ gesichert.");
  EXPECT_EQ(TranslatedMessage("Play Failed"), "Play Failed") << "an unknown message stays";
  // The score and the level are numbers the end of a game reads back: never translated.
  EXPECT_EQ(Text("Point"), "0");
  EXPECT_EQ(Text("LevelText"), "1");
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
    EXPECT_GT(measured, 40);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
      const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
      EXPECT_LE(width, button->width() - 6) << button->text().toStdString();
    }
    for (const MenuSpot& spot : kMenuSpots) {
      if (spot.caption.empty()) continue;
      const QStringList lines =
          QCoreApplication::translate(kMenuContext, spot.caption.data()).split('\n');
      const QFontMetrics smallest(MenuFont(8));
      for (const QString& line : lines) {
        EXPECT_LE(smallest.horizontalAdvance(line), spot.rect.width() - 14) << line.toStdString();
      }
      EXPECT_LE(smallest.height() * lines.size(), spot.rect.height() - 10);
    }
    form.reset();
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
      QFile file(folder + "/zandrel_fr.qm");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    bool installed = true;
    const std::string err = Install("fr", {folder}, &installed);
    EXPECT_FALSE(installed);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(QCoreApplication::translate("zandrel::TMainForm", "Score"), "Score");
  }
  // The first folder that holds the file is the one used.
  bool installed = false;
  EXPECT_EQ(Install("fr", {dir.filePath("missing"), kBuilt}, &installed), "");
  EXPECT_TRUE(installed);
  EXPECT_EQ(QCoreApplication::translate("zandrel::TMainForm", "Level"), "Niveau");
}

TEST_F(Translation, EnglishNeedsNoFile) {
  bool installed = true;
  EXPECT_EQ(Install("en", {}, &installed), "");
  EXPECT_FALSE(installed);
}

}  // namespace
}  // namespace zandrel::testing
