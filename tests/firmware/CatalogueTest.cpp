// The core's words in another language: whole sentences with named places, plurals by each
// language's rule, numbers as the language writes them, and English where nothing is spoken.
#include <gtest/gtest.h>

#include <string>

#include "firmware/Words.h"
#include "language/Catalogue.h"

namespace flashwright::test {
namespace {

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

TEST_F(CatalogueTest, PluralsFollowEachLanguagesRule) {
  const struct {
    const char* rule;
    unsigned long long count;
    int form;
  } rows[] = {
      {"nplurals=2; plural=(n != 1);", 0, 1},
      {"nplurals=2; plural=(n != 1);", 1, 0},
      {"nplurals=2; plural=(n != 1);", 2, 1},
      {"nplurals=2; plural=(n > 1);", 0, 0},
      {"nplurals=2; plural=(n > 1);", 1, 0},
      {"nplurals=2; plural=(n > 1);", 2, 1},
      {"nplurals=1; plural=0;", 5, 0},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 21, 0},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 22, 1},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 11, 2},
      {"nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", 3, 1},
      {"nplurals=2; plural=(n % 7 == 1);", 1, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.rule) + " " + std::to_string(row.count));
    EXPECT_EQ(PluralForm(row.rule, row.count), row.form);
  }
}

TEST_F(CatalogueTest, FrenchSaysSizesAndFailuresItsOwnWay) {
  EXPECT_EQ(CoreLanguages(), (std::vector<std::string>{"en", "fr"}));
  const IoFailure missing(codes::FileNotFound, "/out/a.gxb", IoStep::Open);
  const struct {
    const char* language;
    std::string one, two, many, failure, question;
  } rows[] = {
      {"en", "1 byte", "0 bytes", "32,768 bytes", "Could not open /out/a.gxb: the file does not exist (code 2).",
       "Save firmware 2 of 3 (40,960 bytes at 0x0001F000)"},
      {"fr", "1\u00a0octet", "0\u00a0octet", "32\u202f768\u00a0octets",
       "Impossible d'ouvrir /out/a.gxb : le fichier n'existe pas (code 2).",
       "Enregistrer le firmware 2 sur 3 (40\u202f960\u00a0octets à 0x0001F000)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    SpeakCoreLanguage(row.language);
    EXPECT_EQ(SpokenLanguage(), row.language);
    EXPECT_EQ(ByteCount(1), row.one);
    EXPECT_EQ(ByteCount(0), row.two);
    EXPECT_EQ(ByteCount(32768), row.many);
    EXPECT_EQ(SummarizeFailure(missing), row.failure);
    FirmwareBlock block{};
    block.start = 0x1F000;
    block.length = 40960;
    EXPECT_EQ(BlockQuestion(block, 2, 3), row.question);
  }
  SpeakCoreLanguage("de");
  EXPECT_EQ(SpokenLanguage(), "en") << "no catalogue: English";
  EXPECT_EQ(ByteCount(2), "2 bytes");
}

}  // namespace
}  // namespace flashwright::test
