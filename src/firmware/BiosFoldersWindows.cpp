// Where the slots' files are looked for on Windows: the user's roaming application data,
// then a folder "bios" beside the program, where a user of the zip can keep them with it.
#include <windows.h>

#include "firmware/BiosSlots.h"
#include "firmware/Paths.h"
#include "firmware/WindowsText.h"
#include "language/Catalogue.h"

namespace flashwright {

std::string UserBiosFolder() {
  const std::wstring data = EnvironmentVariable(L"APPDATA");
  return data.empty() ? std::string() : JoinPath(JoinPath(Narrow(data), "Flashwright"), "bios");
}

std::vector<std::string> BiosSearchFolders() {
  std::vector<std::string> folders;
  if (std::string user = UserBiosFolder(); !user.empty()) folders.push_back(std::move(user));
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (size < program.size()) {
      program.resize(size);
      break;
    }
    program.resize(program.size() * 2);
  }
  if (!program.empty()) folders.push_back(JoinPath(FolderOf(Narrow(program)), "bios"));
  return folders;
}

std::string BiosFoldersInWords() {
  return Tr(
      "Your own files are looked for first in %APPDATA%\\Flashwright\\bios, then in the\n"
      "folder bios beside flashwright-cli.exe, as SLOT.bin of 32,768 bytes.");
}

std::string NoUserBiosFolder() { return Tr("APPDATA is not set: there is no folder of yours"); }

}  // namespace flashwright
