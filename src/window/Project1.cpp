// The program: an application object, the one window, and the event loop. --help and
// --version are answered before any of them, as every desktop program answers them; an
// option neither it nor Qt knows is refused, and each file named goes into the field it fits.
#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Words.h"
#include "language/Catalogue.h"
#include "language/Language.h"
#include "window/Desktop.h"
#include "window/FocusStyle.h"
#include "window/Identity.h"
#include "window/PathText.h"
#include "window/Translation.h"
#include "window/Unit1.h"
#include "window/WindowSystem.h"
#include "window/WindowTexts.h"

using namespace flashwright;
using namespace flashwright::window;

namespace {

// Printed before the application exists, so looked up in the catalogue by hand.
const char* const kUsage =
    QT_TRANSLATE_NOOP("Program",
                      "Usage: flashwright [FILE...]\n"
                      "Opens the Flashwright window: FW Splitter, Multi-Firmware Extractor and FW Linker.\n"
                      "Each FILE goes into the field it fits: a firmware image into FW Splitter, a gxb\n"
                      "into FW Linker, a bios file beside the last bios button, any other file into the\n"
                      "Multi-Firmware Extractor, which counts its firmwares at once. A file whose field\n"
                      "one named before it took is left out, with a line that says so; after --, every\n"
                      "argument is a file.\n"
                      "\n"
                      "  -h, --help     print this and exit\n"
                      "  -v, --version  print the version and exit\n"
                      "\n"
                      "flashwright-cli does every job without a window.\n");

// Help or a version that could not be written is no answer: as coreutils' tools do, one line on
// standard error names standard output and the cause, and the program ends with 3.
int Printed(int error) {
  if (error == 0) return 0;
  SpeakCoreLanguage(ChosenLanguage());
  const IoFailure failure(SystemErrorCode(error), {}, IoStep::Write);
  (void)Print(stderr, QStringLiteral("flashwright: ") +
                          Text(Format(Tr("standard output: {message} (code {code}): {why}"),
                                      {{"message", failure.message()},
                                       {"code", std::to_string(failure.code())},
                                       {"why", ExplainFailure(failure)}})) +
                          QLatin1Char('\n'));
  return 3;
}

// The first argument before "--" that looks like an option and that neither the program nor Qt
// took; nothing when there is none.
std::optional<QString> UnknownOption(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("--")) break;
    if (argument.size() > 1 && argument.startsWith('-')) return argument;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  FailWritesPastTheSizeLimit();
  // A style the user names for Qt programs (-style, QT_STYLE_OVERRIDE) is kept; else the window's own.
  bool styleChosen = !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    styleChosen = styleChosen || std::strcmp(argv[i], "-style") == 0 || std::strncmp(argv[i], "-style=", 7) == 0 ||
                  std::strcmp(argv[i], "--style") == 0 || std::strncmp(argv[i], "--style=", 8) == 0;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      return Printed(Print(stdout, TranslatedBeforeStart("Program", kUsage)));
    }
    if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
      return Printed(Print(stdout, QStringLiteral("flashwright %1\n").arg(QLatin1String(ProgramVersion()))));
    }
  }
  // Without a display Qt aborts with advice to reinstall; one plain line says what is wrong. The
  // options are read first all the same, so that a wrong one is wrong usage on any machine: Qt
  // takes its own (-style, ...) on a platform that needs no display.
  if (const QString missing = MissingDisplay(); !missing.isEmpty()) {
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform", minimal[] = "minimal";
    arguments.insert(arguments.end(), {platform, minimal});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // What that platform has to say (no runtime folder, ...) is of no use here: one line is.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QApplication reader(count, arguments.data());
    SpeakLanguage(ChosenLanguage());
    if (const std::optional<QString> unknown = UnknownOption(QApplication::arguments().mid(1))) {
      (void)Print(stderr, texts::UnknownOption(*unknown));
      return 2;
    }
    (void)Print(stderr, texts::NoDisplay(missing));
    return 1;
  }
  std::optional<NoDisplayGuard> guard(std::in_place);
  QApplication application(argc, argv);
  guard.reset();
  NameApplication();
  SpeakLanguage(ChosenLanguage());
  UseStyle(styleChosen ? QApplication::style()->name() : StyleName());
  // The arguments as the system gave them, less the options Qt takes itself (-style,
  // -platform, ...): their bytes on POSIX, which a name that is not UTF-8 keeps.
  std::vector<PathName> files = ProgramArguments(argc, argv);
  QStringList arguments;
  for (const PathName& file : files) arguments << file.shown;
  if (const std::optional<QString> unknown = UnknownOption(arguments)) {
    (void)Print(stderr, texts::UnknownOption(*unknown));
    return 2;
  }
  if (const auto end = std::find_if(files.begin(), files.end(),
                                    [](const PathName& file) { return file.shown == QLatin1String("--"); });
      end != files.end())
    files.erase(end);
  TForm1 Form1;  // NOLINT(readability-identifier-naming): the form's own name
  Form1.show();
  for (const QString& left : Form1.PlaceFiles(files)) (void)Print(stderr, left + QLatin1Char('\n'));
  return application.exec();
}
