// Which language the programs speak, from what the system says the user reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/Language.h"

namespace flashwright::test {
namespace {

using Languages = std::vector<std::string>;

// Checks the two steps that pick the programs' language: LanguagesOfLocale turns the locale
// variables into an ordered list of wishes, and ChooseLanguage matches such a list against the
// catalogues there are. Both get their input as arguments, so the tests do not depend on the
// environment they run in.
TEST(Language, ThePosixLocaleVariablesAsGettextReadsThem) {
  const struct {
    const char* name;
    // The first of all, messages and lang that is set names the locale. If that is C, POSIX or
    // nothing, the list stays empty; otherwise the entries of language come first and the locale
    // follows, without its encoding or modifier.
    std::string all, messages, lang, language;
    Languages languages;
  } rows[] = {
      {"nothing set", "", "", "", "", {}},
      {"LANG alone", "", "", "fr_FR.UTF-8", "", {"fr_FR"}},
      {"a modifier", "", "", "fr_FR.UTF-8@euro", "", {"fr_FR"}},
      {"LC_MESSAGES over LANG", "", "fr_CA.UTF-8", "en_GB.UTF-8", "", {"fr_CA"}},
      {"LC_ALL over both", "de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "", {"de_DE"}},
      {"LANGUAGE's list first", "", "", "de_DE.UTF-8", "pt_BR:fr", {"pt_BR", "fr", "de_DE"}},
      {"LANGUAGE with empty entries", "", "", "en_US.UTF-8", ":fr::", {"fr", "en_US"}},
      {"the C locale ignores LANGUAGE", "", "", "C", "fr", {}},
      {"C.UTF-8 too", "C.UTF-8", "", "fr_FR.UTF-8", "fr", {}},
      {"POSIX too", "", "POSIX", "fr_FR.UTF-8", "fr", {}},
      {"LANGUAGE needs a locale", "", "", "", "fr", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LanguagesOfLocale(row.all, row.messages, row.lang, row.language), row.languages);
  }
}

TEST(Language, TheFirstLanguageWithACatalogueIsSpoken) {
  // English is the fallback, so it must be among the catalogues.
  const Languages ours = {"en", "fr"};
  const struct {
    const char* name;
    Languages wanted;
    std::string spoken;
  } rows[] = {
      {"none named", {}, "en"},
      {"French of France", {"fr_FR"}, "fr"},
      {"French of Canada, by its language", {"fr_CA"}, "fr"},
      {"no catalogue: English", {"qaa_QM"}, "en"},
      {"the first that has one", {"qaa_QM", "fr", "en"}, "fr"},
      {"English before French", {"en_GB", "fr_FR"}, "en"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ChooseLanguage(row.wanted, ours), row.spoken);
  }
  // The full name must win here, as there is no plain pt to fall back on.
  EXPECT_EQ(ChooseLanguage({"pt_BR", "pt"}, {"en", "pt_BR"}), "pt_BR") << "a whole name where one has a catalogue";
}

}  // namespace
}  // namespace flashwright::test
