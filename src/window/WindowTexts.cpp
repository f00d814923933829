#include "window/WindowTexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringList>
#include <set>
#include <vector>

#include "window/Desktop.h"
#include "window/PathText.h"
#include "window/Translation.h"

namespace flashwright::window {

namespace texts {
namespace {

// The context of the window's texts in its catalogues.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Texts)
};

// The core words a file by its name; the window shows names as its file dialogs do.
std::string NameOnly(const std::string& path) { return FileNameOf(path); }

// Each language puts its own quotation marks round a caption: “Open” in English, « Open » in French.
QString Quoted(const QString& text) { return Texts::tr("“%1”").arg(text); }

// "Not used: PATH (100 bytes, not 32,768)": a file passed over for a bios slot.
QString NotUsed(const IgnoredBiosFile& ignored) { return Texts::tr("Not used: %1").arg(Text(PassedOver(ignored))); }

std::string QtSha1(std::span<const std::uint8_t> bytes) {
  const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  return QCryptographicHash::hash(view, QCryptographicHash::Sha1).toHex().toStdString();
}

}  // namespace

QString FieldName(const QString& label) {
  // A label ends in a colon, as each language writes one: " :", French's no-break space and
  // colon, the full-width colon of Chinese and Japanese.
  QString name = label;
  if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A))) name.chop(1);
  while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
  return name;
}

QString BrowseName(const QString& caption, const QString& dialogTitle) {
  //: A browse button as a screen reader names it: its caption, then the title of the dialog
  //: it opens ("Open: Firmware to split").
  return Texts::tr("%1: %2", "browse button").arg(caption, dialogTitle);
}

QString CountSaid(const QString& label, const QString& count) {
  //: The count of firmwares as a screen reader reads it: what is counted (the label before it,
  //: without its colon), then the count ("Number of firmwares detected: 3").
  return Texts::tr("%1: %2", "count").arg(FieldName(label), count);
}

QString BrowseDescription(const QString& field, bool destination) {
  return destination ? Texts::tr("Chooses where to write the file of the field %1.").arg(Quoted(field))
                     : Texts::tr("Chooses the file for the field %1.").arg(Quoted(field));
}

QString ErrorIconName() { return Texts::tr("Error"); }
QString WarningIconName() { return Texts::tr("Warning"); }
QString ErrorBoxName(const QString& title) {
  //: The error box's name for a screen reader, which says it first; %1 is the box's title.
  return Texts::tr("Error: %1").arg(title);
}

QString Behind(const OutcomeBox& box, const std::function<QString(FileRole)>& field, const QString& gxbToLink,
               const QString& makeFirmware, const QString& open) {
  switch (box.kind) {
    case OutcomeKind::EmptyPath: {
      QStringList lines;
      for (const FileFact& file : box.files) lines << EmptyField(field(file.role));
      return lines.join('\n');
    }
    case OutcomeKind::NoGxb:
      return Texts::tr("Type or choose the gxb to put in the image in the field under %1, then click %2 again.")
          .arg(Quoted(gxbToLink), Quoted(makeFirmware));
    case OutcomeKind::BiosChoiceMismatch: {
      const bool named = !box.files.empty() && !box.files.front().path.empty();
      if (named)
        // Emptying the field checks the last button on the way, so the built-in bios is checked after.
        return Texts::tr(
            "A bios file is named beside the last bios button, but a built-in bios is checked. "
            "Check the last button to use that file; to use the built-in bios, empty the field, "
            "then check that bios again.");
      return Texts::tr(
                 "The last bios button is checked, but no bios file is named beside it. Choose one with "
                 "its %1 button, or check a built-in bios.")
          .arg(Quoted(open));
    }
    default:
      return Text(ExplainOutcome(box, NameOnly));
  }
}

QString StandInDone() { return Text(StandInImageSentence()); }

QString RunInEmulator() {
  //: The button beside OK in the Done box after Make firmware: it starts the image just made in
  //: MAME's window.
  return Texts::tr("Run in emulator");
}

QString RunInEmulatorDescription(bool standIn) {
  //: What a screen reader says of the button "Run in emulator", and its tooltip.
  if (!standIn) return Texts::tr("Starts the image just made in MAME's GP32 emulator, in a window of its own.");
  //: The same, after an image made with a stand-in bios; %1 says that the image holds one.
  return Texts::tr("Starts the image just made in MAME's GP32 emulator, in a window of its own. %1").arg(StandInDone());
}

QString NotRunInEmulator() {
  //: A warning box's text when MAME cannot start or ends with a failure; MAME's last line follows below.
  return Texts::tr("The image could not be run in the emulator.");
}

QString StandInTitle() { return Texts::tr("Stand-in bios"); }

QString StandInQuestion(BiosChoice choice) {
  // The caption names the slot; what the slot holds is the stand-in, not the bios it is named after.
  return Texts::tr("The built-in %1 slot holds Flashwright's stand-in, not a real bios.")
      .arg(Quoted(Text(BiosCaption(choice))));
}

QString StandInQuestionDetail(BiosChoice choice) {
  // A file of the user's that lay where the slot is looked for, passed over for its size, is why.
  QString passedOver;
  for (const IgnoredBiosFile& ignored : BiosSlotOf(choice).ignored)
    passedOver += NotUsed(ignored) + QStringLiteral("\n");
  return passedOver + Texts::tr("%1 Never flash an image made with it to a device. Make the image anyway?")
                          .arg(Text(StandInSentence()));
}

