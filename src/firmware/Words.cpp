#include "firmware/Words.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "unitbios/Layout.h"

namespace flashwright {

std::string Thousands(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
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
  std::string text(count < 0 ? 1 : 0, '-');
  text.append(Thousands(count < 0 ? static_cast<std::uint64_t>(-count) : static_cast<std::uint64_t>(count)));
  return text.append(count == 1 ? " byte" : " bytes");
}

std::string PathAsGiven(const std::string& path) { return path; }

std::string RoleName(FileRole role) {
  switch (role) {
    case FileRole::Image:
      return "firmware image";
    case FileRole::Bios:
      return "bios file";
    case FileRole::Gxb:
      return "gxb file";
    case FileRole::CustomBios:
      return "custom bios file";
    case FileRole::Block:
      return "block file";
    case FileRole::Source:
      return "multi-firmware file";
    case FileRole::Dump:
      return "bios to import";
    case FileRole::Snapshot:
      return "snapshot";
  }
  return "file";
}

std::string TrailingZerosLeftOut(std::int64_t count) {
  return Thousands(static_cast<std::uint64_t>(count)) + " trailing zero " + (count == 1 ? "byte" : "bytes") +
         " left out";
}

std::string SizeRule(FileRole role) {
  switch (role) {
    case FileRole::Image:
      return "a firmware image holds exactly " + ByteCount(FirmwareImageSize);
    case FileRole::Gxb:
      return "a gxb holds at most " + ByteCount(MaxPayloadSize);
    case FileRole::Dump:
      return SizeRule(FileRole::Bios) + " and a firmware image " + ByteCount(FirmwareImageSize);
    default:
      return "a bios file holds exactly " + ByteCount(BiosAreaSize);
  }
}

std::string ExplainFailure(const IoFailure& failure) {
  switch (failure.cause()) {
    case Cause::Folder:
      return "it is a folder";
    case Cause::ReadOnlyFile:
      return "the file is read-only";
    case Cause::Unreadable:
      return "you may not read it";
    case Cause::FolderTakesNoNewFiles:
      return "the folder " + FolderOf(failure.path()) + " does not let new files be made in it";
    case Cause::Device:
      return "it is a device, not a file";
    case Cause::Pipe:
      return "it is a pipe, not a file";
    case Cause::FileOnPath:
      return failure.causePath() + " is a file, not a folder";
    case Cause::Unseen:
      break;
  }
  return IoFailureExplanation(failure.code());
}

std::string SummarizeFailure(const IoFailure& failure) {
  static constexpr std::pair<IoStep, const char*> kVerbs[] = {
      {IoStep::Unknown, "use"},  {IoStep::Open, "open"},         {IoStep::Create, "create"}, {IoStep::Read, "read"},
      {IoStep::Write, "write"}, {IoStep::Measure, "measure"}, {IoStep::Close, "close"},  {IoStep::Replace, "replace"},
  };
  const char* verb = "use";
  for (const auto& [step, text] : kVerbs)
    if (step == failure.step()) verb = text;
  const std::string what = failure.path().empty() ? std::string("a file") : failure.path();
  return std::string("Could not ") + verb + " " + what + ": " + ExplainFailure(failure) + " (code " +
         std::to_string(failure.code()) + ").";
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

std::string StandInEffect() { return "boots no device and runs only in an emulator"; }

std::string BlankWords(BlankFill fill) {
  switch (fill) {
    case BlankFill::Zeros:
      return "all zero bytes";
    case BlankFill::Erased:
      return "all 0xFF bytes, as an erased chip reads";
    case BlankFill::None:
      break;
  }
  return {};
}

std::vector<std::string> BlankInputs(const OutcomeBox& box) {
  std::vector<std::string> lines;
  if (box.kind != OutcomeKind::Done || !box.bios) return lines;
  for (const FileFact& file : box.files)
    if (file.role == FileRole::Gxb && file.size == 0) lines.emplace_back("the gxb is empty: the image will not start a device");
  if (box.biosFill != BlankFill::None)
    lines.push_back("the bios is " + BlankWords(box.biosFill) + ": the image will not start a device");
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
  std::string line = name(file.path) + ": " + ByteCount(file.size);
  if (file.replaced >= 0) line += ", replacing a file of " + ByteCount(file.replaced);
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
    lines.push_back("bios: " + name(custom->path));
  } else {
    lines.push_back("bios: " + std::string(BiosCaption(*box.bios)) + " (" + std::string(BiosKey(*box.bios)) + ", " +
                    BiosSourceText(*box.bios) + ")");
  }
  if (const FileFact* gxb = Find(box, FileRole::Gxb)) {
    std::string line = "gxb: " + name(gxb->path) + ", " + ByteCount(gxb->size);
    if (gxb->trailingZeros > 0)
      line += ", ending in " + Thousands(static_cast<std::uint64_t>(gxb->trailingZeros)) + " zero " +
              (gxb->trailingZeros == 1 ? "byte" : "bytes") + " that a split will leave out";
    lines.push_back(line);
  }
  for (const std::string& blank : BlankInputs(box)) lines.push_back(AsSentence(blank));
  return Joined(lines);
}

}  // namespace

