// Which language the game speaks, from the locale variables and the command line.
#include "desktop/language_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zandrel {
namespace {

// English is absent from this list, yet the tests expect "en" as the fallback and as a spoken
// code. Brazilian Portuguese is here without a plain "pt", which the territory cases rely on.
const std::vector<std::string> kShipped = {"de", "fr", "pt_BR", "ru"};

TEST(LanguageChoiceTest, TheLocaleVariablesDecideAsGettextDoes) {
  struct Case {
    const char* what;
    // Filled by position in the table below, so the order of the members matters.
    LocaleEnvironment environment;  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
    const char* expected;
  };
  // Two rows traced: with LANGUAGE "sv:ru:fr", sv is not shipped and ru is, so ru wins over the
  // locale's de; with "sv:fi" no entry is shipped and the locale's de stands. A territory is
  // dropped only when the shorter code is shipped: de_AT gives de, but pt_PT leaves pt, which is
  // not, so English is spoken.
  const Case cases[] = {
      {"nothing set", {"", "", "", ""}, "en"},
      {"LANG alone", {"", "", "de_DE.UTF-8", ""}, "de"},
      {"LC_MESSAGES before LANG", {"", "fr_FR.UTF-8", "de_DE.UTF-8", ""}, "fr"},
      {"LC_ALL before both", {"ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", ""}, "ru"},
      {"the C locale", {"", "", "C", ""}, "en"},
      {"C ignores LANGUAGE", {"", "", "C", "de"}, "en"},
      {"C.UTF-8 ignores LANGUAGE", {"", "", "C.UTF-8", "de:fr"}, "en"},
      {"POSIX ignores LANGUAGE", {"POSIX", "", "de_DE.UTF-8", "de"}, "en"},
      {"LC_ALL=C over a German LANG", {"C", "", "de_DE.UTF-8", ""}, "en"},
      {"LANGUAGE before the locale", {"", "", "de_DE.UTF-8", "fr"}, "fr"},
      {"LANGUAGE's first shipped entry", {"", "", "de_DE.UTF-8", "sv:ru:fr"}, "ru"},
      {"LANGUAGE with nothing shipped", {"", "", "de_DE.UTF-8", "sv:fi"}, "de"},
      {"empty entries of LANGUAGE", {"", "", "ru_RU.UTF-8", "::fr:"}, "fr"},
      {"English asked for first", {"", "", "de_DE.UTF-8", "en_GB:de"}, "en"},
      {"a territory falls back to its language", {"", "", "de_AT.UTF-8@euro", ""}, "de"},
      {"a territory of its own", {"", "", "pt_BR.UTF-8", ""}, "pt_BR"},
      {"no language for another territory", {"", "", "pt_PT.UTF-8", ""}, "en"},
      {"an unknown language", {"", "", "sv_SE.UTF-8", ""}, "en"},
      {"a modifier without a character set", {"", "", "ru_RU@latin", ""}, "ru"},
      {"a path is no language", {"", "", "de_DE.UTF-8", "../../tmp/x"}, "de"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.environment, kShipped), c.expected) << c.what;
  }
}

TEST(LanguageChoiceTest, OnlyAShippedCodeOrEnglishIsSpoken) {
  struct Case {
    const char* code;
    bool spoken;
  };
  // The match is exact, case included, with no fallback from a territory: de_DE is refused here
  // although the locale de_DE.UTF-8 chooses de.
  const Case cases[] = {{"de", true},    {"pt_BR", true},  {"en", true},
                        {"pt", false},   {"DE", false},    {"de_DE", false},
                        {"", false},     {"../de", false}, {"/usr/share/x", false},
                        {"de.qm", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsSpokenLanguage(c.code, kShipped), c.spoken) << c.code;
  }
}

// The command line names a language by its code alone; anything else is refused, the
// environment's choice or not.
TEST(LanguageChoiceTest, TheCommandLineTakesOnlyASpokenCode) {
  struct Case {
    std::vector<std::string> args;
    // Empty when the command line is refused.
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{"--language", "de"}, "de"},
      {{"--language=pt_BR"}, "pt_BR"},
      {{"--scale", "1", "--language", "en"}, "en"},
      {{"--language", "xx"}, std::nullopt},
      {{"--language=../../tmp/de"}, std::nullopt},
      {{"--language"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"zandrel"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    // These pointers lead into the strings of words, so words must be complete before the loop and
    // stay unchanged until the call returns; a later insertion could move the strings.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    ::testing::internal::CaptureStderr();
    const std::optional<std::string> chosen =
        LanguageOfRun(static_cast<int>(argv.size()), argv.data());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(chosen, c.expected) << words.back();
    // Checks both directions: a refusal must print something to stderr, and an accepted code must
    // print nothing.
    EXPECT_EQ(err.empty(), c.expected.has_value()) << err;
  }
}

}  // namespace
}  // namespace zandrel
