#include "firmware/Words.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "language/Catalogue.h"
#include "unitbios/Layout.h"

namespace flashwright {

std::string Thousands(std::uint64_t value) {
  const std::string digits = std::to_string(value);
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
  char text[24];
  std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
  return text;
}

std::string ByteCount(std::int64_t count) {
  std::string number(count < 0 ? 1 : 0, '-');
  number.append(Thousands(count < 0 ? static_cast<std::uint64_t>(-count) : static_cast<std::uint64_t>(count)));
  const std::uint64_t many = count < 0 ? 2 : static_cast<std::uint64_t>(count);
  return Format(TrPlural(many, "{count} byte", "{count} bytes"), {{"count", number}});
}

std::string PathAsGiven(const std::string& path) { return path; }

std::string RoleName(FileRole role) {
  switch (role) {
    case FileRole::Image:
      return Tr("firmware image");
    case FileRole::Bios:
      return Tr("bios file");
    case FileRole::Gxb:
      return Tr("gxb file");
    case FileRole::CustomBios:
      return Tr("custom bios file");
    case FileRole::Block:
      return Tr("block file");
    case FileRole::Source:
      return Tr("multi-firmware file");
    case FileRole::Dump:
      return Tr("bios to import");
    case FileRole::Snapshot:
      return Tr("snapshot");
  }
  return Tr("file");
}

std::string TrailingZerosLeftOut(std::int64_t count) {
  return Format(TrPlural(static_cast<std::uint64_t>(count), "{count} trailing zero byte left out",
                         "{count} trailing zero bytes left out"),
                {{"count", Thousands(static_cast<std::uint64_t>(count))}});
}

std::string SizeRule(FileRole role) {
  switch (role) {
    case FileRole::Image:
      return Format(Tr("a firmware image holds exactly {size}"), {{"size", ByteCount(FirmwareImageSize)}});
    case FileRole::Gxb:
      return Format(Tr("a gxb holds at most {size}"), {{"size", ByteCount(MaxPayloadSize)}});
    case FileRole::Dump:
      return Format(Tr("a bios file holds exactly {bios} and a firmware image {image}"),
                    {{"bios", ByteCount(BiosAreaSize)}, {"image", ByteCount(FirmwareImageSize)}});
    default:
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
      return Format(Tr("the folder {folder} does not let new files be made in it"),
                    {{"folder", FolderOf(failure.path())}});
    case Cause::Device:
      return Tr("it is a device, not a file");
    case Cause::Pipe:
      return Tr("it is a pipe, not a file");
    case Cause::FileOnPath:
      return Format(Tr("{path} is a file, not a folder"), {{"path", failure.causePath()}});
    case Cause::Unseen:
      break;
  }
  return IoFailureExplanation(failure.code());
}

std::string SummarizeFailure(const IoFailure& failure) {
  // One whole sentence for each step, so that a language may say each its own way.
  static constexpr std::pair<IoStep, const char*> kSentences[] = {
      {IoStep::Unknown, N_("Could not use {file}: {why} (code {code}).")},
      {IoStep::Open, N_("Could not open {file}: {why} (code {code}).")},
      {IoStep::Create, N_("Could not create {file}: {why} (code {code}).")},
      {IoStep::Read, N_("Could not read {file}: {why} (code {code}).")},
      {IoStep::Write, N_("Could not write {file}: {why} (code {code}).")},
      {IoStep::Measure, N_("Could not measure {file}: {why} (code {code}).")},
      {IoStep::Close, N_("Could not close {file}: {why} (code {code}).")},
      {IoStep::Replace, N_("Could not replace {file}: {why} (code {code}).")},
  };
  const char* sentence = kSentences[0].second;
  for (const auto& [step, text] : kSentences)
    if (step == failure.step()) sentence = text;
  const std::string what = failure.path().empty() ? std::string(Tr("a file")) : failure.path();
  return Format(Tr(sentence),
                {{"file", what}, {"why", ExplainFailure(failure)}, {"code", std::to_string(failure.code())}});
}

std::string AsFragment(std::string text) {
  const auto upper = [&text](std::size_t at) { return std::isupper(static_cast<unsigned char>(text[at])) != 0; };
  if (!text.empty() && upper(0) && (text.size() < 2 || !upper(1)))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string AsSentence(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (!text.empty() && text.back() != '.') text += '.';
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

std::vector<std::string> BlankInputs(const OutcomeBox& box) {
  std::vector<std::string> lines;
  if (box.kind != OutcomeKind::Done || !box.bios) return lines;
  for (const FileFact& file : box.files)
    if (file.role == FileRole::Gxb && file.size == 0)
      lines.emplace_back(Tr("the gxb is empty: the image will not start a device"));
  if (box.biosFill != BlankFill::None)
    lines.push_back(
        Format(Tr("the bios is {fill}: the image will not start a device"), {{"fill", BlankWords(box.biosFill)}}));
  return lines;
}

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// "name: 99 bytes", and what became of an older file of that name and of trailing zeros.
std::string Written(const FileFact& file, const NameOf& name) {
  std::string line = Format(Tr("{file}: {size}"), {{"file", name(file.path)}, {"size", ByteCount(file.size)}});
  if (file.replaced >= 0) line += Format(Tr(", replacing a file of {size}"), {{"size", ByteCount(file.replaced)}});
  if (file.trailingZeros > 0) line += ", " + TrailingZerosLeftOut(file.trailingZeros);
  return line;
}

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
    lines.push_back(Format(Tr("bios: {file}"), {{"file", name(custom->path)}}));
  } else {
    lines.push_back(Format(Tr("bios: {caption} ({key}, {source})"), {{"caption", std::string(BiosCaption(*box.bios))},
                                                                     {"key", std::string(BiosKey(*box.bios))},
                                                                     {"source", BiosSourceText(*box.bios)}}));
  }
  if (const FileFact* gxb = Find(box, FileRole::Gxb)) {
    std::string line = Format(Tr("gxb: {file}, {size}"), {{"file", name(gxb->path)}, {"size", ByteCount(gxb->size)}});
    if (gxb->trailingZeros > 0)
      line += Format(TrPlural(static_cast<std::uint64_t>(gxb->trailingZeros),
                              ", ending in {count} zero byte that a split will leave out",
                              ", ending in {count} zero bytes that a split will leave out"),
                     {{"count", Thousands(static_cast<std::uint64_t>(gxb->trailingZeros))}});
    lines.push_back(line);
  }
  for (const std::string& blank : BlankInputs(box)) lines.push_back(AsSentence(blank));
  return Joined(lines);
}

}  // namespace