QString BiosButtonTip(BiosChoice choice) {
  const BiosSlot& slot = BiosSlotOf(choice);
  QString tip;
  if (slot.source == BiosSource::StandIn)
    tip = Text(StandInBuildSentence());
  else if (slot.source == BiosSource::File)
    tip = Texts::tr("Your bios file: %1").arg(Text(slot.path));
  for (const IgnoredBiosFile& ignored : slot.ignored)
    tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + NotUsed(ignored);
  return tip;
}

QString ExtractedDetail(const ExtractReport& report) {
  // Names alone when every file went into one folder, whole paths when they went into several.
  std::set<std::string> folders;
  for (const FileFact& file : report.written) folders.insert(FolderOf(file.path));
  QStringList lines = Text(ExplainExtraction(report, folders.size() > 1 ? PathAsGiven : NameOnly)).split('\n');
  // A long list would run off a small screen and hide the box's OK button: its first files
  // are shown, and how many more there are; the lines after the list stay.
  const qsizetype files = static_cast<qsizetype>(report.written.size());
  if (files > kListedFiles) {
    lines.erase(lines.begin() + kListedFiles - 1, lines.begin() + files);
    lines.insert(kListedFiles - 1, Texts::tr("and %n more", nullptr, static_cast<int>(files - kListedFiles + 1)));
  }
  return lines.join('\n');
}

// An extraction that wrote its files says so as a split or a link does.
QString ExtractedCaption() { return Text(Outcome(OutcomeKind::Done).caption); }
QString ExtractedText() { return Text(Outcome(OutcomeKind::Done).text); }
QString StoppedCaption() { return Texts::tr("Warning"); }
QString StoppedText() { return Texts::tr("Extraction stopped"); }
QString NothingCaption() { return Texts::tr("Warning"); }
QString NothingToExtract() { return Texts::tr("No firmware to extract"); }
QString EmptyField(const QString& field) { return Texts::tr("The field %1 is empty.").arg(Quoted(field)); }
QString NothingWritten() { return Texts::tr("Nothing written"); }
QString FailureSummary(const IoFailure& failure) {
  // The core finds a character a name cannot hold; the window knows which one it was, and why
  // it stayed: the quotes round a path are taken away only from a path that ends with them.
  constexpr std::int32_t kInvalidName = 123;  // Windows' ERROR_INVALID_NAME
  const QString path = Text(failure.path());
  if (failure.code() == kInvalidName && QuotedThenBlank(path))
    return Texts::tr(
               "Could not use %1: a space follows its closing quote, so its quotes count as part of the name, "
               "and no Windows name can hold a quote (code %2).")
        .arg(path)
        .arg(failure.code());
  return Text(SummarizeFailure(failure));
}
// The French line of the error box, then the sentence that says it, as every file-system error is told.
QString UnreadableSource(const IoFailure& failure) {
  return Text(ErrorBoxText(failure.message())) + QStringLiteral("\n") + FailureSummary(failure);
}
QString NoBlockOffered(const ExtractReport& report, const std::string& source) {
  return Text(WhyNothingIsOffered(report, source, NameOnly));
}
QString CountOfUnreadable(const IoFailure& failure) {
  return Texts::tr("The file cannot be read. %1").arg(FailureSummary(failure));
}

QString DescribeFile(const std::string& path, FileRole role, bool destination) {
  try {
    // The published images are known by their SHA-1, which Qt computes without another library.
    const FileReport report = ExamineFile(path, QtSha1);
    QString summary = Text(SummarizeFile(report));
    // A field that takes a file of one size says first when its file has another.
    const std::int64_t wanted = role == FileRole::CustomBios ? BiosAreaSize
                                : role == FileRole::Image    ? FirmwareImageSize
                                                             : -1;
    if (destination || wanted < 0 || report.size == wanted) return summary;
    return Text(WrongSize({role, path, report.size}, NameOnly)) + QStringLiteral("\n") + summary;
  } catch (const IoFailure& failure) {
    if (destination && failure.code() == codes::FileNotFound)
      return Texts::tr("No file is there yet: it will be made.");
    return FailureSummary(failure);
  }
}

QString UnusableNameCaption() { return Texts::tr("Warning"); }
QString UnusableName() { return Texts::tr("This file name cannot be used"); }
QString UnusableNameDetail(const QString& name) {
  return Texts::tr(
             "%1 stands for a name whose bytes are not UTF-8, each shown as \uFFFD, which the file dialog cannot "
             "give back. Drop the file onto its field or name it when you start flashwright, which keep its "
             "bytes, or give it a name in UTF-8.")
      .arg(name);
}

QString NoDisplay(const QString& cause) {
  // Said before the application exists, where no translator can be installed.
  return TranslatedBeforeStart("Texts", QT_TRANSLATE_NOOP("Texts",
                                                          "flashwright: no display: %1; the window needs one "
                                                          "(flashwright-cli works without)\n"))
      .arg(cause);
}

QString UnknownOption(const QString& option) {
  return Texts::tr("flashwright: unknown option '%1'; run 'flashwright --help' for the options\n").arg(option);
}

QString LeftOut(const QString& path, const QString& field, const QString& holder) {
  return Texts::tr("flashwright: %1 left out: the field '%2' holds %3, named before it").arg(path, field, holder);
}

}  // namespace texts

}  // namespace flashwright::window
