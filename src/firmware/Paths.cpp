#include "firmware/Paths.h"

namespace flashwright {

bool PathRules::IsSeparator(char c) const noexcept { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

bool PathRules::IsAbsolutePath(const std::string& path) const noexcept {
  // "C:\...", "\\server\share", and "\..." on the current drive.
  if (style == PathStyle::Windows && path.size() >= 3 && path[1] == ':' && IsSeparator(path[2])) return true;
  return !path.empty() && IsSeparator(path[0]);
}

namespace {

// The position of the last separator before the last name, or npos; `end` is where the
// path ends once separators at its end are passed over.
std::size_t LastSeparator(const PathRules& rules, const std::string& path, std::size_t& end) {
  end = path.size();
  while (end > 1 && rules.IsSeparator(path[end - 1])) --end;
  for (std::size_t at = end; at > 0; --at)
    if (rules.IsSeparator(path[at - 1])) return at - 1;
  return std::string::npos;
}

}  // namespace

std::string PathRules::FolderOf(const std::string& path) const {
  std::size_t end = 0;
  const std::size_t slash = LastSeparator(*this, path, end);
  if (slash == std::string::npos) {
    // "C:fw.bin" lies in the current folder of drive C.
    if (style == PathStyle::Windows && end >= 2 && path[1] == ':') return path.substr(0, 2);
    return ".";
  }
  // The root of a drive keeps its separator: "C:\fw.bin" lies in "C:\", not in the drive's
  // current folder "C:".
  if (style == PathStyle::Windows && slash == 2 && path[1] == ':') return path.substr(0, 3);
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string PathRules::FileNameOf(const std::string& path) const {
  std::size_t end = 0;
  const std::size_t slash = LastSeparator(*this, path, end);
  const std::string text = path.substr(0, end);
  return slash == std::string::npos || text.size() == 1 ? text : text.substr(slash + 1);
}

std::string PathRules::JoinPath(const std::string& folder, const std::string& name) const {
  if (folder.empty()) return name;
  const char* separator = style == PathStyle::Windows ? "\\" : "/";
  return IsSeparator(folder.back()) ? folder + name : folder + separator + name;
}

std::string PathRules::WithoutExtension(const std::string& path) const {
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

const char* PathRules::NullDevice() const noexcept { return style == PathStyle::Windows ? "NUL" : "/dev/null"; }

}  // namespace flashwright
