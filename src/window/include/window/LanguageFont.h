#pragma once
// The face a system draws a language's own letters in, as the user's font settings choose it
// for that language: one implementation per platform, chosen by the build.
#include <QString>
#include <string>

namespace flashwright::window {

/// The family this system draws text of `language` ("ja", "pt_BR") in by choice, for the
/// letters the window's own faces lack (Hangul, kana, Han): so that a Japanese text's Han is
/// drawn, and measured, in a Japanese face and not in whichever face the desktop's own
/// language puts first. Empty where no face covers the language, and where the system's own
/// fallback already follows the language the window speaks.
[[nodiscard]] QString LanguageFamily(const std::string& language);

}  // namespace flashwright::window
