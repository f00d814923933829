// Putting files in place against what only POSIX systems make: FIFOs and loops of links.
#include <sys/stat.h>

#include "support/PosixSupport.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

class StagedFilePosixTest : public TempDirTest {};

TEST_F(StagedFilePosixTest, AFifoNobodyReadsFailsAtOnceInsteadOfWaiting) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  Write("image.bin", Image(Pattern(32768), Pattern(10)));
  EXPECT_EQ(FailureCode([&] { (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("pipe")); }), 1);
  EXPECT_FALSE(Exists("bios.bin"));
}

TEST_F(StagedFilePosixTest, ALoopOfLinksIsNeverReplaced) {
  std::filesystem::create_symlink("b", dir_ / "a");
  std::filesystem::create_symlink("a", dir_ / "b");
  Write("in.gxb", Pattern(10));
  ScriptedAnswers answers{{Path("a")}};
  EXPECT_EQ(FailureCode([&] { (void)LinkFirmware(BiosChoice::Stock157, "", Path("in.gxb"), answers.callback()); }),
            1921);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "a"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "b"));
}

}  // namespace
}  // namespace flashwright::test
