// What the emulator code decides before MAME runs: which of MAME's catalogues speaks the
// user's language, and how MAME's end is said.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "emulator/Emulator.h"
#include "support/DiskProxy.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// The disk as it is, but no folder outside `root` can be listed: the catalogues the machine's
// own MAME keeps are out of the test's sight.
class OnlyUnder final : public DiskProxy {
 public:
  explicit OnlyUnder(std::string root) : root_(std::move(root)) {}
  int ListFolder(const std::string& path, std::vector<std::string>& names) override {
    if (path.rfind(root_, 0) != 0) return -codes::PathNotFound;
    return DiskProxy::ListFolder(path, names);
  }

 private:
  std::string root_;
};

class EmulatorTest : public TempDirTest {};

TEST_F(EmulatorTest, MameSpeaksTheFirstOfTheUsersLanguagesItHasACatalogueFor) {
  // Catalogues as MAME lays them out beside its program, each known by its header alone.
  const struct {
    const char* folder;
    const char* language;  // nullptr: a folder without a catalogue
  } catalogues[] = {
      {"Brazilian", "pt_BR"},
      {"French", "fr_FR"},
      {"French_Belgium", "fr_BE"},
      {"French_Canada", "fr_CA"},
      {"German", "de_DE"},
      {"English", "en_US"},
      {"Portuguese", "pt_PT"},
      {"Swedish", "sv-SE"},
      {"Empty", nullptr},
      {"Chinese_Simplified", "zh_CN"},
      {"Chinese_Traditional", "zh_TW"},
  };
  for (const char* folder : {"Unnamed", "Broken"})
    std::filesystem::create_directories(FsPath(Path(std::string("bin/language/") + folder)));
  const std::string mame = Write("bin/mame", Pattern(10));
  for (const auto& catalogue : catalogues) {
    std::filesystem::create_directories(FsPath(Path(std::string("bin/language/") + catalogue.folder)));
    if (catalogue.language != nullptr)
      Write(std::string("bin/language/") + catalogue.folder + "/strings.mo",
            CatalogueWithHeader(std::string("Project-Id-Version: MAME\nLanguage: ") + catalogue.language +
                                "\nContent-Type: text/plain; charset=UTF-8\n"));
  }
  Write("bin/language/Unnamed/strings.mo", CatalogueWithHeader("Project-Id-Version: MAME\nX-Language: ja_JP\n"));
  Write("bin/language/Broken/strings.mo", Pattern(100));

  OnlyUnder disk(folder_);
  const ScopedDisk scoped(disk);
  const struct {
    std::vector<std::string> user;
    const char* spoken;  // nullptr: none, MAME speaks English
  } rows[] = {
      {{"fr"}, "French"},
      {{"fr_FR"}, "French"},
      {{"fr_CA"}, "French_Canada"},
      {{"fr_CH"}, "French"},  // the language of its own country, where no catalogue is the user's own
      {{"pt_BR"}, "Brazilian"},
      {{"pt"}, "Portuguese"},  // its own country's, though another comes first by name
      {{"de_AT"}, "German"},
      {{"sv_SE"}, "Swedish"},  // a header that writes "sv-SE"
      {{"zh"}, "Chinese_Simplified"},
      {{"ja", "fr"}, "French"},    // none for Japanese, in which no header names its language
      {{"en_GB", "fr"}, nullptr},  // English first: MAME's own
      {{"en"}, nullptr},
      {{"ja"}, nullptr},
      {{}, nullptr},  // a locale that names none (C), or a script's --json
  };
  for (const auto& row : rows) {
    const std::optional<emulator::MameLanguage> spoken = emulator::FindMameLanguage(mame, row.user);
    SCOPED_TRACE(testing::PrintToString(row.user));
    if (row.spoken == nullptr) {
      EXPECT_FALSE(spoken) << spoken->name;
      continue;
    }
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->name, row.spoken);
    EXPECT_EQ(spoken->folder, JoinPath(Path("bin"), "language"));
  }
}

TEST(EmulatorEnd, MameEndsAreSaidWithTheirLastLine) {
  const struct {
    int status;
    const char* log;
    const char* said;
  } rows[] = {
      {2, "", "MAME ended with status 2"},
      {2, "\r\n\n", "MAME ended with status 2"},
      {1, "gp32157e.bin NOT FOUND\nRequired files are missing, the machine cannot be run.\n",
       "MAME ended with status 1: Required files are missing, the machine cannot be run."},
      {-1, "one line without its end", "MAME ended with status -1: one line without its end"},
      {3, "Windows\r\nends lines\r\n", "MAME ended with status 3: ends lines"},
  };
  for (const auto& row : rows) EXPECT_EQ(emulator::EndedSentence(row.status, row.log), row.said);
}

}  // namespace
}  // namespace flashwright::test
