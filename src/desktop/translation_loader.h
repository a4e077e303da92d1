#pragma once

#include <QStringList>
#include <string>

namespace zandrel {

// Installs the game's translation into `language` (a shipped code, see language_choice.h) from
// the first of `folders` that holds zandrel_<language>.qm, and Qt's own translation of its
// standard buttons. A file that is missing, cut short or no translation at all is passed over
// with one line on stderr, and the game speaks English. Returns whether the game's own
// translation is in place. Must run before the window is built, whose menu is painted once.
bool InstallTranslation(const std::string& language, const QStringList& folders);

// Where the game's .qm files are: beside the binary in a build, or in the installed data.
QStringList TranslationFolders();

}  // namespace zandrel
