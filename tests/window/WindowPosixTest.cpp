// What holds for the window on Linux's desktop only, in the style it is drawn in there, and
// with the files only POSIX systems make: devices and FIFOs.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QToolTip>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "MameFixture.h"
#include "WindowFixture.h"
#include "window/Desktop.h"

namespace flashwright::test {
namespace {

// MAME speaks the desktop's language where it has a catalogue for it (Debian's MAME 0.251 has
// none, MAME's own releases do), and English under the C locale.
TEST_F(MameTest, MameSpeaksTheDesktopsLanguageWhereItHasACatalogue) {
  PutMameOnPath();
  std::filesystem::create_directories(FsPath(JoinPath(MameFolder(), "language/French")));
  WriteFileAt(JoinPath(MameFolder(), "language/French/strings.mo"), CatalogueWithHeader("Language: fr_FR\n"));
  FillLinker(Pattern(10));
  Click("Button4", {Confirm(Q(Path("out.bin"))), RunInEmulator()});
  EXPECT_EQ(NextStart().After("-language"), "") << "under LC_ALL=C";

  Tell("LC_ALL", "");
  Tell("LANG", "fr_FR.UTF-8");
  Tell("LANGUAGE", "fr");
  Click("Button4", {Confirm(Q(Path("out.bin"))), RunInEmulator()});
  const MameStart french = NextStart();
  EXPECT_EQ(french.After("-language"), "French");
  EXPECT_EQ(french.After("-languagepath"), JoinPath(MameFolder(), "language"));
}

// Outside Windows a double quote is a character of a name like any other: a path typed in
// quotes is taken as typed, quotes and all.
TEST_F(WindowTest, QuotesRoundAPathAreKeptAsTyped) {
  Write("image.bin", Image(Pattern(32768), Pattern(99)));
  const QString quoted = "\"" + NativePath("image.bin") + "\"";
  Edit("Edit4")->setText(quoted);
  Edit("Edit5")->setText(NativePath("bios.bin"));
  Edit("Edit6")->setText(NativePath("fw.gxb"));
  const auto refused = Click("Button3", {Ok()});
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(refused[0].informative.contains(quoted)) << refused[0].informative.toStdString();
  EXPECT_FALSE(Exists("fw.gxb"));
}

// The side bar offers the computer and the user's own folders that exist, each once: a
// desktop without the XDG folders names the home folder for all of them.
TEST_F(WindowTest, TheFileDialogsSideBarHoldsTheUsersFolders) {
  const QByteArray home = qgetenv("HOME");
  const std::string user = Path("user");
  qputenv("HOME", user.c_str());
  const auto places = [this] {
    form_ = std::make_unique<TForm1>();
    QStringList seen;
    Click("Button5", {[&seen](QWidget* modal) {
            for (const QUrl& url : qobject_cast<QFileDialog*>(modal)->sidebarUrls()) seen << url.toString();
            ModalScript::Cancel()(modal);
          }});
    return seen;
  };
  std::filesystem::create_directories(dir_ / "user");
  EXPECT_EQ(places(), QStringList({"file:", Q("file://" + user)}));
  for (const char* folder : {"Desktop", "Documents", "Downloads"})
    std::filesystem::create_directory(dir_ / "user" / folder);
  EXPECT_EQ(places(), QStringList({"file:", Q("file://" + user + "/Desktop"), Q("file://" + user + "/Documents"),
                                   Q("file://" + user + "/Downloads"), Q("file://" + user)}));
  qputenv("HOME", home);
}

// Started in a folder the user may not write, a dialog with no input to go by opens in the
// user's documents rather than propose saving where the save would be refused.
TEST_F(WindowTest, ADialogStartedInAFolderTheUserMayNotWriteOpensInDocuments) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write every folder";
  std::filesystem::create_directories(dir_ / "home/Documents");
  std::filesystem::create_directory(dir_ / "locked");
  ::chmod(Path("locked").c_str(), 0555);
  const std::filesystem::path working = std::filesystem::current_path();
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", Path("home").c_str());
  std::filesystem::current_path(dir_ / "locked");
  form_ = std::make_unique<TForm1>();
  const auto shown = Click("Button6", {Cancel()});
  std::filesystem::current_path(working);
  qputenv("HOME", home);
  ::chmod(Path("locked").c_str(), 0755);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].folder, Q(Path("home/Documents")));
  EXPECT_EQ(shown[0].text, "bios.bin");
}

