#include "language/Language.h"

#include <algorithm>

namespace flashwright {

namespace {

// "fr_FR.UTF-8@euro" -> "fr_FR"; "fr-CA" (Windows) -> "fr_CA".
std::string LanguageOf(std::string locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::replace(locale.begin(), locale.end(), '-', '_');
  return locale;
}

}  // namespace

std::vector<std::string> LanguagesOfLocale(const std::string& all, const std::string& messages, const std::string& lang,
                                           const std::string& language) {
  const std::string& locale = !all.empty() ? all : !messages.empty() ? messages : lang;
  const std::string name = LanguageOf(locale);
  if (name.empty() || name == "C" || name == "POSIX") return {};
  std::vector<std::string> languages;
  for (std::size_t start = 0; start <= language.size();) {
    const std::size_t end = std::min(language.find(':', start), language.size());
    if (end > start) languages.push_back(LanguageOf(language.substr(start, end - start)));
    start = end + 1;
  }
  languages.push_back(name);
  return languages;
}

std::string ChooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available) {
  const auto has = [&available](const std::string& language) {
    return std::find(available.begin(), available.end(), language) != available.end();
  };
  for (const std::string& language : wanted) {
    if (has(language)) return language;
    if (std::string main = language.substr(0, language.find('_')); has(main)) return main;
  }
  return kSourceLanguage;
}

}  // namespace flashwright
