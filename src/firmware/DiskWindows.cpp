// The disk of Windows: CreateFileW and its kin. Paths are UTF-8 in the program and UTF-16
// at the system, and every path goes to the system whole, behind the \\?\ prefix, so a
// path longer than 260 characters works. A failure is GetLastError() itself.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "firmware/WindowsText.h"

namespace flashwright {
namespace {

constexpr wchar_t kLongPrefix[] = L"\\\\?\\";

bool StartsWith(const std::wstring& text, const wchar_t* start) { return text.rfind(start, 0) == 0; }

}  // namespace

std::wstring SystemPath(const std::string& path) {
  std::wstring wide = Wide(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  if (wide.empty() || StartsWith(wide, kLongPrefix) || StartsWith(wide, L"\\\\.\\")) return wide;
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return wide;
  std::wstring full(needed, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr));
  if (StartsWith(full, L"\\\\.\\")) return full;
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return kLongPrefix + full;
}

namespace {

// A path the system gave, as the user reads it: without the prefix.
std::string UserPath(std::wstring path) {
  if (StartsWith(path, L"\\\\?\\UNC\\"))
    path = L"\\\\" + path.substr(8);
  else if (StartsWith(path, kLongPrefix))
    path = path.substr(4);
  return Narrow(path);
}

int Failed() { return -static_cast<int>(GetLastError()); }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle to look at what is at `path`, a folder too, without reading it or keeping
// another program from it.
HANDLE OpenToLookAt(const std::wstring& path, DWORD flags = 0) {
  return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

class WindowsDisk final : public DiskInterface {
 public:
  WindowsDisk() : handles_(3, INVALID_HANDLE_VALUE) {}

  int OpenForReading(const std::string& path) override {
    const int fd = OpenWaiting(path);
    // A device (NUL, CON, COM1) or a pipe does not read as a file does.
    if (fd >= 0 && GetFileType(At(fd)) != FILE_TYPE_DISK) {
      Close(fd);
      return -ERROR_INVALID_FUNCTION;
    }
    return fd;
  }

  int OpenWaiting(const std::string& path) override {
    // A folder cannot be opened this way: the system says access is denied, as it should.
    return Keep(CreateFileW(SystemPath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  int CreateForWriting(const std::string& path) override {
    return Keep(CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override {
    DWORD got = 0;
    const auto asked = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (ReadFile(At(fd), into, asked, &got, nullptr)) return got;
    // A pipe whose writer has gone is at its end.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : Failed();
  }

  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override {
    DWORD put = 0;
    const auto asked = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    return WriteFile(At(fd), from, asked, &put, nullptr) ? static_cast<std::int64_t>(put) : Failed();
  }

  std::int64_t Size(int fd) override {
    const HANDLE handle = At(fd);
    if (GetFileType(handle) != FILE_TYPE_DISK) return 0;  // a device or a pipe has no length
    LARGE_INTEGER size{};
    return GetFileSizeEx(handle, &size) ? size.QuadPart : Failed();
  }

  int Close(int fd) override {
    if (fd < 3) return 0;  // the standard streams stay open
    const HANDLE handle = At(fd);
    if (handle == INVALID_HANDLE_VALUE) return -ERROR_INVALID_HANDLE;
    handles_[static_cast<std::size_t>(fd)] = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) ? 0 : Failed();
  }

  int Stat(const std::string& path, FileStatus& status, bool followLinks) override {
    const HANDLE handle = OpenToLookAt(SystemPath(path), followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) return Failed();
    status = {};
    const DWORD kind = GetFileType(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    if (kind == FILE_TYPE_CHAR) {
      status.type = FileType::Device;
      status.mode = 0666;
    } else if (kind == FILE_TYPE_PIPE) {
      status.type = FileType::Fifo;
      status.mode = 0666;
    } else if (GetFileInformationByHandle(handle, &info)) {
      // The volume and the file's index name a file whatever path leads to it: a junction,
      // a short 8.3 name, another case, the \\?\ prefix.
      status.device = info.dwVolumeSerialNumber;
      status.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
      status.size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
      const DWORD attributes = info.dwFileAttributes;
      status.type = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0                       ? FileType::Folder
                    : !followLinks && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? FileType::Link
                                                                                       : FileType::Regular;
      status.mode = (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    } else {
      const int failed = Failed();
      CloseHandle(handle);
      return failed;
    }
    CloseHandle(handle);
    return 0;
  }

  int ReadLink(const std::string& path, std::string& target) override {
    // Where the link leads in the end, which is all a caller follows it for.
    const HANDLE handle = OpenToLookAt(SystemPath(path));
    if (handle == INVALID_HANDLE_VALUE) return Failed();
    std::wstring final = FinalPath(handle);
    CloseHandle(handle);
    if (final.empty()) return -ERROR_INVALID_PARAMETER;
    target = UserPath(final);
    return 0;
  }

  bool MayWrite(const std::string& path) override {
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || (attributes & FILE_ATTRIBUTE_READONLY) == 0;
  }

  bool MayRead(const std::string& path) override {
    // Who may read a file is in its access list, which opening it for reading consults.
    const HANDLE handle =
        CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_ACCESS_DENIED;
    CloseHandle(handle);
    return true;
  }

  // Windows marks no file as a program: what may be read may be started.
  bool MayRun(const std::string& path) override { return MayRead(path); }

  std::string CodeText(std::int32_t code) override {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                       reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) return {};
    std::string text = Narrow(std::wstring(buffer, length));
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
      text.pop_back();
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
  }

  std::string PathKey(const std::string& path) override {
    // The longest part of the path that exists, as the system names it in full (junctions
    // and short names resolved, in its own case), then the names that do not exist yet;
    // all in one case, since names on Windows ignore it.
    std::wstring full = SystemPath(path);
    std::wstring rest;
    for (;;) {
      const HANDLE handle = OpenToLookAt(full);
      if (handle != INVALID_HANDLE_VALUE) {
        const std::wstring final = FinalPath(handle);
        CloseHandle(handle);
        if (!final.empty()) full = final;
        break;
      }
      const auto slash = full.find_last_of(L'\\');
      if (slash == std::wstring::npos || slash < 7) break;
      rest.insert(0, full.substr(slash));
      full.resize(slash);
    }
    std::wstring key = full + rest;
    CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
    return UserPath(key);
  }

  int CreateUnique(const std::string& pattern, std::string& created) override {
    return MakeUnique(pattern, created, [this](const std::wstring& path) {
      return Keep(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    });
  }

  int OpenInPlace(const std::string& path) override {
    // A read-only file is refused here with 5, so it is never replaced by a rename.
    return Keep(CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  int Sync(int fd) override { return FlushFileBuffers(At(fd)) ? 0 : Failed(); }

  // Windows keeps a file's attributes, not permission bits; a new file gets the folder's.
  int SetMode(int, std::uint32_t) override { return 0; }
  // Who may use a file is in its access list, which a new file takes from its folder.
  int SetOwner(int, std::uint32_t, std::uint32_t) override { return 0; }
  std::uint32_t NewFileMode() override { return 0666; }

  int Rename(const std::string& from, const std::string& to) override {
    return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : Failed();
  }

  int RenameNoReplace(const std::string& from, const std::string& to) override {
    return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : Failed();
  }

  int Remove(const std::string& path) override {
    const std::wstring name = SystemPath(path);
    if (DeleteFileW(name.c_str())) return 0;
    const int failed = Failed();
    // A link to a folder is removed as a folder, though it is not one.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    constexpr DWORD kFolderLink = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kFolderLink) == kFolderLink)
      return RemoveDirectoryW(name.c_str()) ? 0 : Failed();
    return failed;
  }

  int MakeFolder(const std::string& path) override {
    return CreateDirectoryW(SystemPath(path).c_str(), nullptr) ? 0 : Failed();
  }

  int RemoveFolder(const std::string& path) override {
    return RemoveDirectoryW(SystemPath(path).c_str()) ? 0 : Failed();
  }

  int ListFolder(const std::string& path, std::vector<std::string>& names) override {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((SystemPath(path) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return Failed();
    names.clear();
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(Narrow(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return 0;
  }

  std::string TemporaryFolder() override {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD size = GetTempPathW(MAX_PATH + 1, folder);
    std::wstring path(folder, size);
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return Narrow(path);
  }

  int CreateUniqueFolder(const std::string& pattern, std::string& created) override {
    return MakeUnique(pattern, created,
                      [](const std::wstring& path) { return CreateDirectoryW(path.c_str(), nullptr) ? 0 : Failed(); });
  }

  int StandardStream(int which) override {
    static constexpr DWORD kStreams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    handles_[static_cast<std::size_t>(which)] = GetStdHandle(kStreams[which]);
    return which;
  }

  bool IsTerminal(int fd) override {
    DWORD mode = 0;
    return GetConsoleMode(At(fd), &mode) != 0;
  }

  // The width of the console's window, not of its buffer, which may be far wider.
  std::size_t TerminalColumns(int fd) override {
    CONSOLE_SCREEN_BUFFER_INFO console{};
    if (GetConsoleScreenBufferInfo(At(fd), &console) == 0) return 0;
    return static_cast<std::size_t>(console.srWindow.Right - console.srWindow.Left + 1);
  }

 private:
  // Keeps an open handle and gives its descriptor; the failure when there is none.
  int Keep(HANDLE handle) {
    if (handle == INVALID_HANDLE_VALUE) return Failed();
    const auto free = std::find(handles_.begin() + 3, handles_.end(), INVALID_HANDLE_VALUE);
    if (free != handles_.end()) {
      *free = handle;
      return static_cast<int>(free - handles_.begin());
    }
    handles_.push_back(handle);
    return static_cast<int>(handles_.size() - 1);
  }

  HANDLE At(int fd) const {
    return fd >= 0 && static_cast<std::size_t>(fd) < handles_.size() ? handles_[static_cast<std::size_t>(fd)]
                                                                     : INVALID_HANDLE_VALUE;
  }

  static std::wstring FinalPath(HANDLE handle) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD size = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (size >= path.size()) {
      path.resize(size + 1);
      size = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    }
    path.resize(size < path.size() ? size : 0);
    return path;
  }

  // Makes something new at `pattern` with its last six characters made unique: `make`
  // gives a descriptor or 0, or -code; a name taken already is tried again with another.
  template <typename Make>
  int MakeUnique(const std::string& pattern, std::string& created, Make make) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string stem = pattern.substr(0, pattern.size() - 6);
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::uint64_t seed =
          GetTickCount64() ^ (std::uint64_t{GetCurrentProcessId()} << 20) ^ (++counter_ * 0x9E3779B97F4A7C15ull);
      std::string name = stem;
      for (int i = 0; i < 6; ++i, seed /= 36) name += kLetters[seed % 36];
      const int result = make(SystemPath(name));
      if (result == -static_cast<int>(ERROR_FILE_EXISTS) || result == -static_cast<int>(ERROR_ALREADY_EXISTS)) continue;
      if (result >= 0) created = name;
      return result;
    }
    return -static_cast<int>(ERROR_FILE_EXISTS);
  }

  std::vector<HANDLE> handles_;  ///< by descriptor; 0 to 2 are the standard streams
  std::uint64_t counter_ = 0;
};

}  // namespace

DiskInterface& SystemDisk() {
  static WindowsDisk disk;
  return disk;
}

void FailWritesPastTheSizeLimit() {}

PathStyle HostPathStyle() noexcept { return PathStyle::Windows; }

}  // namespace flashwright
