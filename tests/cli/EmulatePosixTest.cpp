// emulate with a MAME that is not what it should be: one that fails and prints nothing,
// one that fails with a last word, one that ignores being told to stop; and with a display
// that is not there. A small shell script on PATH stands in for MAME.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "CliRunner.h"
#include "emulator/Programs.h"

namespace flashwright::test {
namespace {

// The processes of a process group that still run: those of its members that are not
// waiting, dead, for a parent to reap them (where nothing reaps orphans, they wait long).
int RunningIn(pid_t group) {
  int running = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process that ends between the listing and the read fails the read: it runs no more.
    std::string stat;
    try {
      stat = Text(ReadFileAt(entry.path().string() + "/stat"));
    } catch (const std::ios_base::failure&) {
      continue;
    }
    // pid (command) state ppid pgrp ...: the command may hold spaces, so it is read from its last ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0, itsGroup = 0;
    if (fields >> state >> parent >> itsGroup && itsGroup == group && state != 'Z' && state != 'X') ++running;
  }
  return running;
}

class EmulatePosixTest : public CliTest {
 protected:
  /// Puts a "mame" of `script` in a folder of its own, the one folder of the PATH it returns.
  std::string Mame(const std::string& script) {
    std::filesystem::create_directories(dir_ / "bin");
    const std::string mame = Path("bin/mame");
    WriteFileAt(mame, Bytes(script.begin(), script.end()));
    ::chmod(mame.c_str(), 0755);
    return Path("bin");
  }
  /// Runs the program with only a "mame" of `script` on PATH.
  Ran WithMame(const std::string& script, const std::vector<std::string>& args) {
    const std::string bin = Mame(script);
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

// MAME speaks the user's language where it has a catalogue for it, but English to a script,
// whose every line stays English.
TEST_F(EmulatePosixTest, MameSpeaksTheUsersLanguageButEnglishToAScript) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const std::string bin = Mame("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit 1\n");
  std::filesystem::create_directories(dir_ / "bin/language/French");
  Write("bin/language/French/strings.mo", CatalogueWithHeader("Language: fr_FR\n"));
  const struct {
    const char* name;
    const char* lang;
    bool json;
    const char* spoken;  // nullptr: English, MAME's own
  } rows[] = {
      {"a French desktop", "fr_FR.UTF-8", false, "French"},
      {"a French desktop, --json", "fr_FR.UTF-8", true, nullptr},
      {"the C locale", "C", false, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args = {"emulate", "fw.bin", "--snapshot", "screen.png"};
    if (row.json) args.emplace_back("--json");
    const Ran run = CliWith(args, [&] {
      ::setenv("PATH", bin.c_str(), 1);
      ::unsetenv("LC_ALL");
      ::unsetenv("LANGUAGE");
      ::setenv("LANG", row.lang, 1);
    });
    EXPECT_EQ(run.exit, 1);
    std::vector<std::string> told;
    std::istringstream lines(Text(Read("bin/mame.args")));
    for (std::string line; std::getline(lines, line);) told.push_back(line);
    const auto language = std::find(told.begin(), told.end(), "-language");
    if (row.spoken == nullptr) {
      EXPECT_EQ(language, told.end());
      continue;
    }
    ASSERT_NE(language, told.end());
    EXPECT_EQ(*(language + 1), row.spoken);
    const auto path = std::find(told.begin(), told.end(), "-languagepath");
    ASSERT_NE(path, told.end());
    EXPECT_EQ(*(path + 1), Path("bin/language"));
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
      {"no image",
       {"emulate", "", "--snapshot", "screen.png"},
       "empty-path",
       "flashwright-cli: The path of the firmware image is empty.\n"},
      {"no snapshot",
       {"emulate", "fw.bin", "--snapshot", ""},
       "empty-path",
       "flashwright-cli: The path of the snapshot is empty.\n"},
      {"the snapshot is the image",
       {"emulate", "fw.bin", "--snapshot", "./fw.bin", "--force"},
       "destination-is-input",
       "flashwright-cli: ./fw.bin is a file this job reads; choose another snapshot.\n"},
      {"the snapshot exists",
       {"emulate", "fw.bin", "--snapshot", "old.png"},
       "exists",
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

// Stopped part way, as Ctrl+C (SIGINT), kill or a script's timeout (SIGTERM) and a closed
// terminal (SIGHUP) stop it, with a MAME that ignores all three: the command ends by the
// signal, and neither MAME, nor what it started, nor its folder is left.
TEST_F(EmulatePosixTest, AStoppedEmulateLeavesNoMameRunningAndNoFolder) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const std::string started = Path("mame.pid");
  const std::string bin = Mame("#!/bin/sh\ntrap '' TERM INT HUP\necho $$ > '" + started + ".new'\n/bin/mv '" + started +
                               ".new' '" + started + "'\nwhile :; do /bin/sleep 1; done\n");
  const std::pair<int, const char*> signals[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
  for (const auto& [signal, name] : signals) {
    SCOPED_TRACE(name);
    std::filesystem::remove(started);
    const std::string temporary = Path("tmp-" + std::to_string(signal));
    std::filesystem::create_directory(temporary);
    const std::string errPath = Path("err-" + std::to_string(signal));
    pid_t cli = ::fork();
    if (cli == 0) {
      const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err < 0 || ::dup2(err, 2) < 0 || ::chdir(folder_.c_str()) != 0) ::_exit(120);
      ::setenv("PATH", bin.c_str(), 1);
      ::setenv("TMPDIR", temporary.c_str(), 1);
      ::execl(program_.c_str(), program_.c_str(), "emulate", "fw.bin", "--snapshot", "shot.png", "--seconds", "600",
              static_cast<char*>(nullptr));
      ::_exit(121);
    }
    // Whatever way the case ends, nothing it started outlives it.
    pid_t mame = 0;
    struct Reaper {
      pid_t& cli;
      const pid_t& mame;
      ~Reaper() {
        if (mame > 0) ::kill(-mame, SIGKILL);
        if (cli > 0 && ::kill(cli, SIGKILL) == 0) ::waitpid(cli, nullptr, 0);
      }
    } reaper{cli, mame};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Exists("mame.pid") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(Exists("mame.pid")) << "the stand-in MAME did not start";
    mame = std::stoi(Text(Read("mame.pid")));
    ASSERT_EQ(::kill(cli, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(cli, &status, 0), cli);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    cli = 0;
    // Killed, a process may take a moment to end.
    const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (RunningIn(mame) > 0 && std::chrono::steady_clock::now() < ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(RunningIn(mame), 0) << "a process of MAME's group still runs";
    EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "MAME's folder is left";
    EXPECT_EQ(Text(ReadFileAt(errPath)),
              "flashwright-cli: stopped by " + std::string(name) + ", and the program it ran with it\n");
    EXPECT_FALSE(Exists("shot.png"));
  }
}

// emulate killed without a word (kill -9), which no cleanup survives: MAME ends with it all
// the same, rather than run on with nobody to wait for it.
TEST_F(EmulatePosixTest, MameEndsWhenTheCommandIsKilled) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const std::string started = Path("mame.pid");
  const std::string bin = Mame("#!/bin/sh\necho $$ > '" + started + ".new'\n/bin/mv '" + started + ".new' '" + started +
                               "'\nexec /bin/sleep 600\n");
  std::filesystem::create_directory(Path("tmp"));
  pid_t cli = ::fork();
  if (cli == 0) {
    if (::chdir(folder_.c_str()) != 0) ::_exit(120);
    ::setenv("PATH", bin.c_str(), 1);
    ::setenv("TMPDIR", Path("tmp").c_str(), 1);
    ::execl(program_.c_str(), program_.c_str(), "-q", "emulate", "fw.bin", "--snapshot", "shot.png", "--seconds", "600",
            static_cast<char*>(nullptr));
    ::_exit(121);
  }
  pid_t mame = 0;
  struct Reaper {
    pid_t& cli;
    const pid_t& mame;
    ~Reaper() {
      if (mame > 0) ::kill(-mame, SIGKILL);
      if (cli > 0 && ::kill(cli, SIGKILL) == 0) ::waitpid(cli, nullptr, 0);
    }
  } reaper{cli, mame};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Exists("mame.pid") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(Exists("mame.pid")) << "the stand-in MAME did not start";
  mame = std::stoi(Text(Read("mame.pid")));
  ASSERT_EQ(::kill(cli, SIGKILL), 0);
  ASSERT_EQ(::waitpid(cli, nullptr, 0), cli);
  cli = 0;
  const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (RunningIn(mame) > 0 && std::chrono::steady_clock::now() < ended)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(RunningIn(mame), 0) << "MAME outlived the command";
}

// MAME starts with the signals this program ignores or waits for at their defaults, since an
// ignored signal stays ignored across exec: a MAME under a file size limit ends by SIGXFSZ, as
// any program does. One that cannot be started at all is a failure that names it.
TEST_F(EmulatePosixTest, MameStartsAsAnyProgramWould) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const std::string seen = Path("ignored");
  const Ran run = WithMame("#!/bin/sh\n/bin/sed -n 's/^SigIgn:\\t//p' /proc/$$/status > '" + seen + "'\nexit 1\n",
                           {"emulate", "fw.bin", "--snapshot", "shot.png"});
  EXPECT_EQ(run.exit, 1) << run.err;
  const std::string mask = Text(Read("ignored"));
  ASSERT_FALSE(mask.empty()) << "the stand-in MAME did not run";
  const unsigned long long ignored = std::stoull(mask, nullptr, 16);
  for (const int signal : {SIGXFSZ, SIGINT, SIGTERM, SIGHUP})
    EXPECT_EQ(ignored & (1ull << (signal - 1)), 0u) << "signal " << signal << " is ignored in MAME";

  const Ran broken = WithMame("#!/nonexistent/interpreter\n", {"emulate", "fw.bin", "--snapshot", "shot.png"});
  EXPECT_EQ(broken.exit, 3);
  EXPECT_EQ(Unwrapped(broken.err),
            "flashwright-cli: " + Path("bin/mame") + ": Fichier introuvable (code 2): the file does not exist\n");
}

// "-" is standard output for the snapshot as for link's image: the picture goes there, and what
// is said for people goes to standard error; with --json, which needs standard output, it is
// wrong usage. No file named "-" is made.
TEST_F(EmulatePosixTest, ASnapshotGoesToStandardOutputForAMinus) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  // A MAME that saves a picture's first bytes where it is told to keep snapshots, and says so as
  // the program's script would.
  const std::string mame =
      "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -snapshot_directory ] && snap=$2; shift; done\n"
      "/bin/mkdir -p \"$snap/gp32\"\n"
      "printf '\\211PNG\\r\\n\\032\\n\\0\\0\\0\\rIHDR\\0\\0\\1\\100\\0\\0\\0\\360' > \"$snap/gp32/0000.png\"\n"
      "echo 'flashwright: snapshot taken'\n";
  const Ran run = WithMame(mame, {"emulate", "fw.bin", "--snapshot", "-"});
  EXPECT_EQ(run.exit, 0) << run.err;
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x40\0\0\0\xf0", 24);
  EXPECT_EQ(run.out, png);
  EXPECT_NE(Unwrapped(run.err).find("wrote standard output (24 bytes)\nthe screen after 2 seconds of the machine's "
                                    "time, 320 x 240\n"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(Exists("-"));
  const Ran json = WithMame(mame, {"emulate", "fw.bin", "--snapshot", "-", "--json"});
  EXPECT_EQ(json.exit, 2);
  EXPECT_EQ(json::parse(json.out)["message"],
            "--snapshot - writes the picture to standard output, which --json needs for itself");
  EXPECT_FALSE(Exists("-"));
}

// MAME's window needs a display that opens; one that is named but not there is said before
// MAME is started, as a display that is not named at all.
TEST_F(EmulatePosixTest, ADisplayThatCannotBeOpenedIsSaidBeforeMameStarts) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const std::string bin = Mame("#!/bin/sh\ntouch '" + Path("mame-ran") + "'\n");
  const struct {
    const char* name;
    const char* display;  // nullptr: not set
    const char* err;
  } rows[] = {
      {"not set", nullptr,
       "flashwright-cli: there is no display for MAME's window; give --snapshot FILE.png to run the image without "
       "one\n"},
      {"nothing there", ":9973",
       "flashwright-cli: the display :9973 cannot be opened for MAME's window; give --snapshot FILE.png to run the "
       "image without one\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const char* display = row.display;
    const Ran run = CliWith({"emulate", "fw.bin"}, [bin, display] {
      ::setenv("PATH", bin.c_str(), 1);
      ::unsetenv("WAYLAND_DISPLAY");
      if (display != nullptr)
        ::setenv("DISPLAY", display, 1);
      else
        ::unsetenv("DISPLAY");
    });
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    EXPECT_FALSE(Exists("mame-ran"));
  }
}

}  // namespace
}  // namespace flashwright::test
