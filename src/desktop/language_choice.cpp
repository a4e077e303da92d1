/*
 * Settles the language of a run from the command line or, when nothing is asked for there, from
 * the locale variables. LanguageOfRun is the entry: it checks a requested code against the shipped
 * list, or hands the environment to ChooseLanguage. That one turns each preference into
 * candidates, the fuller name first, and takes the first that IsSpokenLanguage accepts.
 */
#include "language_choice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace zandrel {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool IsPlainLocale(std::string_view locale) {
  if (locale == "C" || locale == "POSIX") return true;
  // C.UTF-8, C.utf8 and their like are the C locale with another character set.
  return locale.size() > 2 && locale.substr(0, 2) == "C.";
}

// "de_AT.UTF-8@euro" gives "de_AT" and then "de"; "de" gives "de".
std::vector<std::string> Candidates(std::string_view entry) {
  // Without a dot or an at sign `cut` is npos, and substr then keeps the whole entry.
  const std::size_t cut = entry.find_first_of(".@");
  const std::string_view name = entry.substr(0, cut);
  std::vector<std::string> candidates;
  if (name.empty()) return candidates;
  candidates.emplace_back(name);
  const std::size_t territory = name.find('_');
  // A leading underscore has no language before it, so no empty candidate is added.
  if (territory != std::string_view::npos && territory > 0) {
    candidates.emplace_back(name.substr(0, territory));
  }
  return candidates;
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> entries;
  std::istringstream in(list);
  std::string entry;
  while (std::getline(in, entry, ':')) {
    // Empty pieces are dropped: "de::fr" gives "de" and "fr".
    if (!entry.empty()) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

LocaleEnvironment LocaleEnvironment::OfProcess() {
  return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")};
}

const std::vector<std::string>& ShippedLanguages() {
  // Built once, at the first call, so the returned reference stays good for later callers.
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> codes;
    std::istringstream in(ZANDREL_LANGUAGES);
    std::string code;
    while (in >> code) codes.push_back(code);
    return codes;
  }();
  return languages;
}

std::string ChooseLanguage(const LocaleEnvironment& environment,
                           const std::vector<std::string>& shipped) {
  std::string locale = environment.lcAll;
  if (locale.empty()) locale = environment.lcMessages;
  if (locale.empty()) locale = environment.lang;
  if (locale.empty() || IsPlainLocale(locale)) return std::string(kSourceLanguage);
  std::vector<std::string> entries = Split(environment.language);
  // The locale goes last, as the fallback. With only "de" shipped, LANGUAGE "fr:pt_BR" and locale
  // "de_AT.UTF-8", the tries are fr, pt_BR, pt, de_AT and then de, which wins.
  entries.push_back(locale);
  for (const std::string& entry : entries) {
    for (const std::string& candidate : Candidates(entry)) {
      if (IsSpokenLanguage(candidate, shipped)) return candidate;
    }
  }
  return std::string(kSourceLanguage);
}

bool IsSpokenLanguage(std::string_view code, const std::vector<std::string>& shipped) {
  return code == kSourceLanguage ||
         std::find(shipped.begin(), shipped.end(), code) != shipped.end();
}

std::optional<std::string> LanguageOfRun(int argc, char** argv) {
  std::optional<std::string> asked;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--language") {
      // The value is skipped as an argument of its own. With no value after it the option still
      // counts as a request, so the environment is not consulted. When the option is repeated, the
      // last one wins.
      asked = i + 1 < argc ? argv[++i] : "";
    } else if (arg.starts_with("--language=")) {
      // 11 is the length of "--language=".
      asked = std::string(arg.substr(11));
    }
  }
  const std::vector<std::string>& shipped = ShippedLanguages();
  if (!asked) return ChooseLanguage(LocaleEnvironment::OfProcess(), shipped);
  if (IsSpokenLanguage(*asked, shipped)) return asked;
  std::string list(kSourceLanguage);
  for (const std::string& code : shipped) list += " " + code;
  std::fprintf(stderr, "zandrel: --language takes one of %s, not '%s'\n", list.c_str(),
               asked->c_str());
  return std::nullopt;
}

}  // namespace zandrel
