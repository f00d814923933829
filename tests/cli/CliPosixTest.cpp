// The command line against what only POSIX systems make: permission bits, names that are
// not UTF-8, terminals, devices and FIFOs as destinations.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "CliRunner.h"
#include "cli/Output.h"

namespace flashwright::test {
namespace {

/// Where the program's standard output and error go.
enum class Sink { Pipe, File, Terminal };

class CliPosixTest : public CliTest {
 protected:
  /// Runs the program with its standard output and its standard error each going to a sink
  /// of its own of `sink`'s kind; a terminal is `columns` wide. What a terminal shows comes
  /// back with its line ends as the program wrote them.
  Ran Into(Sink sink, const std::vector<std::string>& args, unsigned short columns = 40) const {
    int readEnds[2] = {-1, -1}, writeEnds[2] = {-1, -1};
    const std::string files[2] = {folder_ + ".out", folder_ + ".err"};
    for (int i = 0; i < 2; ++i) {
      if (sink == Sink::Terminal) {
        winsize size{24, columns, 0, 0};
        EXPECT_EQ(::openpty(&readEnds[i], &writeEnds[i], nullptr, nullptr, &size), 0);
      } else if (sink == Sink::Pipe) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        readEnds[i] = ends[0];
        writeEnds[i] = ends[1];
      } else {
        writeEnds[i] = ::open(files[i].c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      }
    }
    const pid_t child = ::fork();
    if (child == 0) {
      if (::dup2(writeEnds[0], 1) < 0 || ::dup2(writeEnds[1], 2) < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(120);
      std::vector<char*> argv{const_cast<char*>(program_.c_str())};
      for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(program_.c_str(), argv.data());
      ::_exit(121);
    }
    for (const int fd : writeEnds) ::close(fd);
    std::string caught[2];
    if (sink != Sink::File) {
      // Both are read as they come, so that neither fills up while the program writes the other.
      pollfd polled[2] = {{readEnds[0], POLLIN, 0}, {readEnds[1], POLLIN, 0}};
      for (int open = 2; open > 0;) {
        ::poll(polled, 2, 10'000);
        for (int i = 0; i < 2; ++i) {
          if (polled[i].fd < 0 || polled[i].revents == 0) continue;
          char buffer[4096];
          const ssize_t n = ::read(polled[i].fd, buffer, sizeof buffer);
          if (n > 0) {
            caught[i].append(buffer, static_cast<std::size_t>(n));
          } else {
            ::close(polled[i].fd);
            polled[i].fd = -1;
            --open;
          }
        }
      }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int i = 0; i < 2; ++i) {
      if (sink == Sink::File) caught[i] = Text(ReadFileAt(files[i]));
      std::filesystem::remove(files[i]);
      // A terminal shows a line end as a carriage return and a line feed.
      if (sink == Sink::Terminal) std::erase(caught[i], '\r');
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, caught[0], caught[1]};
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

constexpr Sink kSinks[] = {Sink::Pipe, Sink::File, Sink::Terminal};

// Scripts, logs and grep read "program: file: message" as one line: each diagnostic is one,
// however long and wherever standard error goes, a terminal narrower than it included.
// The command line on a French desktop: its help, its reports and its refusals in French
// within 80 columns, with numbers as French writes them; a script's JSON as in English.
class CliFrenchTest : public CliTest {
 protected:
  Ran French(const std::vector<std::string>& args) const {
    return CliWith(args, [] {
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_MESSAGES");
      ::setenv("LANG", "fr_FR.UTF-8", 1);
      ::setenv("LANGUAGE", "fr", 1);
    });
  }
  Ran English(const std::vector<std::string>& args) const {
    return CliWith(args, [] {
      ::setenv("LC_ALL", "C.UTF-8", 1);
      ::unsetenv("LANGUAGE");
    });
  }
};

// Columns on a terminal: each UTF-8 character one.
std::size_t Widest(const std::string& text) {
  std::size_t widest = 0, width = 0;
  for (const char c : text) {
    if (c == '\n')
      width = 0;
    else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      widest = std::max(widest, ++width);
  }
  return widest;
}

TEST_F(CliFrenchTest, EveryHelpIsFrenchWithinEightyColumns) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--help"},
                                                                                    {"split", "--help"},
                                                                                    {"link", "--help"},
                                                                                    {"scan", "--help"},
                                                                                    {"extract", "--help"},
                                                                                    {"info", "--help"},
                                                                                    {"bios", "--help"},
                                                                                    {"bios", "import", "--help"},
                                                                                    {"emulate", "--help"},
                                                                                    {"--version"}}) {
    SCOPED_TRACE(args.front() + " " + args.back());
    const Ran help = French(args);
    EXPECT_EQ(help.exit, 0) << help.err;
    EXPECT_LE(Widest(help.out), 80u) << help.out;
    if (args.back() == "--version") {
      EXPECT_NE(help.out.find(" pour "), std::string::npos) << help.out;
    } else {
      EXPECT_NE(help.out.find("Afficher cette aide et quitter"), std::string::npos) << help.out;
    }
  }
  EXPECT_NE(French({"--help"})
                .out.find("Exemples\u00a0:\n  flashwright-cli split fw.bin              écrit fw.bios.bin et fw.gxb\n"),
            std::string::npos);
  EXPECT_NE(French({"bios", "--help"}).out.find("stock157 mon-fw.bin\n      prend ses 32\u202f768 premiers octets\n"),
            std::string::npos)
      << "an example and its comment kept apart where the line is too long";
}

TEST_F(CliFrenchTest, ReportsRefusalsAndFailuresAreFrench) {
  Write("fw.bin", Image(Pattern(32768), Pattern(99)));
  const Ran split = French({"split", "fw.bin"});
  EXPECT_EQ(split.exit, 0) << split.err;
  EXPECT_EQ(split.out, Native("écrit fw.bios.bin (32\u202f768\u00a0octets)\nécrit fw.gxb (99\u00a0octets)\n"));
  const Ran again = French({"split", "fw.bin"});
  EXPECT_EQ(again.exit, 1);
  EXPECT_EQ(again.err,
            "flashwright-cli: fw.bios.bin\u00a0: le fichier existe\u202f; donnez --force pour le remplacer\n");
  const Ran missing = French({"info", "missing.bin"});
  EXPECT_EQ(missing.exit, 3);
  EXPECT_EQ(missing.err,
            "flashwright-cli: missing.bin\u00a0: Fichier introuvable (code 2)\u00a0: le fichier n'existe pas\n")
      << "the French message of the file error as always, then its explanation in French";
  const Ran wrong = French({"frob"});
  EXPECT_EQ(wrong.exit, 2);
  EXPECT_EQ(
      wrong.err,
      "flashwright-cli: commande inconnue «\u202ffrob\u202f»\u202f; les commandes sont split, link, scan, extract, "
      "info, bios, emulate\nLancez «\u202fflashwright-cli --help\u202f» pour ce que fait chacune.\n");
  EXPECT_EQ(English({"frob"}).err.substr(0, 41), "flashwright-cli: unknown command 'frob'; ")
      << "under C.UTF-8, English as ever";
}

// A table's values start in one column behind the longest name of its rows, however long the
// language makes the names: French "longueur dans l'en-tête" and "substitution" too.
TEST_F(CliFrenchTest, TablesLineUpTheirValuesBehindTheLongestName) {
  Write("fw.bin", Image(Pattern(32768), Pattern(99)));
  const std::string info = French({"info", "fw.bin"}).out;
  EXPECT_NE(info.find("\n  type                     une image firmware\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\n  longueur dans l'en-tête  99\u00a0octets\u00a0: "), std::string::npos) << info;
  const std::string list = French({"bios", "list"}).out;
  EXPECT_NE(list.find("\n  origine       un bios de substitution"), std::string::npos) << list;
  EXPECT_NE(list.find("\n  substitution  oui\u00a0: "), std::string::npos) << list;
  const std::string english = English({"info", "fw.bin"}).out;
  EXPECT_NE(english.find("\n  length in header  99 bytes: "), std::string::npos) << "English as before\n" << english;
}

// Each case is a sentence of its own in the catalogue: no noun of another gender dropped into
// a sentence, no count whose plural is guessed, no option quoted as English quotes it.
TEST_F(CliFrenchTest, EachCaseIsAWholeSentenceOfItsOwn) {
  Write("ok.gxb", Pattern(10));
  Write("bios.bin", Pattern(32'768, 4));
  Bytes multi;
  for (int i = 0; i < 3; ++i) {
    const Bytes block = Block(36, 1);
    multi.insert(multi.end(), block.begin(), block.end());
  }
  Write("multi.bin", multi);
  const struct {
    std::vector<std::string> args;
    int exit;
    const char* said;
  } rows[] = {
      {{"split", ""}, 1, "flashwright-cli: Le chemin de l'image firmware est vide.\n"},
      {{"emulate", "", "--snapshot", ""},
       1,
       "flashwright-cli: Le chemin de l'image firmware est vide. Le chemin de la capture d'écran est vide.\n"},
      {{"link", "ok.gxb", "--bios", "bios.bin", "-o", "ok.gxb", "-f"},
       1,
       "flashwright-cli: ok.gxb est un fichier que cette opération lit\u202f; choisissez une autre image firmware.\n"},
      {{"scan", "multi.bin"}, 0, "3 marqueurs de firmware, 3 proposés à l'extraction\n"},
      {{"--frob"},
       2,
       "flashwright-cli: option inconnue «\u202f--frob\u202f»\u202f; une commande est nécessaire\u00a0: split, link, "
       "scan, "
       "extract, info, bios, emulate\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.front());
    const Ran run = French(row.args);
    EXPECT_EQ(run.exit, row.exit);
    const std::string& said = row.exit == 0 ? run.out : run.err;
    EXPECT_NE(said.find(row.said), std::string::npos) << said;
  }
}

// The parser's own words speak the language too: its errors, its headings and the names of
// the values in its usage lines, which the prose of the help names as well.
TEST_F(CliFrenchTest, TheParsersOwnWordsAreFrench) {
  const struct {
    std::vector<std::string> args;
    const char* line;
  } errors[] = {
      {{"split"}, "flashwright-cli: IMAGE est obligatoire\n"},
      {{"bios", "import", "stock157"}, "flashwright-cli: FICHIER est obligatoire\n"},
      {{"split", "a.bin", "b"}, "flashwright-cli: l'argument suivant n'était pas attendu\u00a0: b\n"},
      {{"link", "a.gxb", "--bios", "x", "--bios", "y"},
       "flashwright-cli: --bios est donnée 2\u00a0fois\u202f; donnez-la une seule fois\n"},
      {{"extract", "m.bin", "--name"}, "flashwright-cli: --name demande une valeur\u00a0: MODÈLE\n"},
  };
  for (const auto& row : errors) {
    SCOPED_TRACE(row.args.back());
    const Ran run = French(row.args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), row.line);
  }
  const std::string help = French({"bios", "import", "--help"}).out;
  EXPECT_NE(help.find("Utilisation\u00a0: flashwright-cli bios import [OPTIONS] EMPLACEMENT FICHIER\n"),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("\nArguments\u00a0:\n  EMPLACEMENT             "), std::string::npos) << help;
  EXPECT_NE(help.find("\nOptions\u00a0:\n"), std::string::npos) << help;
  const std::string extract = French({"extract", "--help"}).out;
  EXPECT_NE(extract.find("\n  --name MODÈLE           "), std::string::npos)
      << "a value's name lines up its description by characters, not bytes\n"
      << extract;
}

TEST_F(CliFrenchTest, JsonAndExitCodesAreTheSameInEveryLanguage) {
  Write("fw.bin", Image(Pattern(32768), Pattern(99)));
  Write("short.bin", Pattern(100));
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"info", "fw.bin", "--json"},
                                                                                    {"split", "short.bin", "--json"},
                                                                                    {"info", "missing.bin", "--json"},
                                                                                    {"link", "none.gxb", "--json"},
                                                                                    {"scan", "fw.bin", "--json"},
                                                                                    {"bios", "list", "--json"}}) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const Ran english = English(args), french = French(args);
    EXPECT_EQ(french.exit, english.exit);
    EXPECT_EQ(french.out, english.out);
    EXPECT_EQ(french.err, english.err) << "with --json the command line speaks a script's language";
  }
}

TEST_F(CliFrenchTest, ScanHeadsItsColumnsOnOneLineInEveryLanguage) {
  // A heading wider than its column's decimals ("marcatore" over 7) once pushed every heading
  // after it along, and past 80 columns the whole heading was broken as prose.
  Write("multi.bin", MultiFirmware(4096, {{0, Block(1000, 1)}}));
  for (const std::string& language : BuiltLanguages()) {
    SCOPED_TRACE(language);
    const Ran ran = CliWith({"scan", "multi.bin"}, [&language] {
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_MESSAGES");
      ::setenv("LANG", (language + ".UTF-8").c_str(), 1);
      ::setenv("LANGUAGE", language.c_str(), 1);
    });
    ASSERT_EQ(ran.exit, 0) << ran.err;
    std::istringstream lines(ran.out);
    std::string heading, row;
    std::getline(lines, heading);
    std::getline(lines, row);
    EXPECT_EQ(heading.rfind("   #  ", 0), 0u) << ran.out;
    EXPECT_LE(cli::Width(heading), 80u) << ran.out;
    EXPECT_EQ(row.rfind("   1  ", 0), 0u) << ran.out;
    // The last heading ("offered") stands over its "yes".
    EXPECT_EQ(cli::Width(heading.substr(0, heading.rfind(' ') + 1)), cli::Width(row.substr(0, row.rfind(' ') + 1)))
        << ran.out;
  }
}

// A report that cannot be written is a failure, as coreutils' close_stdout makes it: code 3 and
// one line naming standard output and the cause, for every command, its help and its version,
// with --json or not; a command's files are written all the same. A pipe that nobody reads
// ends the program by SIGPIPE, as it ends other tools, unless SIGPIPE is ignored.
TEST_F(CliPosixTest, AReportThatCannotBeWrittenIsAFailure) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  Write("multi.bin", MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}}));
  const std::vector<std::vector<std::string>> commands = {{"--help"},
                                                          {"--version"},
                                                          {"--json", "--version"},
                                                          {"scan", "multi.bin"},
                                                          {"scan", "--json", "multi.bin"},
                                                          {"info", "fw.bin"},
                                                          {"info", "fw.bin", "--json"},
                                                          {"bios", "list"},
                                                          {"bios", "list", "--json"},
                                                          {"extract", "multi.bin", "-d", "out", "--json"},
                                                          {"--json", "--frob"}};
  // Standard output as each sink gives it to the program.
  const struct {
    const char* name;
    void (*prepare)();
    std::string line;
    int signal;
  } sinks[] = {
      {"a full disk",
       [] {
         const int full = ::open("/dev/full", O_WRONLY);
         if (full < 0 || ::dup2(full, 1) < 0) ::_exit(122);
       },
       "flashwright-cli: standard output: Erreur E/S 112 (code 112): the disk is full", 0},
      {"closed", [] { ::close(1); },
       "flashwright-cli: standard output: Erreur E/S 6 (code 6): the file handle is not valid", 0},
      {"a pipe nobody reads, SIGPIPE ignored",
       [] {
         int ends[2];
         if (::pipe(ends) != 0 || ::close(ends[0]) != 0 || ::dup2(ends[1], 1) < 0) ::_exit(122);
         ::signal(SIGPIPE, SIG_IGN);
       },
       "flashwright-cli: standard output: Erreur E/S 232 (code 232): the pipe is closed: nothing reads it any more", 0},
      {"a pipe nobody reads",
       [] {
         int ends[2];
         if (::pipe(ends) != 0 || ::close(ends[0]) != 0 || ::dup2(ends[1], 1) < 0) ::_exit(122);
         ::signal(SIGPIPE, SIG_DFL);
       },
       "", SIGPIPE},
  };
  for (const auto& sink : sinks) {
    for (const std::vector<std::string>& args : commands) {
      SCOPED_TRACE(std::string(sink.name) + ": " + args[0] + " " + (args.size() > 1 ? args[1] : ""));
      std::filesystem::remove_all(dir_ / "out");
      const Ran run = CliWith(args, [&sink] {
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("LANGUAGE");
        sink.prepare();
      });
      EXPECT_EQ(run.signal, sink.signal);
      if (sink.signal == 0) {
        EXPECT_EQ(run.exit, 3);
        const std::vector<std::string> lines = Lines(run.err);
        EXPECT_EQ(lines.empty() ? "" : lines.back(), sink.line) << run.err;
      }
      if (args[0] == "extract") {
        EXPECT_EQ(Read("out/multi-2.gxb"), Block(50, 2)) << "the blocks are written";
      }
    }
  }
  // In the language spoken.
  const Ran french = CliWith({"scan", "multi.bin"}, [] {
    ::unsetenv("LC_ALL");
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    ::setenv("LANGUAGE", "fr", 1);
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0 || ::dup2(full, 1) < 0) ::_exit(122);
  });
  EXPECT_EQ(french.exit, 3);
  EXPECT_EQ(french.err,
            "flashwright-cli: sortie standard\u00a0: Erreur E/S 112 (code 112)\u00a0: le disque est plein\n");
}

