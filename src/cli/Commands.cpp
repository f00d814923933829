#include <sys/stat.h>

#include <string>

#include "cli/Command.h"
#include "firmware/ByteFile.h"

namespace flashwright::cli {

namespace {

const CommandEntry kCommands[] = {
    {"split", "Split a firmware image into its bios file and its gxb file",
     "Examples:\n  flashwright-cli split fw.bin                 writes fw.bios.bin and fw.gxb beside it\n"
     "  flashwright-cli split fw.bin --bios b.bin --gxb game.gxb --force",
     MakeSplit},
    {"link", "Link a gxb and a bios into a firmware image",
     "Examples:\n  flashwright-cli link game.gxb --allow-stand-in   writes game.bin with the built-in stock157 bios\n"
     "  flashwright-cli link game.gxb --bios my-bios.bin -o fw.bin",
     MakeLink},
    {"scan", "List the firmware markers of a multi-firmware file and the blocks they head",
     "Example:\n  flashwright-cli scan multi.bin", MakeScan},
    {"extract", "Write the blocks of a multi-firmware file to files of their own",
     "Examples:\n  flashwright-cli extract multi.bin                writes multi-1.gxb, multi-2.gxb, ...\n"
     "  flashwright-cli extract multi.bin -d out --only 1,3 --name 'game-{n}.gxb'",
     MakeExtract},
    {"info", "Tell what a file is and whether it is sound",
     "Examples:\n  flashwright-cli info fw.bin\n  flashwright-cli info fw.bin --json", MakeInfo},
};

}  // namespace

std::span<const CommandEntry> Commands() { return kCommands; }

std::string WithoutExtension(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) return path;
  return path.substr(0, dot);
}

void RequireReadable(const std::string& path) { ByteFile::OpenForReading(path).Close(); }

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string SizeText(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "an unknown number of bytes";
  return Thousands(static_cast<std::uint64_t>(info.st_size)) + (info.st_size == 1 ? " byte" : " bytes");
}

std::string ExistsText(const std::string& path) {
  return path + ": the file exists; give --force to replace it";
}

}  // namespace flashwright::cli
