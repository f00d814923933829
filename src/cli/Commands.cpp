#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/Command.h"
#include "firmware/ByteFile.h"
#include "firmware/Layout.h"

namespace flashwright::cli {

namespace {

const CommandEntry kCommands[] = {
    {"split", "Split a firmware image into its bios and its gxb",
     "Examples:\n"
     "  flashwright-cli split fw.bin        writes fw.bios.bin and fw.gxb beside it\n"
     "  flashwright-cli split fw.bin --bios b.bin --gxb game.gxb --force",
     MakeSplit},
    {"link", "Link a gxb and a bios into a firmware image",
     "Examples:\n"
     "  flashwright-cli link game.gxb --bios my-bios.bin -o fw.bin\n"
     "  flashwright-cli link game.gxb --bios stock157 --allow-stand-in\n"
     "  flashwright-cli link game.gxb --bios my-bios.bin -o - > fw.bin",
     MakeLink},
    {"scan", "List the firmware markers of a multi-firmware file",
     "A block starts 30 bytes before its marker \"E D ? ? E D\"; its length is the\n"
     "24-bit little-endian number at block offset 20 (offsets 20 to 22), counted from\n"
     "the block's start. A block is offered for extraction only when it lies wholly\n"
     "inside the first 524,288 bytes of the file.\n\n"
     "Examples:\n"
     "  flashwright-cli scan multi.bin\n"
     "  cat multi.bin | flashwright-cli scan -",
     MakeScan},
    {"extract", "Write the blocks of a multi-firmware file to files",
     "Examples:\n"
     "  flashwright-cli extract multi.bin   writes multi-1.gxb, multi-2.gxb, ...\n"
     "  flashwright-cli extract multi.bin -d out --only 1,3 --name 'game-{n}.gxb'",
     MakeExtract},
    {"info", "Tell what a file is, and whether it is sound",
     "Examples:\n"
     "  flashwright-cli info fw.bin\n"
     "  flashwright-cli info fw.bin --json\n"
     "  cat fw.bin | flashwright-cli info -",
     MakeInfo},
    {"bios", "List, import or remove your own bios files",
     "Examples:\n"
     "  flashwright-cli bios list\n"
     "  flashwright-cli bios import stock157 my-fw.bin   takes its first 32,768 bytes\n"
     "  flashwright-cli bios remove stock157",
     MakeBios},
    {"emulate", "Run an image in MAME's GP32 emulator",
     "An image that runs in the emulator is no proof that it suits a device.\n\n"
     "Examples:\n"
     "  flashwright-cli emulate fw.bin                       opens MAME's window\n"
     "  flashwright-cli emulate fw.bin --snapshot screen.png --seconds 3",
     MakeEmulate},
};

}  // namespace

std::span<const CommandEntry> Commands() { return kCommands; }

std::string CommandNames() {
  std::string names;
  for (const CommandEntry& entry : kCommands) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  return names;
}

std::string WithoutExtension(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) return path;
  return path.substr(0, dot);
}

void RequireReadable(const std::string& path) {
  if (std::optional<IoFailure> failure = ReadFailure(path)) throw *failure;
}

bool WouldReplace(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  if (!S_ISLNK(info.st_mode)) return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
  // A link is written through: what counts is what it leads to, or that it leads nowhere.
  if (::stat(path.c_str(), &info) != 0) return true;
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

std::string ExistsText(const std::string& path) { return path + ": the file exists; give --force to replace it"; }

std::string SlotLine(BiosChoice choice) {
  const BiosSlot& slot = BiosSlotOf(choice);
  std::string line = std::string(BiosKey(choice)) + ": " + BiosSourceText(choice);
  for (const IgnoredBiosFile& ignored : slot.ignored) line += "; passed over " + PassedOver(ignored);
  return line;
}

PrivateFolder::PrivateFolder(const std::string& purpose) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  pattern.append("/flashwright-").append(purpose).append("-XXXXXX");
  if (::mkdtemp(pattern.data()) == nullptr) throw IoFailure(SystemErrorCode(errno, pattern), pattern, IoStep::Create);
  path_ = std::move(pattern);
}

PrivateFolder::~PrivateFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

StandardInput::StandardInput() : path_(folder_.path() + "/stdin") {
  // One byte more than the window tells a stream that goes on from one that ends there.
  const std::size_t limit = FirmwareImageSize + 1;
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(limit);
  std::size_t count = 0;
  while (count < limit) {
    const auto n = ::read(0, buffer.get() + count, limit - count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw IoFailure(SystemErrorCode(errno, "-"), "-", IoStep::Read);
    if (n == 0) break;
    count += static_cast<std::size_t>(n);
  }
  longer_ = count > static_cast<std::size_t>(FirmwareImageSize);
  if (longer_) count = FirmwareImageSize;
  ByteFile copy = ByteFile::CreateForWriting(path_);
  copy.WriteAll({buffer.get(), count});
  copy.Close();
}

}  // namespace flashwright::cli
