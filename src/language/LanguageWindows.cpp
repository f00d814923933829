// The user's display languages, as Windows lists them in Settings, most preferred first.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "language/Language.h"
#include "language/Utf16.h"

namespace flashwright {

std::vector<std::string> UserLanguages() {
  ULONG count = 0, size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  // "fr-FR\0en-US\0\0": one name after another, each ended by a null.
  std::vector<std::string> languages;
  for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
    const std::size_t end = names.find(L'\0', start);
    std::string name = Narrow(names.substr(start, end - start));
    std::replace(name.begin(), name.end(), '-', '_');  // "fr-FR" -> "fr_FR"
    languages.push_back(std::move(name));
    start = end + 1;
  }
  return languages;
}

}  // namespace flashwright
