#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// The variables that decide the language, as the process sees them (empty when unset).
struct LocaleEnvironment {
  std::string lcAll;
  std::string lcMessages;
  std::string lang;
  std::string language;  // a colon-separated list of preferred languages

  static LocaleEnvironment OfProcess();
};

// The game's source language, spoken when nothing else is chosen.
inline constexpr std::string_view kSourceLanguage = "en";

// The languages the game has translations for ("de", "pt_BR" …), the source language not among
// them.
const std::vector<std::string>& ShippedLanguages();

// The language to speak, chosen as gettext chooses: LC_ALL, then LC_MESSAGES, then LANG give the
// locale. Under the C or POSIX locale (and C.UTF-8) the game speaks its source language and
// LANGUAGE is ignored; otherwise the first entry of LANGUAGE, then the locale's own language,
// that `shipped` holds or that is the source language wins. "de_AT.UTF-8@euro" matches "de_AT",
// then "de". Nothing that matches gives the source language.
std::string ChooseLanguage(const LocaleEnvironment& environment,
                           const std::vector<std::string>& shipped);

// True for a code that names a shipped language or the source language exactly; nothing else,
// so that a code taken from the command line can never name a path.
bool IsSpokenLanguage(std::string_view code, const std::vector<std::string>& shipped);

// The language the game speaks: the one `--language CODE` (or `--language=CODE`) names, else the
// environment's choice. A code that is not spoken is refused with one line on stderr (nullopt).
std::optional<std::string> LanguageOfRun(int argc, char** argv);

}  // namespace zandrel
