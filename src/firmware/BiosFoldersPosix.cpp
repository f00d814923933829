// Where the slots' files are looked for on Linux: the XDG base directories.
#include <cstdlib>

#include "firmware/BiosSlots.h"
#include "language/Catalogue.h"

namespace flashwright {
namespace {

// An environment variable's value; empty when it is unset.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::string UserBiosFolder() {
  std::string data = Environment("XDG_DATA_HOME");
  if (data.empty() || data.front() != '/') {
    const std::string home = Environment("HOME");
    if (home.empty()) return {};
    data = home + "/.local/share";
  }
  return data + "/flashwright/bios";
}

std::vector<std::string> BiosSearchFolders() {
  std::vector<std::string> folders;
  if (std::string user = UserBiosFolder(); !user.empty()) folders.push_back(std::move(user));
  std::string dirs = Environment("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Relative entries are not valid there and are ignored.
    if (!dir.empty() && dir.front() == '/') folders.push_back(dir + "/flashwright/bios");
    start = end + 1;
  }
  return folders;
}

std::string BiosFoldersInWords() {
  return Tr(
      "Your own files are looked for first in $XDG_DATA_HOME/flashwright/bios\n"
      "(~/.local/share/flashwright/bios), then in DIR/flashwright/bios for each DIR of\n"
      "$XDG_DATA_DIRS (/usr/local/share:/usr/share), as SLOT.bin of 32,768 bytes.");
}

std::string NoUserBiosFolder() { return Tr("neither XDG_DATA_HOME nor HOME is set: there is no folder of yours"); }

}  // namespace flashwright
