// One file under two names: how SameFile sees it, and how the operations refuse a
// destination that would destroy an input or mix two outputs.
#include <unistd.h>

#include <filesystem>

#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

namespace fs = std::filesystem;

class SameFileTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    fs::create_directory(dir_ / "real");
    fs::create_directory_symlink(dir_ / "real", dir_ / "linked");
    Write("real/input.bin", Pattern(10));
    fs::create_symlink(dir_ / "real/input.bin", dir_ / "symlink.bin");
    fs::create_hard_link(dir_ / "real/input.bin", dir_ / "hardlink.bin");
    fs::create_symlink(dir_ / "real/target.bin", dir_ / "dangling.bin");
    previous_ = fs::current_path();
    fs::current_path(dir_ / "real");
  }
  void TearDown() override {
    fs::current_path(previous_);
    TempDirTest::TearDown();
  }
  /// Every other name of real/input.bin.
  std::vector<std::pair<const char*, std::string>> Aliases() const {
    return {{"same text", Path("real/input.bin")},         {"symbolic link", Path("symlink.bin")},
            {"hard link", Path("hardlink.bin")},           {"relative", "input.bin"},
            {"dot-dot", Path("real/../real/./input.bin")}, {"through a linked folder", Path("linked/input.bin")}};
  }
  fs::path previous_;
};

TEST_F(SameFileTest, TellsOneFileFromTwo) {
  for (const auto& [name, alias] : Aliases()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(SameFile(alias, Path("real/input.bin")));
    EXPECT_TRUE(SameFile(Path("real/input.bin"), alias));
  }
  const struct {
    const char* name;
    std::string a, b;
    bool same;
  } rows[] = {
      {"new file through a linked folder", Path("linked/new.bin"), Path("real/new.bin"), true},
      {"new file by a relative path", "new.bin", Path("real/new.bin"), true},
      {"new file by dot-dot", Path("real/../real/new.bin"), Path("real/new.bin"), true},
      {"dangling link and its target", Path("dangling.bin"), Path("real/target.bin"), true},
      {"two new names", Path("real/one.bin"), Path("real/two.bin"), false},
      {"new and existing", Path("real/new.bin"), Path("real/input.bin"), false},
      {"a copy is another file", Path("copy.bin"), Path("real/input.bin"), false},
      {"empty paths", "", "", false},
      {"trailing blank", Path("real/input.bin "), Path("real/input.bin"), false},
  };
  Write("copy.bin", Pattern(10));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SameFile(row.a, row.b), row.same);
  }
}

TEST_F(SameFileTest, SplitRefusesADestinationThatIsTheImage) {
  const Bytes image = Image(Pattern(32768), Pattern(20));
  Write("real/input.bin", image);
  for (const auto& [name, alias] : Aliases()) {
    SCOPED_TRACE(name);
    const OutcomeBox refused = Outcome(OutcomeKind::DestinationIsInput);
    EXPECT_PRED2(ShowsBox, SplitFirmware(Path("real/input.bin"), alias, Path("fw.gxb")), refused);
    EXPECT_PRED2(ShowsBox, SplitFirmware(Path("real/input.bin"), Path("bios.bin"), alias), refused);
    EXPECT_EQ(Read("real/input.bin"), image);
    EXPECT_FALSE(Exists("bios.bin"));
    EXPECT_FALSE(Exists("fw.gxb"));
  }
}

TEST_F(SameFileTest, SplitRefusesOneFileForBothDestinations) {
  const auto image = Write("image.bin", Image(Pattern(32768), Pattern(20)));
  Write("real/old.bin", {1, 2, 3});
  const struct {
    const char* name;
    std::string bios, gxb;
  } rows[] = {
      {"existing file by two names", Path("real/old.bin"), Path("linked/old.bin")},
      {"new file by two names", Path("real/new.bin"), "new.bin"},
      {"dangling link and its target", Path("dangling.bin"), Path("real/target.bin")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_PRED2(ShowsBox, SplitFirmware(image, row.bios, row.gxb), Outcome(OutcomeKind::SameDestinations));
  }
  EXPECT_EQ(Read("real/old.bin"), (Bytes{1, 2, 3}));
  EXPECT_FALSE(Exists("real/new.bin"));
  EXPECT_FALSE(Exists("real/target.bin"));
}

TEST_F(SameFileTest, LinkRefusesADestinationThatIsAnInput) {
  const auto bios = Write("bios.bin", Pattern(32768, 5));
  for (const auto& [name, alias] : Aliases()) {
    SCOPED_TRACE(name);
    ScriptedAnswers answers{{alias, alias}};
    const OutcomeBox refused = Outcome(OutcomeKind::DestinationIsInput);
    EXPECT_PRED2(ShowsBox, LinkFirmware(BiosChoice::Stock157, "", Path("real/input.bin"), answers.callback()), refused);
    Write("real/input.bin", Pattern(32768, 6));
    EXPECT_PRED2(ShowsBox,
                 LinkFirmware(BiosChoice::CustomFile, Path("real/input.bin"), Write("in.gxb", {1}), answers.callback()),
                 refused);
    EXPECT_EQ(Read("real/input.bin"), Pattern(32768, 6));
    Write("real/input.bin", Pattern(10));
  }
  EXPECT_EQ(Read("bios.bin"), Pattern(32768, 5));
}

TEST_F(SameFileTest, ExtractorSkipsTheSourceAsADestination) {
  const Bytes file = MultiFirmware(1000, {{100, Block(40, 1)}, {500, Block(50, 2)}});
  for (const auto& [name, alias] : Aliases()) {
    SCOPED_TRACE(name);
    Write("real/input.bin", file);
    ScriptedAnswers answers{{alias, Path("second.gxb")}};
    ExtractFirmwares(Path("real/input.bin"), answers.callback());
    EXPECT_EQ(answers.asked, 2);
    EXPECT_EQ(Read("real/input.bin"), file);
    EXPECT_EQ(Read("second.gxb"), Bytes(file.begin() + 500, file.begin() + 550));
  }
}

}  // namespace
}  // namespace flashwright::test