std::string WrongSize(const FileFact& file, const NameOf& name) {
  return name(file.path) + " holds " + (file.size < 0 ? "an unknown number of bytes" : ByteCount(file.size)) + "; " +
         SizeRule(file.role) + ".";
}

std::string ExplainOutcome(const OutcomeBox& box, const NameOf& name) {
  std::vector<std::string> lines;
  switch (box.kind) {
    case OutcomeKind::Done:
      return ExplainDone(box, name);
    case OutcomeKind::EmptyPath:
      for (const FileFact& file : box.files) lines.push_back("The path of the " + RoleName(file.role) + " is empty.");
      break;
    case OutcomeKind::BadSize:
    case OutcomeKind::BadGxbOrBios:
      for (const FileFact& file : box.files) lines.push_back(WrongSize(file, name));
      break;
    case OutcomeKind::DestinationIsInput:
      for (const FileFact& file : box.files)
        lines.push_back(name(file.path) + " is a file this job reads; choose another " + RoleName(file.role) + ".");
      break;
    case OutcomeKind::DestinationExists:
      for (const FileFact& file : box.files) lines.push_back(name(file.path) + ": the file exists.");
      break;
    case OutcomeKind::SameDestinations:
      for (const FileFact& file : box.files)
        lines.push_back(name(file.path) + " is named for both the bios file and the gxb file.");
      break;
    case OutcomeKind::SameBlockFile:
      for (const FileFact& file : box.files)
        lines.push_back(name(file.path) + " is the file of another firmware of this extraction; choose another " +
                        RoleName(file.role) + ".");
      break;
    case OutcomeKind::NoGxb:
      lines.emplace_back("Name the gxb file to put in the image.");
      break;
    case OutcomeKind::BiosChoiceMismatch:
      for (const FileFact& file : box.files)
        lines.push_back(file.path.empty() ? "A custom bios is chosen, but no bios file is named."
                                          : "A bios file is named (" + name(file.path) +
                                                "), but a built-in bios is chosen.");
      break;
  }
  return Joined(lines);
}

std::string ExplainExtraction(const ExtractReport& report, const NameOf& name) {
  std::vector<std::string> lines;
  for (const FileFact& file : report.written) lines.push_back(Written(file, name));
  const std::size_t count = report.written.size();
  std::string tally = std::to_string(count) + (count == 1 ? " firmware" : " firmwares") + " written, " +
                      std::to_string(report.skipped) + " skipped";
  if (report.failed)
    tally += "; firmware " + std::to_string(report.failedNumber) + " of " + std::to_string(report.offered) +
             " could not be written, and " + std::to_string(report.notTried) + " after it " +
             (report.notTried == 1 ? "was" : "were") + " not tried";
  lines.push_back(tally + ".");
  // A marker whose block was not offered is said, so that the count and the questions agree.
  const auto passed = static_cast<std::size_t>(
      std::count_if(report.blocks.begin(), report.blocks.end(), [](const FirmwareBlock& block) { return !block.offered; }));
  if (passed > 0)
    lines.push_back(std::to_string(passed) +
                    (passed == 1 ? " firmware marker heads a block that does not" : " firmware markers head blocks that do not") +
                    " lie wholly inside the first " + ByteCount(FirmwareImageSize) + ", so " +
                    (passed == 1 ? "it was" : "they were") + " not offered.");
  return Joined(lines);
}

std::string PassedOver(const IgnoredBiosFile& file) {
  return file.path + " (" +
         (file.size < 0 ? std::string("not a regular file") : ByteCount(file.size) + ", not " + Thousands(BiosAreaSize)) +
         ")";
}

std::string WhyItDoesNotRelink(const FileReport& report) {
  if (report.kind != FileKind::Image || report.relinksIdentically) return {};
  if (report.headerLength > report.payloadLength && report.headerLength <= MaxPayloadSize && report.fillIsZero) {
    const std::uint32_t zeros = report.headerLength - report.payloadLength;
    return "the gxb it holds ends in " + Thousands(zeros) + (zeros == 1 ? " zero byte" : " zero bytes") +
           ", which a split leaves out, so a link of the split gives a header of " + Thousands(report.payloadLength) +
           " instead of " + Thousands(report.headerLength);
  }
  if (report.headerLength > MaxPayloadSize)
    return "its header gives a length of " + Thousands(report.headerLength) + ", more than an image can hold";
  return "bytes lie after the " + ByteCount(report.headerLength) +
         " its header gives, and a split takes the payload up to its last non-zero byte (" +
         ByteCount(report.payloadLength) + ")";
}

