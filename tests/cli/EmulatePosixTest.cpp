// emulate with a MAME that is not what it should be: one that fails and prints nothing,
// one that fails with a last word. A small shell script on PATH stands in for MAME.
#include <sys/stat.h>

#include <cstdlib>

#include "CliRunner.h"

namespace flashwright::test {
namespace {

class EmulatePosixTest : public CliTest {
 protected:
  /// Runs the program with only a "mame" of `script` on PATH.
  Ran WithMame(const std::string& script, const std::vector<std::string>& args) {
    std::filesystem::create_directories(dir_ / "bin");
    const std::string mame = Path("bin/mame");
    WriteFileAt(mame, Bytes(script.begin(), script.end()));
    ::chmod(mame.c_str(), 0755);
    const std::string bin = Path("bin");
    return CliWith(args, [bin] { ::setenv("PATH", bin.c_str(), 1); });
  }
};

TEST_F(EmulatePosixTest, AMameThatTakesNoSnapshotIsSaidInWords) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const struct {
    const char* name;
    const char* script;
    const char* err;
  } rows[] = {
      {"silent, status 1", "#!/bin/sh\nexit 1\n",
       "flashwright-cli: MAME took no snapshot; it printed nothing and ended with status 1\n"},
      {"a last word, status 3", "#!/bin/sh\necho 'loading the machine'\necho 'no such driver' >&2\nexit 3\n",
       "flashwright-cli: MAME took no snapshot: no such driver\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ran run = WithMame(row.script, {"emulate", "fw.bin", "--snapshot", "screen.png"});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    EXPECT_FALSE(Exists("screen.png"));
    const Ran json = WithMame(row.script, {"emulate", "fw.bin", "--snapshot", "screen.png", "--json"});
    EXPECT_EQ(json::parse(json.out)["outcome"], "emulator-failed");
  }
}

// Refused before MAME runs: a path left empty, a snapshot that would replace the image or a file
// that exists. The MAME on PATH would fail the test if it were started.
TEST_F(EmulatePosixTest, ASnapshotThatCannotBeWrittenIsRefusedBeforeMameRuns) {
  const Bytes image = Image(Pattern(32'768), Pattern(100));
  Write("fw.bin", image);
  Write("old.png", Pattern(7));
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* outcome;
    const char* err;
  } rows[] = {
      {"no image", {"emulate", "", "--snapshot", "screen.png"}, "empty-path",
       "flashwright-cli: The path of the firmware image is empty.\n"},
      {"no snapshot", {"emulate", "fw.bin", "--snapshot", ""}, "empty-path",
       "flashwright-cli: The path of the snapshot is empty.\n"},
      {"the snapshot is the image", {"emulate", "fw.bin", "--snapshot", "./fw.bin", "--force"}, "destination-is-input",
       "flashwright-cli: ./fw.bin is a file this job reads; choose another snapshot.\n"},
      {"the snapshot exists", {"emulate", "fw.bin", "--snapshot", "old.png"}, "exists",
       "flashwright-cli: old.png: the file exists; give --force to replace it\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ran run = WithMame("#!/bin/sh\necho 'MAME ran' >&2\nexit 9\n", row.args);
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    std::vector<std::string> json = row.args;
    json.emplace_back("--json");
    EXPECT_EQ(json::parse(WithMame("#!/bin/sh\nexit 9\n", json).out)["outcome"], row.outcome);
  }
  EXPECT_EQ(Read("fw.bin"), image);
  EXPECT_EQ(Read("old.png"), Pattern(7));
}

}  // namespace
}  // namespace flashwright::test