// A file the system gives as 0 bytes long, as it gives a /proc file, is read to its end: its
// bytes are what a job takes, not nothing. A truly empty gxb stays an empty payload.
TEST_F(CliPosixTest, AFileTheSystemGivesNoLengthIsReadToItsEnd) {
  const std::string proc = "/proc/version";
  std::error_code error;
  if (std::filesystem::file_size(proc, error) != 0 || error) GTEST_SKIP() << proc << " has a length here";
  const std::optional<Bytes> bytes = ReadFileAt(proc);
  ASSERT_TRUE(bytes && !bytes->empty());
  const Ran link = Cli({"link", proc, "-o", "fw.bin", "--allow-stand-in"});
  EXPECT_EQ(link.exit, 0) << link.err;
  EXPECT_EQ(Read("fw.bin"), Image(BuiltIn(BiosChoice::Stock157), *bytes));
  EXPECT_EQ(Json({"info", proc}, 0)["file"]["size"], bytes->size());
  const Ran split = Cli({"split", proc, "--bios", "b.bin", "--gxb", "g.gxb"});
  EXPECT_EQ(split.exit, 1);
  EXPECT_EQ(Unwrapped(split.err), "flashwright-cli: " + proc + " holds " + std::to_string(bytes->size()) +
                                      " bytes; a firmware image holds exactly 524,288 bytes.\n");
  Write("empty.gxb", {});
  EXPECT_EQ(Cli({"link", "empty.gxb", "-o", "empty.bin", "--allow-stand-in"}).exit, 0);
  EXPECT_EQ(Read("empty.bin"), Image(BuiltIn(BiosChoice::Stock157), {}));
}

