// What a Windows user meets, through flashwright-cli.exe as a process: the system's own
// error codes with the French texts and the English lines, the read-only attribute, a file
// another program holds open, long paths, names beyond ASCII, NUL, standard input and
// output, the many names of one file, text for a console window, and MAME ended with emulate.
#include <windows.h>

#include "CliRunner.h"
#include "cli/Console.h"
#include "firmware/WindowsText.h"
#include "info/Inspect.h"

namespace flashwright::test {
namespace {

class WindowsTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    bios_ = Pattern(32'768, 2);
    gxb_ = Pattern(1000, 3);
    Write("mine.bin", bios_);
    Write("game.gxb", gxb_);
    Write("fw.bin", Image(bios_, gxb_));
  }
  void TearDown() override {
    for (const HANDLE held : held_) CloseHandle(held);
    SetFileAttributesW(Wide(Path("ro.bin")).c_str(), FILE_ATTRIBUTE_NORMAL);
    CliTest::TearDown();
  }
  /// Opens a file the way another program may: for reading and writing, sharing nothing.
  void Hold(const std::string& name) {
    held_.push_back(CreateFileW(Wide(Path(name)).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(held_.back(), INVALID_HANDLE_VALUE);
  }

  Bytes bios_, gxb_;
  std::vector<HANDLE> held_;
};

// Whether the system refuses to write a read-only file; Wine running as root does not.
bool ReadOnlyHolds(const std::string& path) {
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return true;
  CloseHandle(file);
  return false;
}

TEST_F(WindowsTest, FailuresCarryTheSystemsOwnCodeAndTheirWords) {
  Write("ro.bin", Pattern(10, 4));
  ASSERT_TRUE(SetFileAttributesW(Wide(Path("ro.bin")).c_str(), FILE_ATTRIBUTE_READONLY));
  Write("held.bin", Pattern(10, 5));
  Hold("held.bin");
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  };
  std::vector<Row> rows = {
      {"a missing file",
       {"split", "missing.bin"},
       "flashwright-cli: missing.bin: Fichier introuvable (code 2): the file does not exist\n"},
      {"a missing folder",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "nowhere\\fw.bin"},
       "flashwright-cli: nowhere\\fw.bin: Nom de fichier incorrect (code 3): a folder on its path does not exist\n"},
      {"a file held open without sharing, to write",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "held.bin", "--force"},
       "flashwright-cli: held.bin: Erreur E/S 32 (code 32): the file is in use\n"},
      {"a file held open without sharing, to read",
       {"split", "held.bin"},
       "flashwright-cli: held.bin: Erreur E/S 32 (code 32): the file is in use\n"},
      {"a character Windows does not allow in names",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "a<b.bin"},
       "flashwright-cli: a<b.bin: Erreur E/S 123 (code 123): the name holds a character Windows does not allow in "
       "names (< > : \" | ? *)\n"},
      {"a device's name with no device behind it",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "con.gxb"},
       "flashwright-cli: con.gxb: Erreur E/S 66 (code 66): the name is a device's (CON, AUX, PRN, COM1, LPT1, ...), "
       "and no such device is there\n"},
  };
  if (ReadOnlyHolds(Path("ro.bin")))
    rows.push_back(
        {"the read-only attribute",
         {"link", "game.gxb", "--bios", "mine.bin", "-o", "ro.bin", "--force"},
         "flashwright-cli: ro.bin: Acc\xC3\xA8s au fichier refus\xC3\xA9 (code 5): the file is read-only\n"});
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto before = Snapshot();
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, 3);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    EXPECT_EQ(Snapshot(), before) << "nothing changed, the read-only file least of all";
  }
}

