// The bios slots a user fills with files of their own: where they are looked for, what
// `bios list`, `import` and `remove` do, and that link, info and --version take them.
// Each run has HOME and the XDG folders in the test's own folder.
#include <cstdlib>

#include "CliRunner.h"
#include "info/Inspect.h"

namespace flashwright::test {
namespace {

// Runs the command line program as a user would and checks its exit code, its text, its JSON
// report and the files it leaves behind, for slots that are filled, passed over, imported into and
// emptied. A test places files under the data or system root, runs commands through Run or
// RunJson, and compares what they say with the paths and bytes it placed. Every run takes its
// variables from environment_, so a change to that map redirects the runs after it. Within a test
// the files stay in place from one step to the next, so the order of the steps matters.
class BiosSlotTest : public CliTest {
 protected:
  // The user's root and the system's root are two separate folders, so a reported path tells which
  // of them a file was found in. Neither is made here; a test that needs one makes it, mostly
  // through Place.
  void SetUp() override {
    CliTest::SetUp();
    environment_ = {{"HOME", Path("home")}, {"XDG_DATA_HOME", Path("data")}, {"XDG_DATA_DIRS", Path("system")}};
  }

  /// Runs the program with the test's HOME and XDG folders; an empty value unsets a variable.
  Ran Run(const std::vector<std::string>& args) {
    // The map is read when the callback runs, not when the fixture is set up, which lets a test
    // change a variable between two runs. The last argument of setenv replaces a value already
    // there.
    return CliWith(args, [this] {
      for (const auto& [name, value] : environment_) {
        if (value.empty())
          ::unsetenv(name.c_str());
        else
          ::setenv(name.c_str(), value.c_str(), 1);
      }
    });
  }
  // Takes its arguments by value because it adds --json to them. A wrong exit code is recorded
  // with the program's error text and the output is still parsed, so the caller's checks run as
  // well.
  json RunJson(std::vector<std::string> args, int exit) {
    args.emplace_back("--json");
    const Ran run = Run(args);
    EXPECT_EQ(run.exit, exit) << run.err;
    // With exceptions turned off, output that is not JSON gives a discarded value instead of a
    // throw.
    return json::parse(run.out, nullptr, false);
  }
  /// Puts a bios file under `root`/flashwright/bios.
  std::string Place(const std::string& root, const std::string& slot, const Bytes& bytes) {
    // Succeeds too when the folder is already there, so several slots can be placed under one
    // root.
    std::filesystem::create_directories(dir_ / root / "flashwright" / "bios");
    return Write(root + "/flashwright/bios/" + slot + ".bin", bytes);
  }