TEST_F(CliPosixTest, EachDiagnosticIsOneLineWhereverStandardErrorGoes) {
  Write("game.gxb", WithZeros(Pattern(1000), 3));
  Write("mine.bin", Pattern(32'768, 4));
  const std::string missing = Path("a folder with a rather long name/and a missing image within it.bin");
  const struct {
    const char* name;
    std::vector<std::string> args;
    int exit;
    std::vector<std::string> err;
  } rows[] = {
      {"a failure",
       {"split", missing},
       3,
       {"flashwright-cli: " + missing + ": Nom de fichier incorrect (code 3): a folder on its path does not exist"}},
      {"a refusal",
       {"split", "game.gxb", "--bios", "b.bin", "--gxb", "g.gxb"},
       1,
       {"flashwright-cli: game.gxb holds 1,003 bytes; a firmware image holds exactly 524,288 bytes."}},
      {"a warning",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "fw.bin"},
       0,
       {"flashwright-cli: warning: game.gxb ends in 3 bytes of zeros, which a split of the image leaves out: it "
        "gives the gxb back 3 bytes shorter, and info says the image does not give back the same bytes"}},
      {"a usage error and its pointer to the help",
       {"link", "game.gxb", "--bios", "stock158"},
       2,
       {"flashwright-cli: --bios stock158: neither a built-in bios (" + BuiltinBiosKeys() + ") nor a file that exists",
        "Run 'flashwright-cli link --help' for its options."}},
  };
  for (const Sink sink : kSinks) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " to a " +
                   (sink == Sink::Pipe   ? "pipe"
                    : sink == Sink::File ? "file"
                                         : "terminal of 40 columns"));
      std::filesystem::remove(dir_ / "fw.bin");
      const Ran run = Into(sink, row.args);
      EXPECT_EQ(run.exit, row.exit);
      EXPECT_EQ(Lines(run.err), row.err);
    }
  }
}

