#pragma once
// Paths as texts: their folder, their last name, their extension. No file is looked at.
// The rules are those of one style of path, so that either style can be checked on any
// system; the free functions read paths as the host system writes them.
#include <string>

namespace flashwright {

/// How a system writes paths: POSIX ("/" between names) or Windows ("\" as well as "/",
/// and a drive letter before the first name).
enum class PathStyle { Posix, Windows };

/// The style of the system the program runs on.
[[nodiscard]] PathStyle HostPathStyle() noexcept;

/// The rules of one style of path.
struct PathRules {
  PathStyle style = HostPathStyle();

  /// Whether `c` separates the names of a path.
  [[nodiscard]] bool IsSeparator(char c) const noexcept;
  /// Whether a path starts from the root rather than from the working folder.
  [[nodiscard]] bool IsAbsolutePath(const std::string& path) const noexcept;
  /// The folder that holds what a path names: "a/b/c" -> "a/b", "/c" -> "/", "c" -> ".";
  /// separators at the end of the path are passed over.
  [[nodiscard]] std::string FolderOf(const std::string& path) const;
  /// The last part of a path: "/home/me/fw.bin" -> "fw.bin".
  [[nodiscard]] std::string FileNameOf(const std::string& path) const;
  /// `name` inside `folder`: "out" + "a.gxb" -> "out/a.gxb" ("out\a.gxb" for Windows); an
  /// empty folder gives `name`.
  [[nodiscard]] std::string JoinPath(const std::string& folder, const std::string& name) const;
  /// `path` less its final extension ("dir/fw.bin" -> "dir/fw"); a leading dot is not one.
  [[nodiscard]] std::string WithoutExtension(const std::string& path) const;
  /// The device that reads as empty and swallows what is written: "/dev/null", "NUL".
  [[nodiscard]] const char* NullDevice() const noexcept;
};

[[nodiscard]] inline bool IsSeparator(char c) noexcept { return PathRules{}.IsSeparator(c); }
[[nodiscard]] inline bool IsAbsolutePath(const std::string& path) noexcept { return PathRules{}.IsAbsolutePath(path); }
[[nodiscard]] inline std::string FolderOf(const std::string& path) { return PathRules{}.FolderOf(path); }
[[nodiscard]] inline std::string FileNameOf(const std::string& path) { return PathRules{}.FileNameOf(path); }
[[nodiscard]] inline std::string JoinPath(const std::string& folder, const std::string& name) {
  return PathRules{}.JoinPath(folder, name);
}
[[nodiscard]] inline std::string WithoutExtension(const std::string& path) {
  return PathRules{}.WithoutExtension(path);
}
[[nodiscard]] inline const char* NullDevice() noexcept { return PathRules{}.NullDevice(); }

}  // namespace flashwright
