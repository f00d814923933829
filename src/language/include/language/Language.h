#pragma once
// Which language the programs speak: the user's, where there is a catalogue for it, else the
// English every text is written in. What the system says the user reads is asked of it in one
// file per system; choosing among the catalogues is the same everywhere.
#include <string>
#include <vector>

namespace flashwright {

/// The language every text is written in, and the one spoken where no catalogue matches.
inline constexpr const char* kSourceLanguage = "en";

/// The languages the user reads, most preferred first, as "fr_FR" or "fr": on Linux from
/// LC_ALL, LC_MESSAGES and LANG, as gettext reads them (with LANGUAGE's list first, unless
/// the locale is C or POSIX, where every text stays in English); on Windows the user's display
/// languages. Empty where the system names none.
[[nodiscard]] std::vector<std::string> UserLanguages();

/// The first of `wanted` that one of `available` ("en", "fr", ...) serves, matched whole
/// ("pt_BR") or by its language alone ("fr_CA" -> "fr"); kSourceLanguage when none does.
[[nodiscard]] std::string ChooseLanguage(const std::vector<std::string>& wanted,
                                         const std::vector<std::string>& available);

/// The languages of POSIX locale variables, as gettext takes them: `all` (LC_ALL), else
/// `messages` (LC_MESSAGES), else `lang` (LANG) names the locale; where it is C or POSIX or
/// none, nothing; else the colon-separated `language` (LANGUAGE) list, then the locale's
/// language. "fr_FR.UTF-8@euro" -> "fr_FR".
[[nodiscard]] std::vector<std::string> LanguagesOfLocale(const std::string& all, const std::string& messages,
                                                         const std::string& lang, const std::string& language);

}  // namespace flashwright
