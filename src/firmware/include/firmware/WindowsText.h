#pragma once
// Windows only: text is UTF-8 inside the program and UTF-16 at the system (language/Utf16.h);
// paths and the environment as the system takes them.
#include <windows.h>

#include <string>

#include "language/Utf16.h"

namespace flashwright {

/// A path as the system takes it: "\" between names, the full path from the drive, and the
/// prefix that lifts the length limit; a device (NUL, CON) as the system names it.
[[nodiscard]] std::wstring SystemPath(const std::string& path);

/// An environment variable's value; empty when it is unset.
inline std::wstring EnvironmentVariable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

}  // namespace flashwright
