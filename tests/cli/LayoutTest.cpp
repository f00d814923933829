// Lines for people broken as each language breaks them: at spaces, between the characters of a
// script without spaces, never before a mark that ends a phrase nor after one that opens it;
// columns counted as a terminal draws them.
#include <gtest/gtest.h>

#include "cli/Output.h"

namespace flashwright::cli {
namespace {

TEST(Layout, ColumnsAreCountedAsATerminalDrawsThem) {
  const struct {
    const char* text;
    std::size_t columns;
  } rows[] = {
      {"fw.bin", 6},
      // Narrow spaces and accents: one column each.
      {"32\u202f768\u00a0octets", 13},
      {"éèà", 3},
      // Japanese and Korean, and a full-width colon: two columns a character.
      {"ファイル", 8},
      {"파일", 4},
      {"：", 2},
      // A byte that begins no character stands for itself.
      {"\xff", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Width(row.text), row.columns);
  }
}

TEST(Layout, ALineNeverBreaksBeforeAMarkThatEndsAPhrase) {
  const struct {
    const char* name;
    const char* text;
    std::size_t columns;
    const char* wrapped;
  } rows[] = {
      {"at spaces", "one two three", 8, "one two\nthree"},
      {"a word longer than a line stands whole", "a /very/long/path b", 5, "a\n/very/long/path\nb"},
      {"a colon after a space stays with its word", "the value : ten", 9, "the\nvalue :\nten"},
      {"a semicolon too", "aaaa bbbb ; cc", 9, "aaaa\nbbbb ; cc"},
      {"« stays with the word it opens", "say « frob » now", 9, "say\n« frob »\nnow"},
      {"Japanese breaks between characters", "ファイルがありません", 8, "ファイル\nがありま\nせん"},
      {"but not before its full stop or comma", "ファイル、です。", 8, "ファイ\nル、で\nす。"},
      {"nor after an opening bracket, nor before a small kana", "あ「ファ」", 4, "あ\n「ファ」"},
      {"nor between a Latin word and the Japanese after it", "とfw.binを書く", 8, "と\nfw.binを\n書く"},
      {"Korean breaks at its spaces", "파일이 없습니다", 8, "파일이\n없습니다"},
      {"no space is put where none stood", "ファイル fw.bin", 40, "ファイル fw.bin"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Wrap(row.text, "", "", row.columns), row.wrapped);
  }
}

TEST(Layout, ARowGoesOnBesideItsNameUnlessItIsOneWord) {
  EXPECT_EQ(Row("  ", "実機", 8, "使えない：代替BIOSで実機を起動しない", 30),
            "  実機    使えない：代替BIOSで\n          実機を起動しない")
      << "Japanese has no spaces, yet breaks";
  EXPECT_EQ(Row("  ", "sha-256", 8, "7c1b0cdb62605653aca5dfe5cddeddd5", 30),
            "  sha-256\n    7c1b0cdb62605653aca5dfe5cddeddd5");
}

TEST(Layout, AnExampleAndItsCommentStayApart) {
  EXPECT_EQ(WrapLine("  flashwright-cli bios import stock157 mon-fw.bin   prend ses 32 768 premiers octets", 60, 0),
            "  flashwright-cli bios import stock157 mon-fw.bin\n      prend ses 32 768 premiers octets");
  EXPECT_EQ(WrapLine("  short   fits", 80, 0), "  short   fits") << "a line within the width stays as it is";
  EXPECT_EQ(WrapLine("a sentence of prose that runs past its width", 20, 2),
            "a sentence of prose\n  that runs past its\n  width");
}

TEST(Layout, LinesJoinedIntoOneAsTheLanguageJoinsThem) {
  EXPECT_EQ(OneLine("The path is empty.\nThe other too."), "The path is empty. The other too.");
  EXPECT_EQ(OneLine("パスが空です。\n別のパスも空です。"), "パスが空です。別のパスも空です。")
      << "no space after a Japanese full stop";
}

}  // namespace
}  // namespace flashwright::cli