// Windows hides the focus until a key is pressed, as its users expect; on Linux the window
// shows where the focus is from the start.
TEST_F(WindowTest, TheFocusIsDrawnFromTheStart) {
  QApplication::setActiveWindow(form_.get());
  auto* first = Find<QRadioButton>("RadioButton1");
  first->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(first->hasFocus());
  EXPECT_TRUE(form_->testAttribute(Qt::WA_KeyboardFocusChange));
  const QImage drawn = first->grab().toImage();
  form_->setAttribute(Qt::WA_KeyboardFocusChange, false);
  const QImage plain = first->grab().toImage();
  EXPECT_NE(drawn, plain) << "the focused button is drawn with its focus frame before any key is pressed";
}

// A device or a FIFO is no file to split, link or count: the window says what it is rather
// than reading it as a file of 0 bytes. Only the command line waits for a FIFO's writer.
TEST_F(WindowTest, ADeviceOrAPipeIsRefusedAsAnInputAndSaidWhatItIs) {
  ASSERT_EQ(::mkfifo(Path("pipe.bin").c_str(), 0600), 0);
  Edit("Edit5")->setText(Q(Path("bios.bin")));
  Edit("Edit6")->setText(Q(Path("fw.gxb")));
  const struct {
    const char* name;
    std::string path;
    const char* what;
  } inputs[] = {{"a FIFO", Path("pipe.bin"), "it is a pipe, not a file"},
                {"a device", "/dev/zero", "it is a device, not a file"}};
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.name);
    const QString why = "Could not open " + Q(input.path) + ": " + input.what + " (code 1).";
    Edit("Edit4")->setText(Q(input.path));
    const auto split = Click("Button3", {Ok()});
    ASSERT_EQ(split.size(), 1u);
    ExpectBox(split[0], "Erreur E/S 1.", "Flashwright 2", QMessageBox::Critical);
    EXPECT_EQ(split[0].informative, why);

    Edit("Edit2")->setText(Q(input.path));
    const auto link = Click("Button4", Linking(BiosChoice::Stock157, {Confirm(Q(Path("out.bin"))), Ok()}));
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(link.back().text, "Erreur E/S 1.");
    EXPECT_EQ(link.back().informative, why);

    Edit("Edit3")->setText(Q(input.path));
    Click("Button9", {});
    EXPECT_EQ(Find<QLabel>("Label11")->text(), "0");
    EXPECT_EQ(Find<QLabel>("CountSign")->toolTip(), "The file cannot be read. " + why);

    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), Edit("Edit4")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Edit("Edit4"), &hover);
    EXPECT_EQ(QToolTip::text(), why);
    QToolTip::hideText();
  }
  EXPECT_FALSE(Exists("bios.bin"));
  EXPECT_FALSE(Exists("out.bin"));
}

