// The core's words in another language: whole sentences with named places, plurals by each
// language's rule, numbers as the language writes them, and English where nothing is spoken.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "firmware/Words.h"
#include "language/Catalogue.h"
#include "support/TestSupport.h"
#include "unitbios/unitbios.h"

namespace flashwright::test {
namespace {

// A compiled catalogue (.mo) of `translations`, as msgfmt writes one: its header, the table
// of originals (sorted, as the map keeps them), the table of translations, then the texts.
std::vector<unsigned char> MoCatalogue(const std::map<std::string, std::string>& translations) {
  std::vector<unsigned char> bytes;
  const auto word = [&bytes](std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
  };
  const std::size_t count = translations.size(), originals = 28, texts = originals + 16 * count;
  for (std::size_t value :
       {std::size_t{0x950412de}, std::size_t{0}, count, originals, originals + 8 * count, std::size_t{0}, texts})
    word(value);
  std::string strings;
  const auto table = [&](bool translated) {
    for (const auto& [original, translation] : translations) {
      const std::string& text = translated ? translation : original;
      word(text.size());
      word(texts + strings.size());
      strings += text + '\0';
    }
  };
  table(false);
  table(true);
  bytes.insert(bytes.end(), strings.begin(), strings.end());
  return bytes;
}

class CatalogueTest : public ::testing::Test {
 protected:
  void TearDown() override { SpeakCoreLanguage("en"); }
};

TEST_F(CatalogueTest, PlacesAreFilledByNameInAnyOrder) {
  EXPECT_EQ(Format("{file}: {size}", {{"file", "fw.bin"}, {"size", "3 bytes"}}), "fw.bin: 3 bytes");
  EXPECT_EQ(Format("{size} in {file}", {{"file", "fw.bin"}, {"size", "3"}}), "3 in fw.bin");
  EXPECT_EQ(Format("{a}{a}", {{"a", "x"}}), "xx");
  EXPECT_EQ(Format("{unknown} and {", {{"a", "x"}}), "{unknown} and {") << "no place of that name: as written";
  EXPECT_EQ(Format("{file}", {{"file", "{size}"}, {"size", "3"}}), "{size}") << "a value is never read as a pattern";
}

// A rule is read as gettext reads a C expression; core_posix_test holds every rule of
// po/plural-forms.tsv against Python's gettext. Here what a rule may hold beyond those.
TEST_F(CatalogueTest, PluralsFollowTheRuleTheCatalogueGives) {
  constexpr const char* kEast =
      "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
      "(n%100<10 || n%100>=20) ? 1 : 2);";
  const struct {
    const char* rule;
    unsigned long long count;
    int form;
  } rows[] = {
      {"nplurals=2; plural=(n != 1);", 0, 1},
      {"nplurals=2; plural=(n != 1);", 1, 0},
      {"nplurals=2; plural=n>1;", 1, 0},
      {"nplurals=2; plural=n>1;", 2, 1},
      {"nplurals=1; plural=0;", 5, 0},
      {kEast, 21, 0},
      {kEast, 22, 1},
      {kEast, 11, 2},
      {kEast, 18446744073709551604ULL, 1},  // a count near the largest: its last digits decide
      {"nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", 3, 1},
      {"nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;", 2, 1},  // ?: groups from the right
      {"nplurals=4; plural=1 + 2 * 3 % 4 - 1;", 0, 2},        // * and % before + and -
      {"nplurals=2; plural=!n;", 0, 1},
      {"nplurals=2; plural=!(n % 2) == 1;", 4, 1},  // ! binds closest
      {"nplurals=2; plural=n < 2 == 1;", 1, 1},     // < before ==
      {"nplurals=2; plural=n==0 || 10 / n > 3;", 0, 1},
      {"nplurals=2; plural=n!=0 && 10 / n > 3;", 0, 0},  // C divides nothing it does not reach
      {"nplurals=2; plural=n ? 10 % n : 1;", 0, 1},
      {"nplurals= 2; plural= ( n != 1 ) ;", 2, 1},
      // No form: a division by zero it reaches, a form past nplurals, what is not an expression.
      {"nplurals=2; plural=10 / n;", 0, -1},
      {"nplurals=2; plural=n;", 2, -1},
      {"nplurals=2; plural=(n != 1;", 2, -1},
      {"nplurals=2; plural=n %% 2;", 2, -1},
      {"nplurals=2; plural=n != 1 ?;", 2, -1},
      {"nplurals=2; plural=m != 1;", 2, -1},
      {"nplurals=2;", 2, -1},
      {"", 2, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.rule) + " " + std::to_string(row.count));
    EXPECT_EQ(PluralForm(row.rule, row.count), row.form);
  }
  const std::string deep = "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
  EXPECT_EQ(PluralForm(deep, 1), -1) << "nesting no rule needs is refused, not followed down the stack";
  EXPECT_EQ(PluralForm("nplurals=2; plural=" + std::string(5000, '!') + "n;", 1), -1);
}

// Each language's own numbers: French groups with a narrow no-break space, Spanish with a
// full stop and, as CLDR's es does, not at all in a number of four digits.
TEST_F(CatalogueTest, LanguagesSaySizesAndFailuresTheirOwnWay) {
  const IoFailure missing(codes::FileNotFound, "/out/a.gxb", IoStep::Open);
  const struct {
    const char* language;
    std::string one, two, four, many, failure, question;
  } rows[] = {
      {"en", "1 byte", "0 bytes", "1,203 bytes", "32,768 bytes",
       "Could not open /out/a.gxb: the file does not exist (code 2).",
       "Save firmware 2 of 3 (40,960 bytes at 0x0001F000)"},
      {"fr", "1\u00a0octet", "0\u00a0octet", "1\u202f203\u00a0octets", "32\u202f768\u00a0octets",
       "Impossible d'ouvrir /out/a.gxb\u00a0: le fichier n'existe pas (code 2).",
       "Enregistrer le firmware 2 sur 3 (40\u202f960\u00a0octets à 0x0001F000)"},
      {"es", "1\u00a0byte", "0\u00a0bytes", "1203\u00a0bytes", "32.768\u00a0bytes",
       "No se pudo abrir /out/a.gxb: el archivo no existe (código 2).",
       "Guardar el firmware 2 de 3 (40.960\u00a0bytes en 0x0001F000)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    SpeakCoreLanguage(row.language);
    EXPECT_EQ(SpokenLanguage(), row.language);
    EXPECT_EQ(ByteCount(1), row.one);
    EXPECT_EQ(ByteCount(0), row.two);
    EXPECT_EQ(ByteCount(1203), row.four);
    EXPECT_EQ(ByteCount(32768), row.many);
    EXPECT_EQ(SummarizeFailure(missing), row.failure);
    FirmwareBlock block{};
    block.start = 0x1F000;
    block.length = 40960;
    EXPECT_EQ(BlockQuestion(block, 2, 3), row.question);
  }
}

// How many digits a number needs before its thousands are grouped is the catalogue's to say;
// one that says it wrongly groups as English does rather than never or oddly.
TEST_F(CatalogueTest, NumbersAreGroupedFromTheDigitsTheCatalogueGives) {
  const struct {
    const char* minimum;
    std::uint64_t value;
    const char* written;
  } rows[] = {
      {"2", 999, "999"},           {"2", 1000, "1000"},   {"2", 9999, "9999"},      {"2", 10000, "10.000"},
      {"2", 1234567, "1.234.567"}, {"3", 99999, "99999"}, {"3", 100000, "100.000"}, {"1", 1000, "1.000"},
      {"0", 1000, "1.000"},        {"12", 1000, "1.000"}, {"x", 1000, "1.000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.minimum) + " " + std::to_string(row.value));
    SpeakCoreCatalogue("xx", MoCatalogue({{std::string("thousands separator\x04,"), "."},
                                          {std::string("minimum grouping digits\x04") + "1", row.minimum}}));
    EXPECT_EQ(Thousands(row.value), row.written);
  }
  SpeakCoreCatalogue("xx", MoCatalogue({{std::string("thousands separator\x04,"), "."}}));
  EXPECT_EQ(Thousands(1000), "1.000") << "a catalogue that does not say groups as English does";
}

// Every language the build found a catalogue for is spoken; a code that has none (qaa, which
// ISO 639 keeps for local use and never gives a language) speaks English.
TEST_F(CatalogueTest, EveryLanguageFoundIsSpokenAndAnyOtherIsEnglish) {
  std::vector<std::string> expected{"en"};
  for (const std::string& language : BuiltLanguages()) expected.push_back(language);
  EXPECT_EQ(CoreLanguages(), expected);
  for (const std::string& language : BuiltLanguages()) {
    SpeakCoreLanguage(language);
    EXPECT_EQ(SpokenLanguage(), language);
  }
  SpeakCoreLanguage("qaa");
  EXPECT_EQ(SpokenLanguage(), "en") << "no catalogue: English";
  EXPECT_EQ(ByteCount(2), "2 bytes");
}

// What Tr() and BiosCaption() gave from a catalogue given at run time still reads as it did
// after the language changes, by another catalogue given or a built-in one.
TEST_F(CatalogueTest, TextsFromAGivenCatalogueOutliveTheNextLanguage) {
  const std::vector<unsigned char> first =
      MoCatalogue({{"Original v1.5.7 bios", "[Original v1.5.7 bios]"}, {"Custom bios file", "[Custom bios file]"}});
  SpeakCoreCatalogue("xx", first);
  const std::string_view caption = BiosCaption(BiosChoice::Stock157);
  const char* custom = Tr("Custom bios file");
  SpeakCoreCatalogue("yy", MoCatalogue({{"Custom bios file", "(Custom bios file)"}}));
  EXPECT_EQ(BiosCaption(BiosChoice::CustomFile), "(Custom bios file)");
  const char* again = Tr("Custom bios file");
  SpeakCoreLanguage("fr");
  EXPECT_EQ(caption, "[Original v1.5.7 bios]");
  EXPECT_STREQ(custom, "[Custom bios file]");
  EXPECT_STREQ(again, "(Custom bios file)");
  SpeakCoreCatalogue("xx", first);
  EXPECT_EQ(BiosCaption(BiosChoice::Stock157), "[Original v1.5.7 bios]") << "a catalogue given again is spoken again";
}

}  // namespace
}  // namespace flashwright::test
