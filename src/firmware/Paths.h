#pragma once
// Paths as texts: their folder, their last name, their extension. No file is looked at.
// Windows takes "\" as well as "/" between names.
#include <string>

namespace flashwright {

/// Whether `c` separates the names of a path.
[[nodiscard]] bool IsSeparator(char c) noexcept;
/// Whether a path starts from the root rather than from the working folder.
[[nodiscard]] bool IsAbsolutePath(const std::string& path) noexcept;
/// The folder that holds what a path names: "a/b/c" -> "a/b", "/c" -> "/", "c" -> ".";
/// separators at the end of the path are passed over.
[[nodiscard]] std::string FolderOf(const std::string& path);
/// The last part of a path: "/home/me/fw.bin" -> "fw.bin".
[[nodiscard]] std::string FileNameOf(const std::string& path);
/// `name` inside `folder`: "out" + "a.gxb" -> "out/a.gxb" ("out\a.gxb" on Windows); an
/// empty folder gives `name`.
[[nodiscard]] std::string JoinPath(const std::string& folder, const std::string& name);
/// `path` less its final extension ("dir/fw.bin" -> "dir/fw"); a leading dot is not one.
[[nodiscard]] std::string WithoutExtension(const std::string& path);

}  // namespace flashwright
