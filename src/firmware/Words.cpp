#include "firmware/Words.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

#include "language/Catalogue.h"
#include "unitbios/Layout.h"

namespace flashwright {

namespace {

// A slip in a catalogue (anything but one digit from 1 to 9) groups as English does.
std::size_t MinimumGroupingDigits() {
  // TRANSLATORS: how many digits the first group of a number needs before its thousands are
  // grouped at all, as CLDR's minimumGroupingDigits gives it: "1" groups 1,000 (English,
  // French), "2" leaves four digits alone and groups from 10,000 (Spanish: 4096, 32.768).
  const std::string_view text = TrIn("minimum grouping digits", "1");
  return text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? static_cast<std::size_t>(text[0] - '0') : 1;
}

}  // namespace

std::string Thousands(std::uint64_t value) {
  std::string digits = std::to_string(value);
  if (digits.size() < 3 + MinimumGroupingDigits()) return digits;
  std::string text;
  // French writes 40 960 (a narrow no-break space), English 40,960.
  const char* separator = TrIn("thousands separator", ",");
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

std::string Hex32(std::uint64_t value) {
  // Eight digits are a minimum, not a cut: a value above 32 bits prints up to 16, which with "0x"
  // and the ending null makes 19 characters and fits.
  char text[24];
  std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
  return text;
}

std::string ByteCount(std::int64_t count) {
  std::string number(count < 0 ? 1 : 0, '-');
  number.append(Thousands(count < 0 ? static_cast<std::uint64_t>(-count) : static_cast<std::uint64_t>(count)));
  const std::uint64_t many = count < 0 ? 2 : static_cast<std::uint64_t>(count);
  // TRANSLATORS: a size; {count} is a number written as the language groups digits ("40,960").
  return Format(TrPlural(many, "{count} byte", "{count} bytes"), {{"count", number}});
}

std::string PathAsGiven(const std::string& path) { return path; }

namespace {

// What each role is called, and the sentences that name a file of it: one whole sentence per
// role, since a language may change the words around a noun by its gender.
struct RoleTexts {
  FileRole role;
  const char* name;
  const char* empty;    ///< its path is empty
  const char* isInput;  ///< a destination of it is a file the job reads; {file} is its path
};

constexpr RoleTexts kRoleTexts[] = {
    {FileRole::Image, N_("firmware image"), N_("The path of the firmware image is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another firmware image.")},
    {FileRole::Bios, N_("bios file"), N_("The path of the bios file is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another bios file.")},
    {FileRole::Gxb, N_("gxb file"), N_("The path of the gxb file is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another gxb file.")},
    {FileRole::CustomBios, N_("custom bios file"), N_("The path of the custom bios file is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another custom bios file.")},
    {FileRole::Block, N_("block file"), N_("The path of the block file is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another block file.")},
    {FileRole::Source, N_("multi-firmware file"), N_("The path of the multi-firmware file is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another multi-firmware file.")},
    {FileRole::Dump, N_("bios to import"), N_("The path of the bios to import is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another bios to import.")},
    {FileRole::Snapshot, N_("snapshot"), N_("The path of the snapshot is empty."),
     // TRANSLATORS: {file} is a path.
     N_("{file} is a file this job reads; choose another snapshot.")},
};

const RoleTexts& TextsOf(FileRole role) {
  for (const RoleTexts& texts : kRoleTexts)
    if (texts.role == role) return texts;
  return kRoleTexts[0];
}

}  // namespace

std::string RoleName(FileRole role) { return Tr(TextsOf(role).name); }

std::string SizeRule(FileRole role) {
  switch (role) {
    case FileRole::Image:
      // TRANSLATORS: the size a kind of file must have, after "{file} holds 100 bytes; "; {size} is "32,768 bytes".
      return Format(Tr("a firmware image holds exactly {size}"), {{"size", ByteCount(FirmwareImageSize)}});
    case FileRole::Gxb:
      // TRANSLATORS: the size a kind of file must have, after "{file} holds 100 bytes; "; {size} is "32,768 bytes".
      return Format(Tr("a gxb holds at most {size}"), {{"size", ByteCount(MaxPayloadSize)}});
    case FileRole::Dump:
      // TRANSLATORS: the sizes a bios to import may have, after "{file} holds 100 bytes; "; {bios} and {image} are
      // sizes, "32,768 bytes".
      return Format(Tr("a bios file holds exactly {bios} and a firmware image {image}"),
                    {{"bios", ByteCount(BiosAreaSize)}, {"image", ByteCount(FirmwareImageSize)}});
    default:
      // TRANSLATORS: the size a kind of file must have, after "{file} holds 100 bytes; "; {size} is "32,768 bytes".
      return Format(Tr("a bios file holds exactly {size}"), {{"size", ByteCount(BiosAreaSize)}});
  }
}

std::string ExplainFailure(const IoFailure& failure) {
  switch (failure.cause()) {
    case Cause::Folder:
      return Tr("it is a folder");
    case Cause::ReadOnlyFile:
      return Tr("the file is read-only");
    case Cause::Unreadable:
      return Tr("you may not read it");
    case Cause::FolderTakesNoNewFiles:
      // TRANSLATORS: why a file step failed, after "Could not create FILE: "; {folder} and {path} are paths.
      return Format(Tr("the folder {folder} does not let new files be made in it"),
                    {{"folder", FolderOf(failure.path())}});
    case Cause::Device:
      return Tr("it is a device, not a file");
    case Cause::Pipe:
      return Tr("it is a pipe, not a file");
    case Cause::FileOnPath:
      // TRANSLATORS: why a file step failed, after "Could not create FILE: "; {folder} and {path} are paths.
      return Format(Tr("{path} is a file, not a folder"), {{"path", failure.causePath()}});
    case Cause::Unseen:
      break;
  }
  return IoFailureExplanation(failure.code());
}

std::string SummarizeFailure(const IoFailure& failure) {
  // One whole sentence for each step, with a file's path and without one, so that a language
  // may say each its own way.
  struct Sentences {
    IoStep step;
    const char* named;
    const char* unnamed;
  };
  static constexpr Sentences kSentences[] = {
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Unknown, N_("Could not use {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not use a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Open, N_("Could not open {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not open a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Create, N_("Could not create {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not create a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Read, N_("Could not read {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not read a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Write, N_("Could not write {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not write a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Measure, N_("Could not measure {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not measure a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Close, N_("Could not close {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not close a file: {why} (code {code}).")},
      // TRANSLATORS: {file} is a path; {why} why the step failed ("the file does not exist"); {code} the system's error
      // code.
      {IoStep::Replace, N_("Could not replace {file}: {why} (code {code})."),
       // TRANSLATORS: {why} is why the step failed ("the file does not exist"); {code} the system's error code.
       N_("Could not replace a file: {why} (code {code}).")},
  };
  const Sentences* sentences = &kSentences[0];
  for (const Sentences& row : kSentences)
    if (row.step == failure.step()) sentences = &row;
  return Format(Tr(failure.path().empty() ? sentences->unnamed : sentences->named),
                {{"file", failure.path()}, {"why", ExplainFailure(failure)}, {"code", std::to_string(failure.code())}});
}

// The second letter decides whether the first word is in capitals: "MAME" keeps its M, while "A
// bios" has a space there and becomes "a bios". The size test keeps a one-letter text from being
// read past its end, and the casts are needed because the character functions are undefined for
// negative char values.
std::string AsFragment(std::string text) {
  const auto upper = [&text](std::size_t at) { return std::isupper(static_cast<unsigned char>(text[at])) != 0; };
  if (!text.empty() && upper(0) && (text.size() < 2 || !upper(1)))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string StandInImageSentence() {
  return Tr("The image holds a stand-in bios, which boots no device and runs only in an emulator.");
}

std::string StandInSentence() { return Tr("A stand-in boots no device and runs only in an emulator."); }

std::string StandInBuildSentence() {
  return Tr("This build carries stand-in bios images; each boots no device and runs only in an emulator.");
}

std::string BlankWords(BlankFill fill) {
  switch (fill) {
    case BlankFill::Zeros:
      return Tr("all zero bytes");
    case BlankFill::Erased:
      return Tr("all 0xFF bytes, as an erased chip reads");
    case BlankFill::None:
      break;
  }
  return {};
}

std::vector<std::string> BlankInputs(const OutcomeBox& box, Said said) {
  std::vector<std::string> lines;
  if (box.kind != OutcomeKind::Done || !box.bios) return lines;
  const bool sentence = said == Said::AsSentence;
  for (const FileFact& file : box.files)
    if (file.role == FileRole::Gxb && file.size == 0)
      lines.emplace_back(sentence ? Tr("The gxb is empty: the image will not start a device.")
                                  : Tr("the gxb is empty: the image will not start a device"));
  if (box.biosFill != BlankFill::None)
    // TRANSLATORS: {fill} is what the bios is made of: "all zero bytes", "all 0xFF bytes, as an erased chip reads".
    lines.push_back(Format(sentence ? Tr("The bios is {fill}: the image will not start a device.")
                                    // TRANSLATORS: {fill} is what the bios is made of: "all zero bytes", "all 0xFF
                                    // bytes, as an erased chip reads".
                                    : Tr("the bios is {fill}: the image will not start a device"),
                           {{"fill", BlankWords(box.biosFill)}}));
  return lines;
}

namespace {

// The newline goes before a line once there is text, so none ends the result, and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// "name: 99 bytes", and what became of an older file of that name and of trailing zeros: one
// sentence for each case.
std::string Written(const FileFact& file, const NameOf& name) {
  const auto zeros = static_cast<std::uint64_t>(std::max<std::int64_t>(file.trailingZeros, 0));
  const std::initializer_list<Place> places = {{"file", name(file.path)},
                                               {"size", ByteCount(file.size)},
                                               {"replaced", ByteCount(file.replaced)},
                                               {"count", Thousands(zeros)}};
  const char* text = nullptr;
  if (file.replaced >= 0 && zeros > 0)
    text = TrPlural(zeros,
                    // TRANSLATORS: a file written: its path and its size, "40,960 bytes"; {replaced} is the size of
                    // the file it took the place of; {count} how many zero bytes a split left out of the end of a
                    // gxb, as fill.
                    "{file}: {size}, replacing a file of {replaced}, {count} trailing zero byte left out",
                    "{file}: {size}, replacing a file of {replaced}, {count} trailing zero bytes left out");
  else if (zeros > 0)
    text = TrPlural(zeros,
                    // TRANSLATORS: a file written: its path and its size, "40,960 bytes"; {count} how many zero
                    // bytes a split left out of the end of a gxb, as fill.
                    "{file}: {size}, {count} trailing zero byte left out",
                    "{file}: {size}, {count} trailing zero bytes left out");
  else if (file.replaced >= 0)
    // TRANSLATORS: a file written: its path and its size, "40,960 bytes"; {replaced} is the size of the file it
    // took the place of.
    text = Tr("{file}: {size}, replacing a file of {replaced}");
  else
    // TRANSLATORS: a file written: its path and its size, "40,960 bytes".
    text = Tr("{file}: {size}");
  return Format(text, places);
}

// Returns the first file with the role, or null. The pointer leads into box.files, so it must not
// outlive the box or a change to that list.
const FileFact* Find(const OutcomeBox& box, FileRole role) {
  for (const FileFact& file : box.files)
    if (file.role == role) return &file;
  return nullptr;
}

std::string ExplainDone(const OutcomeBox& box, const NameOf& name) {
  std::vector<std::string> lines;
  if (!box.bios) {  // a split: the two files it wrote
    for (const FileFact& file : box.files)
      if (file.role != FileRole::Image) lines.push_back(Written(file, name));
    return Joined(lines);
  }
  if (const FileFact* image = Find(box, FileRole::Image)) lines.push_back(Written(*image, name));
  if (const FileFact* custom = Find(box, FileRole::CustomBios)) {
    // TRANSLATORS: the custom bios file an image was made with; {file} is a path.
    lines.push_back(Format(Tr("bios: {file}"), {{"file", name(custom->path)}}));
  } else {
    // TRANSLATORS: {caption} is a built-in bios as the window names it ("Original v1.5.7 bios"),
    // {key} its name on the command line ("stock157"), {source} where its bytes come from
    // ("built into the program", "from PATH").
    lines.push_back(Format(Tr("bios: {caption} ({key}, {source})"), {{"caption", std::string(BiosCaption(*box.bios))},
                                                                     {"key", std::string(BiosKey(*box.bios))},
                                                                     {"source", BiosSourceText(*box.bios)}}));
  }
  if (const FileFact* gxb = Find(box, FileRole::Gxb)) {
    const auto zeros = static_cast<std::uint64_t>(std::max<std::int64_t>(gxb->trailingZeros, 0));
    const std::initializer_list<Place> places = {
        {"file", name(gxb->path)}, {"size", ByteCount(gxb->size)}, {"count", Thousands(zeros)}};
    lines.push_back(
        Format(zeros > 0 ? TrPlural(zeros,
                                    // TRANSLATORS: the gxb an image was made with: its path and its
                                    // size; {count} zero bytes end it.
                                    "gxb: {file}, {size}, ending in {count} zero byte that a split will leave out",
                                    "gxb: {file}, {size}, ending in {count} zero bytes that a split will leave out")
                         // TRANSLATORS: the gxb an image was made with: its path and its size.
                         : Tr("gxb: {file}, {size}"),
               places));
  }
  for (const std::string& blank : BlankInputs(box, Said::AsSentence)) lines.push_back(blank);
  return Joined(lines);
}

}  // namespace

std::string WrongSize(const FileFact& file, const NameOf& name) {
  if (file.size < 0)
    // TRANSLATORS: {file} is a path, {size} its size; {rule} the size its kind of file must have: "a bios file holds
    // exactly 32,768 bytes".
    return Format(Tr("{file} holds an unknown number of bytes; {rule}."),
                  {{"file", name(file.path)}, {"rule", SizeRule(file.role)}});
  // TRANSLATORS: {file} is a path, {size} its size; {rule} the size its kind of file must have: "a bios file holds
  // exactly 32,768 bytes".
  return Format(Tr("{file} holds {size}; {rule}."),
                {{"file", name(file.path)}, {"size", ByteCount(file.size)}, {"rule", SizeRule(file.role)}});
}

std::string ExplainOutcome(const OutcomeBox& box, const NameOf& name) {
  std::vector<std::string> lines;
  switch (box.kind) {
    case OutcomeKind::Done:
      return ExplainDone(box, name);
    case OutcomeKind::EmptyPath:
      for (const FileFact& file : box.files) lines.emplace_back(Tr(TextsOf(file.role).empty));
      break;
    case OutcomeKind::BadSize:
    case OutcomeKind::BadGxbOrBios:
      for (const FileFact& file : box.files) lines.push_back(WrongSize(file, name));
      break;
    case OutcomeKind::DestinationIsInput:
      for (const FileFact& file : box.files)
        lines.push_back(Format(Tr(TextsOf(file.role).isInput), {{"file", name(file.path)}}));
      break;
    case OutcomeKind::DestinationExists:
      for (const FileFact& file : box.files)
        // TRANSLATORS: {file} is a path.
        lines.push_back(Format(Tr("{file}: the file exists."), {{"file", name(file.path)}}));
      break;
    case OutcomeKind::SameDestinations:
      for (const FileFact& file : box.files)
        lines.push_back(
            // TRANSLATORS: {file} is a path.
            Format(Tr("{file} is named for both the bios file and the gxb file."), {{"file", name(file.path)}}));
      break;
    case OutcomeKind::SameBlockFile:
      // Only an extraction's answers, each a block file, can name one file twice.
      for (const FileFact& file : box.files)
        lines.push_back(
            // TRANSLATORS: {file} is a path.
            Format(Tr("{file} is the file of another firmware of this extraction; choose another block file."),
                   {{"file", name(file.path)}}));
      break;
    case OutcomeKind::DestinationIsSlot:
      for (const FileFact& file : box.files)
        lines.push_back(Format(
            // TRANSLATORS: {file} is a path, {slot} a bios slot's name ("stock157"), {size} "32,768 bytes".
            Tr("{file} is where the program looks for your own bios for the slot {slot}: a file of {size} written "
               "there would become that slot's bios, and any other would be passed over. Choose another file to "
               "write; 'flashwright-cli bios import' puts a bios in a slot."),
            {{"file", name(file.path)},
             {"slot", box.bios ? std::string(BiosKey(*box.bios)) : std::string()},
             {"size", ByteCount(BiosAreaSize)}}));
      break;
    case OutcomeKind::NoGxb:
      lines.emplace_back(Tr("Name the gxb file to put in the image."));
      break;
    case OutcomeKind::BiosChoiceMismatch:
      for (const FileFact& file : box.files)
        lines.push_back(file.path.empty() ? std::string(Tr("A custom bios is chosen, but no bios file is named."))
                                          // TRANSLATORS: {file} is a path.
                                          : Format(Tr("A bios file is named ({file}), but a built-in bios is chosen."),
                                                   {{"file", name(file.path)}}));
      break;
  }
  return Joined(lines);
}

std::string ExplainExtraction(const ExtractReport& report, const NameOf& name) {
  std::vector<std::string> lines;
  for (const FileFact& file : report.written) lines.push_back(Written(file, name));
  const std::size_t count = report.written.size();
  const std::string written =
      // TRANSLATORS: how many firmwares were written, said before how many were skipped: "3 firmwares written, 1
      // skipped."
      Format(TrPlural(count, "{count} firmware written", "{count} firmwares written"), {{"count", Thousands(count)}});
  const std::string skipped =
      // TRANSLATORS: how many firmwares were skipped (their question cancelled), after "3 firmwares written, ".
      Format(TrPlural(report.skipped, "{count} skipped", "{count} skipped"), {{"count", Thousands(report.skipped)}});
  if (!report.failed) {
    // TRANSLATORS: {written} is "3 firmwares written" and {skipped} "1 skipped", each translated on its own.
    lines.push_back(Format(Tr("{written}, {skipped}."), {{"written", written}, {"skipped", skipped}}));
  } else {
    lines.push_back(Format(
        TrPlural(report.notTried,
                 // TRANSLATORS: {written} is "3 firmwares written" and {skipped} "1 skipped", each translated on its
                 // own; firmware {number} of the {offered} asked for failed, and {left} after it were not tried.
                 "{written}, {skipped}; firmware {number} of {offered} could not be written, and "
                 "{left} after it was not tried.",
                 "{written}, {skipped}; firmware {number} of {offered} could not be written, and "
                 "{left} after it were not tried."),
        {{"written", written},
         {"skipped", skipped},
         {"number", Thousands(report.failedNumber)},
         {"offered", Thousands(report.offered)},
         {"left", Thousands(report.notTried)}}));
  }
  // A marker whose block was not offered is said, so that the count and the questions agree.
  const auto passed = static_cast<std::size_t>(std::count_if(
      report.blocks.begin(), report.blocks.end(), [](const FirmwareBlock& block) { return !block.offered; }));
  if (passed > 0)
    lines.push_back(Format(TrPlural(passed,
                                    // TRANSLATORS: {size} is "524,288 bytes".
                                    "{count} firmware marker heads a block that does not lie wholly inside the first "
                                    "{size}, so it was not offered.",
                                    "{count} firmware markers head blocks that do not lie wholly inside the first "
                                    "{size}, so they were not offered."),
                           {{"count", Thousands(passed)}, {"size", ByteCount(FirmwareImageSize)}}));
  return Joined(lines);
}

std::string BiosSourceText(BiosChoice choice) {
  const BiosSlot& slot = BiosSlotOf(choice);
  switch (slot.source) {
    case BiosSource::StandIn:
      return Tr("a stand-in built into the program");
    case BiosSource::BuiltIn:
      return Tr("built into the program");
    case BiosSource::File:
      break;
  }
  // TRANSLATORS: {file} is a path.
  return Format(Tr("from {file}"), {{"file", slot.path}});
}

std::string PassedOver(const IgnoredBiosFile& file) {
  // TRANSLATORS: {file} is a path.
  if (file.size < 0) return Format(Tr("{file} (not a regular file)"), {{"file", file.path}});
  // TRANSLATORS: a file passed over for a bios slot: its path, its size and the size a bios has,
  // "/home/me/stock157.bin (100 bytes, not 32,768)".
  return Format(Tr("{file} ({size}, not {wanted})"),
                {{"file", file.path}, {"size", ByteCount(file.size)}, {"wanted", Thousands(BiosAreaSize)}});
}

std::string KnownFirmwareName(const KnownFirmware& known) {
  // The names stand in a table of the core's, each a literal, so the view ends in a null.
  return Tr(known.name.data());
}

std::string WhyItDoesNotRelink(const FileReport& report) {
  if (report.kind != FileKind::Image || report.relinksIdentically) return {};
  if (report.headerLength > report.payloadLength && report.headerLength <= MaxPayloadSize && report.fillIsZero) {
    const std::uint32_t zeros = report.headerLength - report.payloadLength;
    return Format(TrPlural(zeros,
                           // TRANSLATORS: why an image does not come back from a split and a link; {split} and {header}
                           // are lengths in bytes, numbers alone.
                           "the gxb it holds ends in {count} zero byte, which a split leaves out, so a link of the "
                           "split gives a header of {split} instead of {header}",
                           "the gxb it holds ends in {count} zero bytes, which a split leaves out, so a link of the "
                           "split gives a header of {split} instead of {header}"),
                  {{"count", Thousands(zeros)},
                   {"split", Thousands(report.payloadLength)},
                   {"header", Thousands(report.headerLength)}});
  }
  if (report.headerLength > MaxPayloadSize)
    // TRANSLATORS: why an image does not come back from a split and a link; {length} is a number of bytes.
    return Format(Tr("its header gives a length of {length}, more than an image can hold"),
                  {{"length", Thousands(report.headerLength)}});
  // TRANSLATORS: why an image does not come back from a split and a link; {header} and {payload} are sizes, "1,000
  // bytes".
  return Format(Tr("bytes lie after the {header} its header gives, and a split takes the payload up to its last "
                   "non-zero byte ({payload})"),
                {{"header", ByteCount(report.headerLength)}, {"payload", ByteCount(report.payloadLength)}});
}

std::string BiosWords(const FileReport& report) {
  if (!report.builtinBios) {
    if (report.standInBios) return Tr("a stand-in of an earlier Flashwright");
    if (report.biosFill != BlankFill::None)
      // TRANSLATORS: which bios a file holds; {fill} is what it is made of: "all zero bytes".
      return Format(Tr("none of the built-in slots, {fill}"), {{"fill", BlankWords(report.biosFill)}});
    return Tr("none of the built-in slots");
  }
  const std::initializer_list<Place> slot = {{"key", std::string(BiosKey(*report.builtinBios))},
                                             {"caption", std::string(BiosCaption(*report.builtinBios))},
                                             {"file", BiosSlotOf(*report.builtinBios).path}};
  switch (report.builtinSource) {
    case BiosSource::StandIn:
      // TRANSLATORS: which bios a file holds: {key} is a bios slot's name on the command line ("stock157"), {caption}
      // the window's name for it ("Original v1.5.7 bios"); {file} a path.
      return Format(Tr("{key} ({caption}), a stand-in that boots no device and runs only in an emulator"), slot);
    case BiosSource::BuiltIn:
      // TRANSLATORS: which bios a file holds: {key} is a bios slot's name on the command line ("stock157"), {caption}
      // the window's name for it ("Original v1.5.7 bios"); {file} a path.
      return Format(Tr("{key} ({caption}), built into the program"), slot);
    case BiosSource::File:
      break;
  }
  // TRANSLATORS: which bios a file holds: {key} is a bios slot's name on the command line ("stock157"), {caption} the
  // window's name for it ("Original v1.5.7 bios"); {file} a path.
  return Format(Tr("{key} ({caption}), the file {file}"), slot);
}

std::string FitnessReason(const FileReport& report, Said said) {
  if (report.kind != FileKind::Image) return {};
  const bool sentence = said == Said::AsSentence;
  if (report.standInBios)
    return sentence ? Tr("Not fit for a device: its bios is a stand-in of Flashwright's, which boots no device and "
                         "runs only in an emulator.")
                    : Tr("not fit for a device: its bios is a stand-in of Flashwright's, which boots no device and "
                         "runs only in an emulator");
  if (report.biosFill != BlankFill::None)
    return Format(
        // TRANSLATORS: {fill} is what the bios is made of: "all zero bytes"; "start" agrees with the bytes.
        sentence ? Tr("Not fit for a device: its bios is {fill}, which start nothing.")
                 // TRANSLATORS: {fill} is what the bios is made of: "all zero bytes"; "start" agrees with the bytes.
                 : Tr("not fit for a device: its bios is {fill}, which start nothing"),
        {{"fill", BlankWords(report.biosFill)}});
  if (report.known && report.known->official)
    // TRANSLATORS: {name} is a published firmware's name, "official firmware 1.5.7 English", translated on its own.
    return Format(sentence ? Tr("Fit for a device: it is the {name}.") :
                           // TRANSLATORS: {name} is a published firmware's name, "official firmware 1.5.7 English",
                           // translated on its own.
                      Tr("fit for a device: it is the {name}"),
                  {{"name", KnownFirmwareName(*report.known)}});
  if (report.fitForDevice == true)
    return sentence ? Tr("Fit for a device: its bios is a real image built into the program.")
                    : Tr("fit for a device: its bios is a real image built into the program");
  return sentence ? Tr("Cannot tell whether it suits a device: its bios is not one the program knows to be real.")
                  : Tr("cannot tell whether it suits a device: its bios is not one the program knows to be real");
}

std::string SummarizeFile(const FileReport& report) {
  switch (report.kind) {
    case FileKind::Image: {
      // TRANSLATORS: {bios} is which bios the image holds, "stock157 (Original v1.5.7 bios), built into the program";
      // {size} the payload's size, "1,000 bytes".
      std::string first = Format(Tr("A firmware image: bios {bios}; a payload of {size}."),
                                 {{"bios", BiosWords(report)}, {"size", ByteCount(report.payloadLength)}});
      if (report.known)
        // TRANSLATORS: {name} is a published firmware's name, "official firmware 1.5.7 English"; {bios} which bios it
        // holds.
        first = Format(Tr("The {name}: bios {bios}."),
                       {{"name", KnownFirmwareName(*report.known)}, {"bios", BiosWords(report)}});
      const std::string fitness = FitnessReason(report, Said::AsSentence);
      if (report.relinksIdentically) return first + "\n" + fitness;
      return first + "\n" +
             // TRANSLATORS: {fitness} is a whole sentence on whether the image suits a device; {why} says why a split
             // and a link of it give other bytes.
             Format(Tr("{fitness} A split and a link give back other bytes: {why}."),
                    {{"fitness", fitness}, {"why", WhyItDoesNotRelink(report)}});
    }
    case FileKind::Bios:
      return Format(report.biosFill != BlankFill::None
                        // TRANSLATORS: {bios} is which bios the file is, "stock157 (Original v1.5.7 bios), built into
                        // the program".
                        ? Tr("A bios file: {bios}. An image made with it will not start a device.")
                        // TRANSLATORS: {bios} is which bios the file is, "stock157 (Original v1.5.7 bios), built into
                        // the program".
                        : Tr("A bios file: {bios}."),
                    {{"bios", BiosWords(report)}});
    case FileKind::Gxb:
      if (report.size == 0)
        return Tr("A gxb of 0 bytes: it is empty, and an image made with it will not start a device.");
      return Format(report.gxbFits
                        // TRANSLATORS: {size} is the gxb's size and {most} the most an image takes, "491,516 bytes".
                        ? Tr("A gxb of {size}: it fits an image, which takes at most {most}.")
                        // TRANSLATORS: {size} is the gxb's size and {most} the most an image takes, "491,516 bytes".
                        : Tr("A gxb of {size}: it does not fit an image, which takes at most {most}."),
                    {{"size", ByteCount(report.size)}, {"most", ByteCount(MaxPayloadSize)}});
    case FileKind::Other:
      break;
  }
  const std::string size = report.size < 0 ? Format(Tr("more than {size}"), {{"size", ByteCount(FirmwareImageSize)}})
                                           : ByteCount(report.size);
  if (report.markers == 0)
    // TRANSLATORS: {size} is the file's size, "1,000 bytes" or "more than 524,288 bytes"; {first} is "524,288 bytes".
    return Format(Tr("Not a firmware image, a bios file or a gxb ({size}); no firmware marker in its first {first}."),
                  {{"size", size}, {"first", ByteCount(FirmwareImageSize)}});
  const std::string blocks =
      // TRANSLATORS: how many blocks are offered, after "A multi-firmware file (3,000 bytes): 2 firmware markers, ".
      Format(TrPlural(report.offered, "{count} block offered for extraction", "{count} blocks offered for extraction"),
             {{"count", Thousands(report.offered)}});
  // TRANSLATORS: {size} is the file's size, "3,000 bytes"; {blocks} "2 blocks offered for extraction".
  return Format(TrPlural(report.markers, "A multi-firmware file ({size}): {count} firmware marker, {blocks}.",
                         "A multi-firmware file ({size}): {count} firmware markers, {blocks}."),
                {{"size", size}, {"count", Thousands(report.markers)}, {"blocks", blocks}});
}

std::string BlockQuestion(const FirmwareBlock& block, std::size_t number, std::size_t offered) {
  // TRANSLATORS: firmware {number} of the {offered} offered; {size} its size, "40,960 bytes";
  // {offset} where it starts in the file, "0x0001F000".
  return Format(Tr("Save firmware {number} of {offered} ({size} at {offset})"),
                {{"number", Thousands(number)},
                 {"offered", Thousands(offered)},
                 {"size", ByteCount(block.length)},
                 {"offset", Hex32(static_cast<std::uint64_t>(std::max<std::int64_t>(block.start, 0)))}});
}

namespace {

// An empty list gives false, so a file without markers gets an explanation too.
bool AnyOffered(const std::vector<FirmwareBlock>& blocks) {
  return std::any_of(blocks.begin(), blocks.end(), [](const FirmwareBlock& block) { return block.offered; });
}

// How a sentence on a file that offers no block names the file.
enum class Subject { TheFile, Path, PathAndSize, PathThenTheFile };

// Why no block is offered, as one whole sentence for each way of naming the file: it holds no
// marker, or none of its markers heads a block inside the first 524,288 bytes. `file` is the
// path as shown and `length` the file's size, where the sentence names them.
std::string WhyNoneIsOffered(Subject subject, const std::vector<FirmwareBlock>& blocks, const std::string& file = {},
                             const std::string& length = {}) {
  static constexpr const char* kNone[] = {
      // TRANSLATORS: "ED??ED" is the marker's pattern, as the file holds it; {size} is "524,288 bytes".
      N_("The file holds no firmware marker (\"ED??ED\") in its first {size}."),
      // TRANSLATORS: {file} is a path; "ED??ED" is the marker's pattern; {size} is "524,288 bytes".
      N_("{file} holds no firmware marker (\"ED??ED\") in its first {size}."),
      // TRANSLATORS: {file} is a path and {length} its size, "1,000 bytes"; {size} is "524,288 bytes".
      N_("{file} ({length}) holds no firmware marker (\"ED??ED\") in its first {size}."),
      // TRANSLATORS: {file} is a path; "ED??ED" is the marker's pattern; {size} is "524,288 bytes".
      N_("{file}: the file holds no firmware marker (\"ED??ED\") in its first {size}."),
  };
  const std::size_t count = blocks.size();
  const auto said = [&](const char* text) {
    return Format(
        text,
        {{"file", file}, {"length", length}, {"count", Thousands(count)}, {"size", ByteCount(FirmwareImageSize)}});
  };
  if (blocks.empty()) return said(Tr(kNone[static_cast<int>(subject)]));
  const char* text = nullptr;
  switch (subject) {
    case Subject::TheFile:
      text =
          TrPlural(count,
                   // TRANSLATORS: {count} markers, none of whose blocks lies inside the first {size}, "524,288 bytes".
                   "The file holds {count} firmware marker, but no block lies wholly inside its first {size}: a "
                   "block starts 30 bytes before its marker, and its length, at block offset 20, must end it by then.",
                   "The file holds {count} firmware markers, but no block lies wholly inside its first {size}: a "
                   "block starts 30 bytes before its marker, and its length, at block offset 20, must end it by then.");
      break;
    case Subject::Path:
      text =
          TrPlural(count,
                   // TRANSLATORS: {file} is a path; {count} markers, none of whose blocks lies inside the first {size},
                   // "524,288 bytes".
                   "{file} holds {count} firmware marker, but no block lies wholly inside its first {size}: a "
                   "block starts 30 bytes before its marker, and its length, at block offset 20, must end it by then.",
                   "{file} holds {count} firmware markers, but no block lies wholly inside its first {size}: a "
                   "block starts 30 bytes before its marker, and its length, at block offset 20, must end it by then.");
      break;
    case Subject::PathAndSize:
      text = TrPlural(count,
                      // TRANSLATORS: {file} is a path and {length} its size; {count} markers, none of whose blocks lies
                      // inside the first {size}, "524,288 bytes".
                      "{file} ({length}) holds {count} firmware marker, but no block lies wholly inside its first "
                      "{size}: a block starts 30 bytes before its marker, and its length, at block offset 20, must "
                      "end it by then.",
                      "{file} ({length}) holds {count} firmware markers, but no block lies wholly inside its first "
                      "{size}: a block starts 30 bytes before its marker, and its length, at block offset 20, must "
                      "end it by then.");
      break;
    case Subject::PathThenTheFile:
      text = TrPlural(count,
                      // TRANSLATORS: {file} is a path; {count} markers, none of whose blocks lies inside the first
                      // {size}, "524,288 bytes".
                      "{file}: the file holds {count} firmware marker, but no block lies wholly inside its first "
                      "{size}: a block starts 30 bytes before its marker, and its length, at block offset 20, must "
                      "end it by then.",
                      "{file}: the file holds {count} firmware markers, but no block lies wholly inside its first "
                      "{size}: a block starts 30 bytes before its marker, and its length, at block offset 20, must "
                      "end it by then.");
      break;
  }
  return said(text);
}

}  // namespace

std::string WhyNothingIsOffered(const std::vector<FirmwareBlock>& blocks) {
  return AnyOffered(blocks) ? std::string() : WhyNoneIsOffered(Subject::TheFile, blocks);
}

std::string WhyNothingIsOfferedIn(const std::string& file, const std::vector<FirmwareBlock>& blocks) {
  return AnyOffered(blocks) ? std::string() : WhyNoneIsOffered(Subject::PathThenTheFile, blocks, file);
}

std::string WhyNothingIsOffered(const ExtractReport& report, const std::string& source, const NameOf& name) {
  if (AnyOffered(report.blocks)) return {};
  if (report.sourceSize < 0) return WhyNoneIsOffered(Subject::Path, report.blocks, name(source));
  return WhyNoneIsOffered(Subject::PathAndSize, report.blocks, name(source), ByteCount(report.sourceSize));
}

}  // namespace flashwright