// Under a file size limit (ulimit -f) an image that would pass it fails with its error, which
// the window shows, and leaves no temporary file; SIGXFSZ, whose default ends a program without
// a word, is ignored as the program ignores it from its start.
TEST_F(WindowTest, AFileSizeLimitIsAFailureShownInABox) {
  FailWritesPastTheSizeLimit();
  Write("in.gxb", Pattern(400'000));
  Write("out.bin", Pattern(10));
  Edit("Edit2")->setText(Q(Path("in.gxb")));
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const rlimit limited{100'000, previous.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const auto shown = Click("Button4", Linking(BiosChoice::Stock157, {Confirm(Q(Path("out.bin"))), Ok()}));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  ASSERT_FALSE(shown.empty());
  ExpectBox(shown.back(), "Erreur E/S 223.", "Flashwright 2", QMessageBox::Critical);
  EXPECT_EQ(shown.back().informative,
            "Could not write " + Q(Path("out.bin")) + ": the file would be larger than the system allows (code 223).");
  EXPECT_EQ(Read("out.bin"), Pattern(10));
  EXPECT_EQ(Snapshot().size(), 2u) << "no temporary file is left";
}

// A name that is not UTF-8 (a FAT card mounted with a Latin-1 character set gives them) keeps
// its bytes wherever the window is given them whole, on its command line and by a drop: it is
// shown with U+FFFD for each such byte, and the job reads and writes the file by its own name,
// as the command line does. A file dialog, which lists no such name and gives back none, says
// that a name whose bytes it lost cannot be used. A block's name proposed from such a source
// keeps the source's bytes.
TEST_F(WindowTest, ANameThatIsNotUtf8KeepsItsBytes) {
  const std::string bad = Path("bad\xff\xfe.gxb");
  WriteFileAt(bad, Pattern(10));
  const QString shown = Q(Path("bad")) + QString(2, QChar::ReplacementCharacter) + ".gxb";
  const auto linked = [this](const std::string& out) {
    const auto done = Click("Button4", Linking(BiosChoice::Stock157, {Confirm(Q(Path(out))), Ok()}));
    EXPECT_EQ(done.size(), BiosIsStandIn(BiosChoice::Stock157) ? 3u : 2u);
    EXPECT_TRUE(!done.empty() && done.back().text == "Done") << (done.empty() ? "" : done.back().text.toStdString());
    EXPECT_EQ(Read(out), Image(BuiltIn(BiosChoice::Stock157), Pattern(10)));
  };

  char program[] = "flashwright";
  std::string named = bad;
  char* argv[] = {program, named.data()};
  EXPECT_TRUE(form_->PlaceFiles(ProgramArguments(2, argv)).isEmpty());
  EXPECT_EQ(Edit("Edit2")->text(), shown);
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), Edit("Edit2")->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Edit("Edit2"), &hover);
  EXPECT_EQ(QToolTip::text(), "A gxb of 10 bytes: it fits an image, which takes at most 491,516 bytes.");
  QToolTip::hideText();
  linked("from-argument.bin");

  // Dropped, as a file manager names it: a file URL with the bytes percent-encoded.
  Edit("Edit2")->clear();
  QMimeData data;
  data.setData("text/uri-list", "file://" + QUrl::toPercentEncoding(Q(folder_), "/") + "/bad%FF%FE.gxb\r\n");
  QDragEnterEvent enter(Edit("Edit2")->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit("Edit2"), &enter);
  QDropEvent drop(Edit("Edit2")->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit("Edit2"), &drop);
  EXPECT_EQ(Edit("Edit2")->text(), shown);
  linked("from-drop.bin");

  // Typed over, the field holds what is typed.
  Edit("Edit2")->setText(shown + "x");
  const auto typed = Click("Button4", Linking(BiosChoice::Stock157, {Confirm(Q(Path("typed.bin"))), Ok()}));
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed.back().text, "Fichier introuvable.");
  EXPECT_FALSE(Exists("typed.bin"));

  // A dialog's answer that shows the U+FFFD of a name it lost is no answer.
  Edit("Edit2")->clear();
  const auto dialog = Click("Button2", {Confirm(shown), Ok()});
  ASSERT_EQ(dialog.size(), 2u);
  ExpectBox(dialog[1], "This file name cannot be used", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(dialog[1].informative, shown +
                                       " stands for a name whose bytes are not UTF-8, each shown as \uFFFD, which "
                                       "the file dialog cannot give back. Drop the file onto its field or name it "
                                       "when you start flashwright, which keep its bytes, or give it a name in UTF-8.");
  EXPECT_EQ(Edit("Edit2")->text(), "");

  // A block's file, under the name proposed from its source's.
  const std::string multi = Path("multi\xe9.bin");
  WriteFileAt(multi, MultiFirmware(1000, {{100, Block(40, 1)}}));
  std::string source = multi;
  char* sourceArgv[] = {program, source.data()};
  EXPECT_TRUE(form_->PlaceFiles(ProgramArguments(2, sourceArgv)).isEmpty());
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "1") << "counted by its bytes";
  const QString proposed = Q(Path("multi")) + QChar::ReplacementCharacter + "-1.gxb";
  const auto extracted = Click("Button10", {Confirm(proposed), Ok()});
  ASSERT_EQ(extracted.size(), 2u);
  EXPECT_EQ(extracted[0].text, QFileInfo(proposed).fileName()) << "the name proposed";
  EXPECT_EQ(extracted[1].text, "Done");
  EXPECT_EQ(ReadFileAt(Path("multi\xe9-1.gxb")), Block(40, 1));
}

