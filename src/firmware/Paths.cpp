#include "firmware/Paths.h"

namespace flashwright {

bool IsSeparator(char c) noexcept {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

bool IsAbsolutePath(const std::string& path) noexcept {
#ifdef _WIN32
  // "C:\...", "\\server\share", and "\..." on the current drive.
  if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2])) return true;
#endif
  return !path.empty() && IsSeparator(path[0]);
}

namespace {

// The position of the last separator before the last name, or npos.
std::size_t LastSeparator(const std::string& path, std::size_t& end) {
  end = path.size();
  while (end > 1 && IsSeparator(path[end - 1])) --end;
  for (std::size_t at = end; at > 0; --at)
    if (IsSeparator(path[at - 1])) return at - 1;
  return std::string::npos;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  std::size_t end = 0;
  const std::size_t slash = LastSeparator(path, end);
  if (slash == std::string::npos) {
#ifdef _WIN32
    if (end >= 2 && path[1] == ':') return path.substr(0, 2);
#endif
    return ".";
  }
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  std::size_t end = 0;
  const std::size_t slash = LastSeparator(path, end);
  const std::string text = path.substr(0, end);
  return slash == std::string::npos || text.size() == 1 ? text : text.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
#ifdef _WIN32
  constexpr const char* kSeparator = "\\";
#else
  constexpr const char* kSeparator = "/";
#endif
  return IsSeparator(folder.back()) ? folder + name : folder + kSeparator + name;
}

std::string WithoutExtension(const std::string& path) {
  std::size_t nameStart = 0;
  for (std::size_t at = path.size(); at > 0; --at)
    if (IsSeparator(path[at - 1])) {
      nameStart = at;
      break;
    }
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) return path;
  return path.substr(0, dot);
}

}  // namespace flashwright