std::string BiosWords(const FileReport& report) {
  if (!report.builtinBios) {
    if (report.standInBios) return "a stand-in of an earlier Flashwright";
    if (report.biosFill != BlankFill::None) return "none of the built-in slots, " + BlankWords(report.biosFill);
    return "none of the built-in slots";
  }
  std::string words = std::string(BiosKey(*report.builtinBios)) + " (" + std::string(BiosCaption(*report.builtinBios)) + ")";
  switch (report.builtinSource) {
    case BiosSource::StandIn:
      return words + ", a stand-in that " + StandInEffect();
    case BiosSource::BuiltIn:
      return words + ", built into the program";
    case BiosSource::File:
      break;
  }
  return words + ", the file " + BiosSlotOf(*report.builtinBios).path;
}

std::string FitnessReason(const FileReport& report) {
  if (report.kind != FileKind::Image) return {};
  if (report.standInBios)
    return "not fit for a device: its bios is a stand-in of Flashwright's, which " + StandInEffect();
  if (report.biosFill != BlankFill::None)
    return "not fit for a device: its bios is " + BlankWords(report.biosFill) + ", which start nothing";
  if (report.known && report.known->official) return "fit for a device: it is the " + std::string(report.known->name);
  if (report.fitForDevice == true) return "fit for a device: its bios is a real image built into the program";
  return "cannot tell whether it suits a device: its bios is not one the program knows to be real";
}

std::string SummarizeFile(const FileReport& report) {
  switch (report.kind) {
    case FileKind::Image: {
      std::string first = "A firmware image: bios " + BiosWords(report) + "; a payload of " +
                          ByteCount(report.payloadLength) + ".";
      if (report.known) first = "The " + std::string(report.known->name) + ": bios " + BiosWords(report) + ".";
      std::string second = AsSentence(FitnessReason(report));
      if (!report.relinksIdentically) second += " A split and a link give back other bytes: " + WhyItDoesNotRelink(report) + ".";
      return first + "\n" + second;
    }
    case FileKind::Bios:
      return "A bios file: " + BiosWords(report) + "." +
             (report.biosFill != BlankFill::None ? " An image made with it will not start a device." : "");
    case FileKind::Gxb:
      if (report.size == 0) return "A gxb of 0 bytes: it is empty, and an image made with it will not start a device.";
      return "A gxb of " + ByteCount(report.size) + (report.gxbFits ? ": it fits" : ": it does not fit") +
             " an image, which takes at most " + ByteCount(MaxPayloadSize) + ".";
    case FileKind::Other:
      break;
  }
  const std::string size = report.size < 0 ? "more than " + ByteCount(FirmwareImageSize) : ByteCount(report.size);
  if (report.markers == 0)
    return "Not a firmware image, a bios file or a gxb (" + size + "); no firmware marker in its first " +
           ByteCount(FirmwareImageSize) + ".";
  return "A multi-firmware file (" + size + "): " + Thousands(report.markers) +
         (report.markers == 1 ? " firmware marker, " : " firmware markers, ") + Thousands(report.offered) +
         (report.offered == 1 ? " block" : " blocks") + " offered for extraction.";
}

std::string BlockQuestion(const FirmwareBlock& block, std::size_t number, std::size_t offered) {
  return "Save firmware " + std::to_string(number) + " of " + std::to_string(offered) + " (" +
         ByteCount(block.length) + " at " + Hex32(static_cast<std::uint64_t>(std::max<std::int64_t>(block.start, 0))) +
         ")";
}

namespace {

// "holds no firmware marker ...", or why none of its markers heads a block that is offered.
std::string WhyNoneIsOffered(const std::vector<FirmwareBlock>& blocks) {
  if (blocks.empty()) return "holds no firmware marker (\"ED??ED\") in its first " + ByteCount(FirmwareImageSize) + ".";
  const std::size_t count = blocks.size();
  return "holds " + std::to_string(count) + (count == 1 ? " firmware marker" : " firmware markers") +
         ", but no block lies wholly inside its first " + ByteCount(FirmwareImageSize) +
         ": a block starts 30 bytes before its marker, and its length, at block offset 20, must end it by then.";
}

bool AnyOffered(const std::vector<FirmwareBlock>& blocks) {
  return std::any_of(blocks.begin(), blocks.end(), [](const FirmwareBlock& block) { return block.offered; });
}

}  // namespace

std::string WhyNothingIsOffered(const std::vector<FirmwareBlock>& blocks) {
  return AnyOffered(blocks) ? std::string() : "The file " + WhyNoneIsOffered(blocks);
}

std::string WhyNothingIsOffered(const ExtractReport& report, const std::string& source, const NameOf& name) {
  if (AnyOffered(report.blocks)) return {};
  const std::string size = report.sourceSize < 0 ? std::string() : " (" + ByteCount(report.sourceSize) + ")";
  return name(source) + size + " " + WhyNoneIsOffered(report.blocks);
}

}  // namespace flashwright