// The window program itself, run with `args` after `prepare` in the child, its standard
// output and error caught: how it ended, and what it printed.
struct Ended {
  int status = 0;
  std::string out, err;
};
Ended RunProgram(const std::vector<std::string>& args, const std::function<void()>& prepare = {}) {
  // Named for this process: the suite's shards run side by side in the same temporary folder.
  const std::string stem = ::testing::TempDir() + "flashwright-program-" + std::to_string(::getpid());
  const std::string out = stem + ".out", err = stem + ".err";
  const pid_t child = ::fork();
  if (child == 0) {
    const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0) ::_exit(120);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    if (prepare) prepare();
    std::vector<char*> argv{const_cast<char*>(FLASHWRIGHT_WINDOW_PROGRAM)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(FLASHWRIGHT_WINDOW_PROGRAM, argv.data());
    ::_exit(121);
  }
  Ended ended;
  EXPECT_EQ(::waitpid(child, &ended.status, 0), child);
  const auto text = [](const std::string& path) {
    const std::optional<Bytes> bytes = ReadFileAt(path);
    std::filesystem::remove(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  };
  ended.out = text(out);
  ended.err = text(err);
  return ended;
}

// The program ignores SIGXFSZ before anything else: its very first write past a file size limit
// fails rather than end it by the signal.
TEST(WindowProgram, IgnoresTheFileSizeSignalFromItsStart) {
  const Ended ended = RunProgram({"--version"}, [] {
    const rlimit none{0, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(122);
    ::signal(SIGXFSZ, SIG_DFL);
  });
  EXPECT_FALSE(WIFSIGNALED(ended.status)) << "ended by signal " << WTERMSIG(ended.status);
  ASSERT_TRUE(WIFEXITED(ended.status));
  EXPECT_EQ(WEXITSTATUS(ended.status), 3) << "the version could not be written";
}

// Help or a version that cannot be written is a failure, as for the command line: code 3 and
// one line naming standard output and the cause.
TEST(WindowProgram, HelpThatCannotBeWrittenIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const Ended ended = RunProgram({option}, [] {
      const int full = ::open("/dev/full", O_WRONLY);
      if (full < 0 || ::dup2(full, 1) < 0) ::_exit(122);
    });
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), 3);
    EXPECT_EQ(ended.err, "flashwright: standard output: Erreur E/S 112 (code 112): the disk is full\n");
  }
}

// A wrong option is wrong usage on any machine, one without a display too, where Qt's own
// options are taken all the same; only then is the missing display said.
TEST(WindowProgram, AWrongOptionIsWrongUsageWithoutADisplay) {
  const std::string unknown = "flashwright: unknown option '--frob'; run 'flashwright --help' for the options\n";
  const std::string noDisplay =
      "flashwright: no display: DISPLAY is not set; the window needs one (flashwright-cli works without)\n";
  const struct {
    std::vector<std::string> args;
    int exit;
    std::string err;
  } rows[] = {
      {{"--frob"}, 2, unknown},
      {{"-style", "Fusion", "--frob"}, 2, unknown},
      {{}, 1, noDisplay},
      {{"-style", "Fusion", "fw.bin"}, 1, noDisplay},
      {{"fw.bin", "--", "--frob"}, 1, noDisplay},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.empty() ? "no argument" : row.args.front() + " ...");
    const Ended ended = RunProgram(row.args, [] {
      for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(variable);
    });
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), row.exit);
    EXPECT_EQ(ended.err, row.err);
  }
}

}  // namespace
}  // namespace flashwright::test
