#pragma once
// The language the window speaks: the user's, where the program has a catalogue for it, with
// Qt's own words (its dialogs' buttons and labels) in the same language.
#include <QString>
#include <string>
#include <vector>

namespace flashwright::window {

/// The languages the window has a catalogue of its own for, English (its source) first, by the
/// codes the core knows them by.
[[nodiscard]] std::vector<std::string> WindowLanguages();

/// Speaks `language` ("fr") from now on: the window's catalogue and Qt's, and numbers and
/// sizes in Qt's dialogs as the language writes them. English, the source, loads nothing.
/// Called again, the catalogues loaded before are taken away first.
void SpeakLanguage(const std::string& language);

/// The language of the user's choice that the window has a catalogue for, else English.
[[nodiscard]] std::string ChosenLanguage();

/// `text` of `context` in ChosenLanguage(), from the window's catalogue, before the application
/// object exists (which translators need): for --help and a missing display.
[[nodiscard]] QString TranslatedBeforeStart(const char* context, const char* text);

}  // namespace flashwright::window
