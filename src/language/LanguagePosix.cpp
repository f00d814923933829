// The locale's variables, read as gettext reads them.
#include <cstdlib>

#include "language/Language.h"

namespace flashwright {

std::vector<std::string> UserLanguages() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  return LanguagesOfLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE"));
}

}  // namespace flashwright