std::string WrongSize(const FileFact& file, const NameOf& name) {
  if (file.size < 0)
    return Format(Tr("{file} holds an unknown number of bytes; {rule}."),
                  {{"file", name(file.path)}, {"rule", SizeRule(file.role)}});
  return Format(Tr("{file} holds {size}; {rule}."),
                {{"file", name(file.path)}, {"size", ByteCount(file.size)}, {"rule", SizeRule(file.role)}});
}

std::string ExplainOutcome(const OutcomeBox& box, const NameOf& name) {
  std::vector<std::string> lines;
  switch (box.kind) {
    case OutcomeKind::Done:
      return ExplainDone(box, name);
    case OutcomeKind::EmptyPath:
      for (const FileFact& file : box.files)
        lines.push_back(Format(Tr("The path of the {role} is empty."), {{"role", RoleName(file.role)}}));
      break;
    case OutcomeKind::BadSize:
    case OutcomeKind::BadGxbOrBios:
      for (const FileFact& file : box.files) lines.push_back(WrongSize(file, name));
      break;
    case OutcomeKind::DestinationIsInput:
      for (const FileFact& file : box.files)
        lines.push_back(Format(Tr("{file} is a file this job reads; choose another {role}."),
                               {{"file", name(file.path)}, {"role", RoleName(file.role)}}));
      break;
    case OutcomeKind::DestinationExists:
      for (const FileFact& file : box.files)
        lines.push_back(Format(Tr("{file}: the file exists."), {{"file", name(file.path)}}));
      break;
    case OutcomeKind::SameDestinations:
      for (const FileFact& file : box.files)
        lines.push_back(
            Format(Tr("{file} is named for both the bios file and the gxb file."), {{"file", name(file.path)}}));
      break;
    case OutcomeKind::SameBlockFile:
      for (const FileFact& file : box.files)
        lines.push_back(Format(Tr("{file} is the file of another firmware of this extraction; choose another {role}."),
                               {{"file", name(file.path)}, {"role", RoleName(file.role)}}));
      break;
    case OutcomeKind::NoGxb:
      lines.emplace_back(Tr("Name the gxb file to put in the image."));
      break;
    case OutcomeKind::BiosChoiceMismatch:
      for (const FileFact& file : box.files)
        lines.push_back(file.path.empty() ? std::string(Tr("A custom bios is chosen, but no bios file is named."))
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
  const std::string written = Format(TrPlural(count, "{count} firmware written", "{count} firmwares written"),
                                     {{"count", std::to_string(count)}});
  const std::string skipped = Format(TrPlural(report.skipped, "{count} skipped", "{count} skipped"),
                                     {{"count", std::to_string(report.skipped)}});
  std::string tally = Format(Tr("{written}, {skipped}"), {{"written", written}, {"skipped", skipped}});
  if (report.failed)
    tally +=
        Format(TrPlural(report.notTried,
                        "; firmware {number} of {offered} could not be written, and {left} after it was not tried",
                        "; firmware {number} of {offered} could not be written, and {left} after it were not tried"),
               {{"number", std::to_string(report.failedNumber)},
                {"offered", std::to_string(report.offered)},
                {"left", std::to_string(report.notTried)}});
  lines.push_back(tally + ".");
  // A marker whose block was not offered is said, so that the count and the questions agree.
  const auto passed = static_cast<std::size_t>(std::count_if(
      report.blocks.begin(), report.blocks.end(), [](const FirmwareBlock& block) { return !block.offered; }));
  if (passed > 0)
    lines.push_back(Format(TrPlural(passed,
                                    "{count} firmware marker heads a block that does not lie wholly inside the first "
                                    "{size}, so it was not offered.",
                                    "{count} firmware markers head blocks that do not lie wholly inside the first "
                                    "{size}, so they were not offered."),
                           {{"count", std::to_string(passed)}, {"size", ByteCount(FirmwareImageSize)}}));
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
  return Format(Tr("from {file}"), {{"file", slot.path}});
}

std::string PassedOver(const IgnoredBiosFile& file) {
  if (file.size < 0) return Format(Tr("{file} (not a regular file)"), {{"file", file.path}});
  return Format(Tr("{file} ({size}, not {wanted})"),
                {{"file", file.path}, {"size", ByteCount(file.size)}, {"wanted", Thousands(BiosAreaSize)}});
}

std::string WhyItDoesNotRelink(const FileReport& report) {
  if (report.kind != FileKind::Image || report.relinksIdentically) return {};
  if (report.headerLength > report.payloadLength && report.headerLength <= MaxPayloadSize && report.fillIsZero) {
    const std::uint32_t zeros = report.headerLength - report.payloadLength;
    return Format(TrPlural(zeros,
                           "the gxb it holds ends in {count} zero byte, which a split leaves out, so a link of the "
                           "split gives a header of {split} instead of {header}",
                           "the gxb it holds ends in {count} zero bytes, which a split leaves out, so a link of the "
                           "split gives a header of {split} instead of {header}"),
                  {{"count", Thousands(zeros)},
                   {"split", Thousands(report.payloadLength)},
                   {"header", Thousands(report.headerLength)}});
  }
  if (report.headerLength > MaxPayloadSize)
    return Format(Tr("its header gives a length of {length}, more than an image can hold"),
                  {{"length", Thousands(report.headerLength)}});
  return Format(Tr("bytes lie after the {header} its header gives, and a split takes the payload up to its last "
                   "non-zero byte ({payload})"),
                {{"header", ByteCount(report.headerLength)}, {"payload", ByteCount(report.payloadLength)}});
}

std::string BiosWords(const FileReport& report) {
  if (!report.builtinBios) {
    if (report.standInBios) return Tr("a stand-in of an earlier Flashwright");
    if (report.biosFill != BlankFill::None)
      return Format(Tr("none of the built-in slots, {fill}"), {{"fill", BlankWords(report.biosFill)}});
    return Tr("none of the built-in slots");
  }
  const std::initializer_list<Place> slot = {{"key", std::string(BiosKey(*report.builtinBios))},
                                             {"caption", std::string(BiosCaption(*report.builtinBios))},
                                             {"file", BiosSlotOf(*report.builtinBios).path}};
  switch (report.builtinSource) {
    case BiosSource::StandIn:
      return Format(Tr("{key} ({caption}), a stand-in that boots no device and runs only in an emulator"), slot);
    case BiosSource::BuiltIn:
      return Format(Tr("{key} ({caption}), built into the program"), slot);
    case BiosSource::File:
      break;
  }
  return Format(Tr("{key} ({caption}), the file {file}"), slot);
}

std::string FitnessReason(const FileReport& report) {
  if (report.kind != FileKind::Image) return {};
  if (report.standInBios)
    return Tr(
        "not fit for a device: its bios is a stand-in of Flashwright's, which boots no device and runs only in an "
        "emulator");
  if (report.biosFill != BlankFill::None)
    return Format(Tr("not fit for a device: its bios is {fill}, which start nothing"),
                  {{"fill", BlankWords(report.biosFill)}});
  if (report.known && report.known->official)
    return Format(Tr("fit for a device: it is the {name}"), {{"name", std::string(report.known->name)}});
  if (report.fitForDevice == true) return Tr("fit for a device: its bios is a real image built into the program");
  return Tr("cannot tell whether it suits a device: its bios is not one the program knows to be real");
}

std::string SummarizeFile(const FileReport& report) {
  switch (report.kind) {
    case FileKind::Image: {
      std::string first = Format(Tr("A firmware image: bios {bios}; a payload of {size}."),
                                 {{"bios", BiosWords(report)}, {"size", ByteCount(report.payloadLength)}});
      if (report.known)
        first = Format(Tr("The {name}: bios {bios}."),
                       {{"name", std::string(report.known->name)}, {"bios", BiosWords(report)}});
      std::string second = AsSentence(FitnessReason(report));
      if (!report.relinksIdentically)
        second +=
            Format(Tr(" A split and a link give back other bytes: {why}."), {{"why", WhyItDoesNotRelink(report)}});
      return first + "\n" + second;
    }
    case FileKind::Bios:
      return Format(report.biosFill != BlankFill::None
                        ? Tr("A bios file: {bios}. An image made with it will not start a device.")
                        : Tr("A bios file: {bios}."),
                    {{"bios", BiosWords(report)}});
    case FileKind::Gxb:
      if (report.size == 0)
        return Tr("A gxb of 0 bytes: it is empty, and an image made with it will not start a device.");
      return Format(report.gxbFits ? Tr("A gxb of {size}: it fits an image, which takes at most {most}.")
                                   : Tr("A gxb of {size}: it does not fit an image, which takes at most {most}."),
                    {{"size", ByteCount(report.size)}, {"most", ByteCount(MaxPayloadSize)}});
    case FileKind::Other:
      break;
  }
  const std::string size = report.size < 0 ? Format(Tr("more than {size}"), {{"size", ByteCount(FirmwareImageSize)}})
                                           : ByteCount(report.size);
  if (report.markers == 0)
    return Format(Tr("Not a firmware image, a bios file or a gxb ({size}); no firmware marker in its first {first}."),
                  {{"size", size}, {"first", ByteCount(FirmwareImageSize)}});
  const std::string blocks =
      Format(TrPlural(report.offered, "{count} block offered for extraction", "{count} blocks offered for extraction"),
             {{"count", Thousands(report.offered)}});
  return Format(TrPlural(report.markers, "A multi-firmware file ({size}): {count} firmware marker, {blocks}.",
                         "A multi-firmware file ({size}): {count} firmware markers, {blocks}."),
                {{"size", size}, {"count", Thousands(report.markers)}, {"blocks", blocks}});
}

std::string BlockQuestion(const FirmwareBlock& block, std::size_t number, std::size_t offered) {
  return Format(Tr("Save firmware {number} of {offered} ({size} at {offset})"),
                {{"number", std::to_string(number)},
                 {"offered", std::to_string(offered)},
                 {"size", ByteCount(block.length)},
                 {"offset", Hex32(static_cast<std::uint64_t>(std::max<std::int64_t>(block.start, 0)))}});
}

namespace {

// "holds no firmware marker ...", or why none of its markers heads a block that is offered.
std::string WhyNoneIsOffered(const std::vector<FirmwareBlock>& blocks) {
  if (blocks.empty())
    return Format(Tr("holds no firmware marker (\"ED??ED\") in its first {size}."),
                  {{"size", ByteCount(FirmwareImageSize)}});
  const std::size_t count = blocks.size();
  return Format(TrPlural(count,
                         "holds {count} firmware marker, but no block lies wholly inside its first {size}: a block "
                         "starts 30 bytes before its marker, and its length, at block offset 20, must end it by then.",
                         "holds {count} firmware markers, but no block lies wholly inside its first {size}: a block "
                         "starts 30 bytes before its marker, and its length, at block offset 20, must end it by then."),
                {{"count", std::to_string(count)}, {"size", ByteCount(FirmwareImageSize)}});
}

bool AnyOffered(const std::vector<FirmwareBlock>& blocks) {
  return std::any_of(blocks.begin(), blocks.end(), [](const FirmwareBlock& block) { return block.offered; });
}

}  // namespace

std::string WhyNothingIsOffered(const std::vector<FirmwareBlock>& blocks) {
  return AnyOffered(blocks) ? std::string() : Format(Tr("The file {why}"), {{"why", WhyNoneIsOffered(blocks)}});
}

std::string WhyNothingIsOffered(const ExtractReport& report, const std::string& source, const NameOf& name) {
  if (AnyOffered(report.blocks)) return {};
  if (report.sourceSize < 0)
    return Format(Tr("{file} {why}"), {{"file", name(source)}, {"why", WhyNoneIsOffered(report.blocks)}});
  return Format(
      Tr("{file} ({size}) {why}"),
      {{"file", name(source)}, {"size", ByteCount(report.sourceSize)}, {"why", WhyNoneIsOffered(report.blocks)}});
}

}  // namespace flashwright