TEST_F(WindowsTest, LongPathsAndNamesBeyondAsciiAreFilesLikeAnyOther) {
  std::string deep = "d";
  while (Path(deep).size() < 300) deep += "\\" + std::string(40, 'd');
  ASSERT_TRUE(MakeFolders(Path(deep)));
  const std::string names[] = {deep + "\\fw.bin", "caf\xC3\xA9 \xED\x95\x9C.bin"};  // "café 한.bin"
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Write(name, Image(bios_, gxb_));
    const Ran run = Cli({"split", name});
    EXPECT_EQ(run.exit, 0) << run.err;
    const std::string stem = name.substr(0, name.size() - 4);
    EXPECT_EQ(Unwrapped(run.out), "wrote " + stem + ".bios.bin (32,768 bytes)\nwrote " + stem + ".gxb (1,000 bytes)\n");
    EXPECT_EQ(Read(stem + ".bios.bin"), bios_);
    EXPECT_EQ(Read(stem + ".gxb"), gxb_);
    const json doc = Json({"info", stem + ".gxb"}, 0);
    EXPECT_EQ(doc["file"]["path"], stem + ".gxb") << "UTF-8 in the JSON";
  }
}

// NUL, and a name that Windows takes for it, are written where they stand, and said to be a device.
TEST_F(WindowsTest, NulIsWrittenWhereItStandsAndSaidToBeADevice) {
  for (const std::string name : {"NUL", "nul.bin"}) {
    SCOPED_TRACE(name);
    const Ran run = Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", name});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "wrote " + name + " (524,288 bytes, a device, not a file)\n");
    const json doc = Json({"link", "game.gxb", "--bios", "mine.bin", "-o", name}, 0);
    EXPECT_EQ(doc["files"][0], (json{{"path", name}, {"size", 524'288}, {"sha256", nullptr}}));
    EXPECT_FALSE(Exists(name)) << "no file of that name is made";
  }
}

// Without MAME the advice is a Windows user's: where mame.exe was looked for, where to get it.
TEST_F(WindowsTest, WithoutMameTheAdviceIsForWindows) {
  const Ran run = Cli({"emulate", "fw.bin", "--snapshot", "screen.png"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(Unwrapped(run.err),
            "flashwright-cli: MAME is not installed: mame.exe was looked for in the folders on "
            "PATH; get MAME for Windows from https://www.mamedev.org/ and add its folder to PATH to "
            "run an image in the emulator\n");
}

TEST_F(WindowsTest, AnImageGoesThroughStandardInputAndOutputByteForByte) {
  const Bytes image = Image(bios_, gxb_);
  const Ran out = Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "-"});
  EXPECT_EQ(out.exit, 0) << out.err;
  EXPECT_EQ(Bytes(out.out.begin(), out.out.end()), image) << "no byte gained a CR";
  const Ran in = CliFed({"info", "-", "--json"}, Path("fw.bin"));
  EXPECT_EQ(in.exit, 0) << in.err;
  EXPECT_EQ(json::parse(in.out)["file"]["sha256"], Sha256Hex(image));
}

// Another name of fw.bin, or nothing where the system cannot make one here.
std::optional<std::string> ShortName(const std::string& path) {
  wchar_t shortPath[MAX_PATH] = {};
  const DWORD size = GetShortPathNameW(Wide(path).c_str(), shortPath, MAX_PATH);
  if (size == 0 || size >= MAX_PATH) return std::nullopt;
  const std::string name = Narrow(std::wstring(shortPath, size));
  return name == path ? std::nullopt : std::optional(name);
}

TEST_F(WindowsTest, EveryNameOfTheImageIsRefusedAsADestination) {
  Write("a long image name.bin", Image(bios_, gxb_));
  MakeFolders(Path("real"));
  const std::string image = Path("a long image name.bin");
  std::string slashes = image;
  std::replace(slashes.begin(), slashes.end(), '\\', '/');
  std::string upper = image;
  CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  std::vector<std::pair<std::string, std::string>> aliases = {{"another case", upper},
                                                              {"the \\\\?\\ prefix", "\\\\?\\" + image},
                                                              {"/ for \\", slashes},
                                                              {"a relative path", ".\\a long image name.bin"}};
  if (auto shortName = ShortName(image)) aliases.emplace_back("an 8.3 short name", *shortName);
  // Making a link needs a privilege, and Wine makes links it cannot follow: try it only where it works.
  const std::string linked = Path("link\\a long image name.bin");
  if (CreateSymbolicLinkW(Wide(Path("link")).c_str(), Wide(folder_).c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) &&
      GetFileAttributesW(Wide(linked).c_str()) != INVALID_FILE_ATTRIBUTES)
    aliases.emplace_back("through a linked folder", linked);
  for (const auto& [name, alias] : aliases) {
    SCOPED_TRACE(name + ": " + alias);
    const auto before = Snapshot();
    const Ran run = Cli({"split", image, "--gxb", alias, "--force"});
    EXPECT_EQ(run.exit, 1) << run.err;
    EXPECT_EQ(Unwrapped(run.err),
              "flashwright-cli: " + alias + " is a file this job reads; choose another gxb file.\n");
    EXPECT_EQ(Snapshot(), before);
  }
}

// The user's dump in a slot is an input of the link that reads it, by any spelling of its name,
// and no file of a job goes where a slot's file is looked for.
TEST_F(WindowsTest, NoJobWritesASlotsFile) {
  struct AppData {  // the user's roaming folder, in the test's folder while the test runs
    std::wstring saved = EnvironmentVariable(L"APPDATA");
    explicit AppData(const std::string& folder) { SetEnvironmentVariableW(L"APPDATA", Wide(folder).c_str()); }
    ~AppData() { SetEnvironmentVariableW(L"APPDATA", saved.empty() ? nullptr : saved.c_str()); }
  } appData(Path("appdata"));
  MakeFolders(Path("appdata\\Flashwright\\bios"));
  const std::string slot = Write("appdata\\Flashwright\\bios\\stock157.bin", bios_);
  std::string upper = slot;
  CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  const Ran input = Cli({"link", "game.gxb", "--bios", "stock157", "-o", upper, "-f"});
  EXPECT_EQ(input.exit, 1);
  EXPECT_EQ(Unwrapped(input.err),
            "flashwright-cli: " + upper + " is a file this job reads; choose another firmware image.\n");
  const Ran other = Cli({"link", "game.gxb", "--bios", "stock157", "-o", "appdata/Flashwright/bios/monitor04.bin"});
  EXPECT_EQ(other.exit, 1);
  EXPECT_NE(other.err.find("appdata/Flashwright/bios/monitor04.bin is where the program looks for your own bios for "
                           "the slot monitor04"),
            std::string::npos)
      << other.err;
  EXPECT_EQ(Read("appdata\\Flashwright\\bios\\stock157.bin"), bios_);
  EXPECT_FALSE(Exists("appdata\\Flashwright\\bios\\monitor04.bin"));
}

// A report that cannot be written is a failure: a pipe that nobody reads any more, here.
TEST_F(WindowsTest, AReportThatCannotBeWrittenIsAFailure) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, std::vector<std::string>{"info", "fw.bin", "--json"}}) {
    SCOPED_TRACE(args[0]);
    HANDLE reading = nullptr, writing = nullptr;
    ASSERT_TRUE(CreatePipe(&reading, &writing, &inherited, 0));
    CloseHandle(reading);
    const std::string errPath = folder_ + ".err";
    const HANDLE err = CreateFileW(Wide(errPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(err, INVALID_HANDLE_VALUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writing;
    startup.hStdError = err;
    std::wstring commandLine = L"\"" + Wide(program_) + L"\"";
    for (const std::string& arg : args) commandLine += L" " + Wide(arg);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(Wide(program_).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               Wide(folder_).c_str(), &startup, &process));
    CloseHandle(writing);
    CloseHandle(err);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exit = 0;
    GetExitCodeProcess(process.hProcess, &exit);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exit, 3u);
    const std::string said = Text(ReadFileAt(errPath));
    EXPECT_EQ(said.rfind("flashwright-cli: standard output: Erreur E/S ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    DeleteFileW(Wide(errPath).c_str());
  }
}

// A console is given whole characters as UTF-16, however the text was cut into writes.
TEST(ConsoleText, ShowsWholeCharactersAtEachLineEndAndFlush) {
  struct Row {
    const char* name;
    std::vector<std::string> writes;
    bool flushEach;  // as std::cerr is flushed after every write
    std::vector<std::wstring> shown;
  };
  const Row rows[] = {
      {"a line in one write", {"Acc\xc3\xa8s refus\xc3\xa9\n"}, false, {L"Acc\u00e8s refus\u00e9\n"}},
      {"a character cut between flushed writes", {"Acc\xc3", "\xa8s\n"}, true, {L"Acc", L"\u00e8s\n"}},
      {"a three-byte character cut twice", {"\xed", "\x95", "\x9c\n"}, true, {L"\ud55c\n"}},
      {"no line end and no flush: nothing yet", {"caf\xc3\xa9"}, false, {}},
      {"a flush after a whole character", {"caf\xc3\xa9"}, true, {L"caf\u00e9"}},
      {"two lines in one write", {"a\nb\n"}, false, {L"a\nb\n"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::wstring> shown;
    cli::ConsoleText console([&shown](const std::wstring& text) {
      shown.push_back(text);
      return true;
    });
    std::ostream stream(&console);
    for (const std::string& write : row.writes) {
      stream << write;
      if (row.flushEach) stream.flush();
    }
    EXPECT_EQ(shown, row.shown);
  }
}

// emulate ended from outside, as the task manager or taskkill /F ends a program, with no word
// to it: MAME, in a job that ends with the command, ends too. A stand-in that never ends by
// itself plays MAME.
TEST_F(WindowsTest, MameEndsWhenTheCommandIsEnded) {
  std::filesystem::create_directory(FsPath(Path("bin")));
  std::filesystem::copy_file(FsPath(FLASHWRIGHT_STANDIN_MAME), FsPath(Path("bin/mame.exe")));
  const std::string started = Path("mame.pid");
  // This program's environment, with PATH holding the stand-in alone and where it says it started.
  // The command, ended from outside, cannot remove its private folder: it is made in this test's.
  std::filesystem::create_directory(FsPath(Path("tmp")));
  std::wstring environment;
  if (wchar_t* own = GetEnvironmentStringsW(); own != nullptr) {
    for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1)
      if (_wcsnicmp(entry, L"PATH=", 5) != 0 && _wcsnicmp(entry, L"TMP=", 4) != 0 && _wcsnicmp(entry, L"TEMP=", 5) != 0)
        environment += std::wstring(entry) + L'\0';
    FreeEnvironmentStringsW(own);
  }
  for (const wchar_t* variable : {L"TMP=", L"TEMP="}) environment += std::wstring(variable) + Wide(Path("tmp")) + L'\0';
  environment += L"PATH=" + Wide(Path("bin")) + L'\0' + L"FLASHWRIGHT_STANDIN_STARTED=" + Wide(started) + L'\0' + L'\0';
  std::wstring commandLine = L"flashwright-cli emulate fw.bin --snapshot shot.png --seconds 600";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION cli{};
  ASSERT_TRUE(CreateProcessW(Wide(program_).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                             CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(), Wide(folder_).c_str(),
                             &startup, &cli));
  CloseHandle(cli.hThread);
  for (int wait = 0; wait < 400 && !Exists("mame.pid"); ++wait) Sleep(50);
  ASSERT_TRUE(Exists("mame.pid")) << "the stand-in MAME did not start";
  const auto id = static_cast<DWORD>(std::stoul(Text(Read("mame.pid"))));
  const HANDLE mame = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
  ASSERT_NE(mame, nullptr);
  TerminateProcess(cli.hProcess, 1);
  EXPECT_EQ(WaitForSingleObject(cli.hProcess, 10'000), WAIT_OBJECT_0);
  CloseHandle(cli.hProcess);
  const bool ended = WaitForSingleObject(mame, 10'000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(mame, 1);
  CloseHandle(mame);
  EXPECT_TRUE(ended) << "MAME runs on after the command has ended";
}

}  // namespace
}  // namespace flashwright::test