// Help, reports and tables are broken at the width of the terminal they go to, and at 80
// columns where they go to no terminal.
TEST_F(CliPosixTest, LinesForPeopleFitTheTerminalTheyGoTo) {
  Write("fw.bin", Image(Pattern(32'768), WithZeros(Pattern(1000), 3)));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"link", "--help"}, {"info", "fw.bin"}, {"split", "fw.bin", "--force"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const struct {
      Sink sink;
      unsigned short columns;
      std::size_t width;
    } widths[] = {{Sink::Terminal, 50, 50}, {Sink::Terminal, 120, 120}, {Sink::Pipe, 50, 80}};
    std::size_t widest[3] = {0, 0, 0};
    for (std::size_t i = 0; i < std::size(widths); ++i) {
      const Ran run = Into(widths[i].sink, args, widths[i].columns);
      EXPECT_EQ(run.exit, 0) << run.err;
      for (const std::string& line : Lines(run.out)) {
        widest[i] = std::max(widest[i], line.size());
        // A word longer than a line (a hash) may only stand on a line of its own.
        const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
        if (line.find(' ', start) != std::string::npos) {
          EXPECT_LE(line.size(), widths[i].width) << line;
        }
      }
    }
    EXPECT_GT(widest[2], 50u) << "a pipe takes 80 columns, not the 50 of the terminal before";
  }
}

TEST_F(CliPosixTest, ForceReplacesAndKeepsThePermissionBits) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const auto gxb = Write("fw.gxb", Pattern(5000));
  ASSERT_EQ(::chmod(gxb.c_str(), 0640), 0);
  EXPECT_EQ(Cli({"split", "fw.bin", "--force"}).exit, 0);
  EXPECT_EQ(Read("fw.gxb"), Pattern(100));
  struct stat info {};
  ASSERT_EQ(::stat(gxb.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // Root replacing a user's file gives the new one back to that user and group, as install and
  // editors do, its bits kept.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(gxb.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(gxb.c_str(), 0604), 0);
    EXPECT_EQ(Cli({"split", "fw.bin", "--force"}).exit, 0);
    ASSERT_EQ(::stat(gxb.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
  }

  // A destination that is a symbolic link is written through to its target; the link stays.
  std::filesystem::create_directory(dir_ / "real");
  Write("real/bios.bin", {1});
  std::filesystem::remove(dir_ / "fw.bios.bin");
  std::filesystem::create_symlink("real/bios.bin", dir_ / "fw.bios.bin");
  EXPECT_EQ(Cli({"split", "fw.bin", "--force"}).exit, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "fw.bios.bin"));
  EXPECT_EQ(Read("real/bios.bin"), Pattern(32'768));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".flashwright-"), std::string::npos) << "no temporary file is left";
}

TEST_F(CliPosixTest, JsonStaysValidForNamesThatAreNotUtf8) {
  // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8. JSON must show each as U+FFFD, which is
  // EF BF BD, hence two of them below.
  const std::string name = "fw\xff\xfe.bin";
  Write(name, Image(Pattern(32'768), Pattern(10)));
  const json doc = Json({"split", name}, 0);
  EXPECT_EQ(doc["image"], "fw\xEF\xBF\xBD\xEF\xBF\xBD.bin");
  EXPECT_EQ(Read("fw\xff\xfe.gxb"), Pattern(10)) << "the file itself keeps its bytes";
}

TEST_F(CliPosixTest, AnImageIsNotWrittenToATerminal) {
  Write("game.gxb", Pattern(10));
  Write("mine.bin", Pattern(32'768));
  int terminal = -1;
  char name[256] = {};
  // Cli sends output to files, so the child gets a pseudo-terminal as its standard streams
  // instead.
  const pid_t child = ::forkpty(&terminal, name, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::chdir(dir_.c_str()) != 0) ::_exit(120);
    const char* argv[] = {program_.c_str(), "link", "game.gxb", "--bios", "mine.bin", "-o", "-", nullptr};
    ::execv(program_.c_str(), const_cast<char* const*>(argv));
    ::_exit(121);
  }
  std::string seen;
  char buffer[512];
  // Linux ends this with a read error rather than 0 once the child's side is closed; both stop the
  // loop. Reading comes before waiting, or a child with much to print could block.
  for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(terminal);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(seen.find("standard output is a terminal"), std::string::npos) << seen;
  EXPECT_LT(seen.size(), 200u) << "no image bytes on the terminal";
}

TEST_F(CliPosixTest, ADeviceAsADestinationNeedsNoForceAndReportsWhatWentIn) {
  Write("game.gxb", Pattern(10));
  Write("mine.bin", Pattern(32'768));
  const Ran run = Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "/dev/null"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out, "wrote /dev/null (524,288 bytes, a device, not a file)\n");
  const json doc = Json({"link", "game.gxb", "--bios", "mine.bin", "-o", "/dev/null"}, 0);
  EXPECT_EQ(doc["files"][0], (json{{"path", "/dev/null"}, {"size", 524'288}, {"sha256", nullptr}}));

  // A FIFO with a reader takes the image as it is written.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  // Opening a FIFO waits for the other side, so the reader needs its own process. Its exit status
  // tells whether all 524,288 bytes came through.
  const pid_t reader = ::fork();
  if (reader == 0) {
    const int fd = ::open(Path("pipe").c_str(), O_RDONLY);
    std::size_t total = 0;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) total += static_cast<std::size_t>(n);
    ::_exit(total == 524'288 ? 0 : 1);
  }
  ::usleep(100'000);
  EXPECT_EQ(Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "pipe"}).exit, 0);
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the reader got the whole image";
}

}  // namespace
}  // namespace flashwright::test