  // Variable names with their values. Google Test builds a new fixture for each test, so a change
  // made in one does not reach the next.
  std::map<std::string, std::string> environment_;
};

// Fills only the second slot, so that one listing shows a slot with a file next to slots without
// one.
TEST_F(BiosSlotTest, AFileOfTheUsersFillsItsSlotForEveryCommand) {
  const Bytes mine = Pattern(32'768, 7);
  const std::string path = Place("data", "monitor04", mine);
  const json list = RunJson({"bios", "list"}, 0);
  // An ASSERT, because the loop below indexes the slots up to this count.
  ASSERT_EQ(list["slots"].size(), kBuiltinBiosChoices.size());
  for (std::size_t i = 0; i < kBuiltinBiosChoices.size(); ++i)
    EXPECT_EQ(list["slots"][i]["name"], BiosKey(kBuiltinBiosChoices[i]));
  EXPECT_EQ(list["command"], "bios");
  // Compares the whole object, so a key too many or too few fails as well as a wrong value; a slot
  // that passed nothing over must still have an empty list.
  EXPECT_EQ(list["slots"][1], (json{{"name", "monitor04"},
                                    {"caption", "Bios v1.5.7 with Tolvane bios monitor 0.4"},
                                    {"source", "file"},
                                    {"path", path},
                                    {"sha256", Sha256Hex(mine)},
                                    {"stand_in", false},
                                    {"ignored", json::array()}}));
  // What the program has built in depends on the build, so the expected value is asked of the
  // program's own code and the test holds for either kind.
  EXPECT_EQ(list["slots"][0]["source"], BuiltinBiosAreStandIns() ? "stand-in" : "built-in");
  EXPECT_EQ(list["slots"][0]["path"], nullptr);
  EXPECT_EQ(list["slots"][0]["stand_in"], BuiltinBiosAreStandIns());
  EXPECT_EQ(list["slots"][0]["sha256"], Sha256Hex(EmbeddedBiosImage(BiosChoice::Stock157)));

  // A filled slot is no stand-in: linked without --allow-stand-in, with the user's bytes.
  Write("game.gxb", Pattern(100));
  const Ran link = Run({"link", "game.gxb", "--bios", "monitor04", "-o", "fw.bin"});
  EXPECT_EQ(link.exit, 0) << link.err;
  // Not even a warning is expected: the slot's file was taken and none was passed over.
  EXPECT_EQ(Unwrapped(link.err), "");
  EXPECT_EQ(Read("fw.bin"), Image(mine, Pattern(100)));
  const json info = RunJson({"info", "fw.bin"}, 0)["file"];
  EXPECT_EQ(info["bios"]["builtin"], "monitor04");
  EXPECT_EQ(info["bios"]["source"], "file");
  // Null is neither true nor false here, which keeps an unknown answer apart from a refusal.
  EXPECT_EQ(info["fit_for_device"], nullptr) << "a bios of the user's own: the program cannot tell";

  const Ran version = Run({"--version"});
  EXPECT_NE(version.out.find("  monitor04: from " + path + "\n"), std::string::npos) << version.out;
}

// The steps share one data folder, so each file that would disturb a later step is removed before
// it.
TEST_F(BiosSlotTest, TheFirstFileOfTheRightSizeIsTakenAndOthersAreSaid) {
  // One byte too many is passed over as one too few is.
  Place("data", "monitor04", Pattern(32'769));
  EXPECT_EQ(RunJson({"bios", "list"}, 0)["slots"][1]["ignored"],
            (json::array({{{"path", Path("data/flashwright/bios/monitor04.bin")}, {"size", 32'769}}})));
  // Frees the name: create_symlink below fails where a file already has it.
  std::filesystem::remove(dir_ / "data/flashwright/bios/monitor04.bin");
  Place("data", "stock157", Pattern(100));
  const Bytes system = Pattern(32'768, 3);
  // The user's file of 100 bytes comes first and is passed over; the search goes on to the
  // system's folder, whose file of 32,768 bytes fills the slot.
  const std::string systemPath = Place("system", "stock157", system);
  const json list = RunJson({"bios", "list"}, 0);
  EXPECT_EQ(list["slots"][0]["path"], systemPath);
  EXPECT_EQ(list["slots"][0]["ignored"],
            (json::array({{{"path", Path("data/flashwright/bios/stock157.bin")}, {"size", 100}}})));
  const Ran text = Run({"bios", "list"});
  EXPECT_NE(Unwrapped(text.out).find(" passed over " + Path("data/flashwright/bios/stock157.bin") +
                                     " (100 bytes, not 32,768)"),
            std::string::npos)
      << text.out;
  // A link with the slot says which file it passed over, and why.
  Write("game.gxb", Pattern(10));
  const Ran link = Run({"link", "game.gxb", "--bios", "stock157", "-o", "fw.bin"});
  EXPECT_EQ(link.exit, 0) << link.err;
  EXPECT_NE(Unwrapped(link.err).find("warning: stock157: passed over " + Path("data/flashwright/bios/stock157.bin") +
                                     " (100 bytes, not 32,768): a bios file holds exactly 32,768 bytes"),
            std::string::npos)
      << link.err;

  // A link in a slot's place that leads round in a loop, or nowhere, is passed over too, and said.
  std::filesystem::create_symlink("monitor04.bin", dir_ / "data/flashwright/bios/monitor04.bin");
  // A relative target is resolved from the link's own folder: monitor04.bin above therefore points
  // at itself, and nowhere.bin names nothing there.
  std::filesystem::create_symlink("nowhere.bin", dir_ / "data/flashwright/bios/european-first.bin");
  const json links = RunJson({"bios", "list"}, 0);
  // The entry is still listed, with null for its size, since there is no file at the end of the
  // link to measure.
  EXPECT_EQ(links["slots"][1]["ignored"],
            (json::array({{{"path", Path("data/flashwright/bios/monitor04.bin")}, {"size", nullptr}}})));
  EXPECT_EQ(links["slots"][2]["ignored"],
            (json::array({{{"path", Path("data/flashwright/bios/european-first.bin")}, {"size", nullptr}}})));
  EXPECT_NE(Unwrapped(Run({"bios", "list"}).out)
                .find(" passed over " + Path("data/flashwright/bios/monitor04.bin") + " (not a regular file)"),
            std::string::npos);
  // Removes the link itself, not what it points to, so it works on a loop and on a dangling link.
  std::filesystem::remove(dir_ / "data/flashwright/bios/monitor04.bin");
  std::filesystem::remove(dir_ / "data/flashwright/bios/european-first.bin");

  // Without XDG_DATA_HOME the user's folder is under HOME; a relative one is no folder at all.
  const std::string home = Place("home/.local/share", "european-blu", Pattern(32'768, 5));
  // Run unsets the variable for the empty string and sets it for the relative path; both must lead
  // to the same file under HOME.
  for (const std::string& data : {std::string(), std::string("relative/data")}) {
    SCOPED_TRACE("XDG_DATA_HOME=" + data);
    environment_["XDG_DATA_HOME"] = data;
    EXPECT_EQ(RunJson({"bios", "list"}, 0)["slots"][3]["path"], home);
  }
}

// A dump of the user's may be the only copy there is: the slot's file a link reads is an input,
// and no job writes any file where a slot's file is looked for, whatever the spelling.
TEST_F(BiosSlotTest, NoJobWritesASlotsFile) {
  const Bytes mine = Pattern(32'768, 7);
  const std::string slot = Place("data", "stock157", mine);
  // Made empty beforehand so that the refusal below cannot come from a missing folder, and so that
  // the check after each row can see that nothing was written there.
  std::filesystem::create_directories(dir_ / "system/flashwright/bios");
  // A second spelling of the user's bios folder: bios/stock157.bin and the slot's full path are
  // the same file.
  std::filesystem::create_symlink(dir_ / "data/flashwright/bios", dir_ / "bios");
  Write("game.gxb", Pattern(100));
  Write("fw.bin", Image(Pattern(32'768, 2), Pattern(50)));
  Bytes multi(2000, 0);
  // The blocks start at 100, 400, 700 and 1000. Four are needed for the name pattern
  // monitor0{n}.bin to reach monitor04.bin, which is a slot's name; the three names before it are
  // not.
  for (std::size_t i = 0; i < 4; ++i) PlantBlock(multi, static_cast<std::ptrdiff_t>(100 + 300 * i), 40);
  Write("multi.bin", multi);
  const std::string slotWords =
      " is where the program looks for your own bios for the slot %s: a file of 32,768 bytes written there would "
      "become that slot's bios, and any other would be passed over. Choose another file to write; "
      "'flashwright-cli bios import' puts a bios in a slot.";
  // Builds the expected message with the file as the command line spelled it, not as its links
  // resolve, and puts the slot's name in place of the two characters %s.
  const auto slotRefusal = [&](const std::string& file, const std::string& key) {
    std::string text = slotWords;
    text.replace(text.find("%s"), 2, key);
    return "flashwright-cli: " + file + text + "\n";
  };
  // The rows that name the existing file by its full path pass -f, so the refusal is not the one
  // for a file that exists, and force does not lift it. The same destination gives
  // destination-is-input when the link reads that slot and destination-is-slot when it reads
  // another.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* outcome;
    std::string err;
  } rows[] = {
      {"the slot's file the link reads",
       {"link", "game.gxb", "--bios", "stock157", "-o", slot, "-f"},
       "destination-is-input",
       "flashwright-cli: " + slot + " is a file this job reads; choose another firmware image.\n"},
      {"the same through a link to its folder",
       {"link", "game.gxb", "--bios", "stock157", "-o", "bios/stock157.bin"},
       "destination-is-input",
       "flashwright-cli: bios/stock157.bin is a file this job reads; choose another firmware image.\n"},
      {"another slot's file",
       {"link", "game.gxb", "--bios", "monitor04", "-o", slot, "-f", "--allow-stand-in"},
       "destination-is-slot",
       slotRefusal(slot, "stock157")},
      {"a slot's name in the system's folder",
       {"link", "game.gxb", "-o", "system/flashwright/bios/monitor04.bin"},
       "destination-is-slot",
       slotRefusal("system/flashwright/bios/monitor04.bin", "monitor04")},
      {"a split's bios",
       {"split", "fw.bin", "--bios", "bios/european-blu.bin"},
       "destination-is-slot",
       slotRefusal("bios/european-blu.bin", "european-blu")},
      {"a split's gxb", {"split", "fw.bin", "--gxb", slot, "-f"}, "destination-is-slot", slotRefusal(slot, "stock157")},
      {"a block",
       {"extract", "multi.bin", "-d", "bios", "--name", "monitor0{n}.bin"},
       "destination-is-slot",
       slotRefusal("bios/monitor04.bin", "monitor04")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ran run = Run(row.args);
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    // The job runs a second time for its JSON outcome, on a copy since the rows are const. This
    // works because the first run is refused and changes nothing.
    std::vector<std::string> args = row.args;
    args.emplace_back("--json");
    EXPECT_EQ(json::parse(Run(args).out, nullptr, false)["outcome"], row.outcome);
    EXPECT_EQ(Read("data/flashwright/bios/stock157.bin"), mine) << "the user's dump as it was";
    // The dump is still the only entry, so the extraction was refused before it wrote its first
    // three blocks.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "data/flashwright/bios"), {}), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "system/flashwright/bios"));
  }
  // The same names anywhere else are files like any other.
  EXPECT_EQ(Run({"link", "game.gxb", "--bios", "stock157", "-o", "stock157.bin"}).exit, 0);
  EXPECT_EQ(Read("stock157.bin"), Image(mine, Pattern(100)));
}

// Goes through an empty slot, a filled one without --force and a filled one with it. The patterns
// made with 8 and 9 show which import the slot holds.
TEST_F(BiosSlotTest, ImportTakesABiosOrTheBiosOfAnImage) {
  const std::string target = Path("data/flashwright/bios/european-first.bin");
  Write("bios.bin", Pattern(32'768, 8));
  const Ran bios = Run({"bios", "import", "european-first", "bios.bin"});
  EXPECT_EQ(bios.exit, 0) << bios.err;
  EXPECT_EQ(Unwrapped(bios.out), "wrote " + target +
                                     " (32,768 bytes)\neuropean-first now holds your bios: link --bios "
                                     "european-first and the window use it\n");
  EXPECT_EQ(Read("data/flashwright/bios/european-first.bin"), Pattern(32'768, 8));

  Write("fw.bin", Image(Pattern(32'768, 9), Pattern(100)));
  const Ran exists = Run({"bios", "import", "european-first", "fw.bin"});
  EXPECT_EQ(exists.exit, 1);
  EXPECT_EQ(Unwrapped(exists.err), "flashwright-cli: " + target + ": the file exists; give --force to replace it\n");
  // The refused import left the first bios as it was.
  EXPECT_EQ(Read("data/flashwright/bios/european-first.bin"), Pattern(32'768, 8));
  const Ran image = Run({"bios", "import", "european-first", "fw.bin", "--force"});
  EXPECT_EQ(image.exit, 0) << image.err;
  EXPECT_NE(
      Unwrapped(image.out).find("fw.bin is not one of the published images the program knows; its first 32,768 bytes "
                                "are taken"),
      std::string::npos);
  // The slot gets the first 32,768 bytes of the image, without the gxb behind them.
  EXPECT_EQ(Read("data/flashwright/bios/european-first.bin"), Pattern(32'768, 9));
}

TEST_F(BiosSlotTest, ImportRefusesWhatIsNoBiosOfTheUsers) {
  Write("short.bin", Pattern(30'000));
  const auto standIn = EmbeddedBiosImage(BiosChoice::Stock157);
  Write("stand-in.bin", Bytes(standIn.begin(), standIn.end()));
  Write("stand-in image.bin", Image(Bytes(standIn.begin(), standIn.end()), Pattern(10)));
  Write("zeros.bin", Bytes(32'768, 0x00));
  Write("erased.bin", Image(Bytes(32'768, 0xFF), Pattern(10)));
  // The sizes allowed are 32,768 and 524,288 bytes, and 30,000 is neither. The other rows have a
  // size that is allowed and are refused for their content, whether the bios is a file of its own
  // or the start of an image.
  const struct {
    const char* name;
    std::string file;
    const char* outcome;
    std::string err;
  } rows[] = {
      {"a file of another size", "short.bin", "bad-size",
       "flashwright-cli: short.bin holds 30,000 bytes; a bios file holds exactly 32,768 bytes and a firmware image "
       "524,288 bytes.\n"},
      {"the program's own stand-in", "stand-in.bin", "stand-in-bios",
       "flashwright-cli: stand-in.bin holds a stand-in bios of Flashwright's own, which boots no device and runs "
       "only in an emulator; import a bios dumped from your own GP32\n"},
      {"an image with a stand-in", "stand-in image.bin", "stand-in-bios",
       "flashwright-cli: stand-in image.bin holds a stand-in bios of Flashwright's own, which boots no device and "
       "runs only in an emulator; import a bios dumped from your own GP32\n"},
      {"a bios of zeros", "zeros.bin", "blank-bios",
       "flashwright-cli: zeros.bin is all zero bytes, which starts no device; give --force to import it all the "
       "same\n"},
      {"an image from an erased chip", "erased.bin", "blank-bios",
       "flashwright-cli: erased.bin's bios is all 0xFF bytes, as an erased chip reads, which starts no device; give "
       "--force to import it all the same\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (std::string(row.outcome) == "stand-in-bios" && !BuiltinBiosAreStandIns()) continue;
    const Ran run = Run({"bios", "import", "stock157", row.file});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    EXPECT_EQ(RunJson({"bios", "import", "stock157", row.file}, 1)["outcome"], row.outcome);
    EXPECT_FALSE(Exists("data/flashwright/bios/stock157.bin")) << "the slot as it was";
  }
  // A blank bios is the user's to import, with --force.
  EXPECT_EQ(Run({"bios", "import", "stock157", "zeros.bin", "--force"}).exit, 0);
  // The same file was refused in the loop above, so it is --force that lets it in.
  EXPECT_EQ(Read("data/flashwright/bios/stock157.bin"), Bytes(32'768, 0x00));
}

TEST_F(BiosSlotTest, RemoveTakesTheUsersFileAway) {
  const std::string path = Place("data", "stock157", Pattern(32'768, 2));
  const Ran removed = Run({"bios", "remove", "stock157"});
  EXPECT_EQ(removed.exit, 0) << removed.err;
  // The second line names what the slot falls back to, here what is built in, as the system's
  // folder holds no file for it.
  EXPECT_EQ(removed.out,
            "removed " + path + "\nstock157: " +
                (BuiltinBiosAreStandIns() ? "a stand-in built into the program" : "built into the program") + "\n");
  EXPECT_FALSE(Exists("data/flashwright/bios/stock157.bin"));
  // Removing from a slot that no file of the user's fills is an error, not a silent success, and
  // the message names the path where the file would be.
  const Ran again = Run({"bios", "remove", "stock157"});
  EXPECT_EQ(again.exit, 1);
  EXPECT_EQ(Unwrapped(again.err), "flashwright-cli: no file of yours fills stock157 (" + path + ")\n");
}

}  // namespace
}  // namespace flashwright::test
