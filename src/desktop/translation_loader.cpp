/*
 * Finds the game's translation for a language, loads it into the running Qt application and then
 * adds Qt's own translation of its standard texts. The search through the folders stops at the
 * first regular file with the right name, and one helper does both loads, giving null on failure.
 * The application object must exist first: it owns the translators and knows where the binary
 * lies.
 */
#include "translation_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "language_choice.h"

namespace zandrel {
namespace {

// Returns the installed translator, or nullptr when the file is missing or not a translation.
QTranslator* Install(const QString& file) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file) && !translator->isEmpty() &&
      QCoreApplication::installTranslator(translator)) {
    return translator;
  }
  // The parent would otherwise keep a translator that failed until the application ends.
  delete translator;
  return nullptr;
}

}  // namespace

bool InstallTranslation(const std::string& language, const QStringList& folders) {
  if (language == kSourceLanguage) return false;
  const QString code = QString::fromStdString(language);
  const QString name = "zandrel_" + code + ".qm";
  QString file;
  for (const QString& folder : folders) {
    // The first file found settles the search: if it then fails to load, later folders are not
    // tried.
    if (QFileInfo(QDir(folder).filePath(name)).isFile()) {
      file = QDir(folder).filePath(name);
      break;
    }
  }
  if (file.isEmpty()) {
    std::fprintf(stderr, "zandrel: no translation %s found; speaking English\n",
                 name.toUtf8().constData());
    return false;
  }
  if (Install(file) == nullptr) {
    std::fprintf(stderr, "zandrel: %s is no usable translation; speaking English\n",
                 file.toUtf8().constData());
    return false;
  }
  // Qt's standard buttons and dialogs; without them they stay English, which is no fault.
  Install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + code + ".qm");
  return true;
}

QStringList TranslationFolders() {
  const QString here = QCoreApplication::applicationDirPath();
  return {here + "/translations", QDir::cleanPath(here + "/" + ZANDREL_INSTALLED_TRANSLATIONS)};
}

}  // namespace zandrel
