#pragma once
// The core's words in the user's language: each text of the core is written in English, marked
// for its catalogue, and looked up there in the language spoken. The catalogues are GNU
// gettext's .po files (po/LANGUAGE.po), compiled by msgfmt and carried inside the programs, so
// that the core needs no library and no installed locale on either system.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flashwright {

/// Marks a text for the catalogue where it is written without being looked up (a table of
/// texts): xgettext takes it, and Tr() looks it up where it is used.
#define N_(text) text

/// The languages the core has a catalogue for, English (its source) first.
[[nodiscard]] std::vector<std::string> CoreLanguages();

/// The core speaks `language` from now on; a language without a catalogue speaks English.
void SpeakCoreLanguage(const std::string& language);
/// The core speaks the compiled catalogue `bytes` (a .mo file) as `language`: for a catalogue
/// that is not built in, as a test's made-up language. The catalogue is kept until the program
/// ends, as the built-in ones are, so that what Tr() and BiosCaption() gave from it stays valid.
void SpeakCoreCatalogue(const std::string& language, std::vector<unsigned char> bytes);
/// The language the core speaks.
[[nodiscard]] std::string SpokenLanguage();
/// The language a compiled catalogue of any program (a .mo file) says it is written in, as
/// the "Language:" line of its header names it ("fr_FR"); empty where it names none.
[[nodiscard]] std::string CatalogueLanguage(std::span<const unsigned char> bytes);

/// `text` in the language spoken; `text` itself in English, or where it has no translation.
/// A translation lives as long as the program, whatever language is spoken later.
[[nodiscard]] const char* Tr(const char* text);
/// The same, for a text that has other meanings elsewhere, told apart by `context`.
[[nodiscard]] const char* TrIn(const char* context, const char* text);
/// The form of a text for `count` things, by the spoken language's rule for plurals:
/// `singular` or `plural` in English ("1 byte", "2 bytes"), as many forms as it has elsewhere.
[[nodiscard]] const char* TrPlural(std::uint64_t count, const char* singular, const char* plural);

/// A place in a text and what goes in it: {"file", "fw.bin"} fills "{file}".
using Place = std::pair<std::string_view, std::string>;
/// `pattern` with each "{name}" replaced by the value of the place of that name, so that a
/// translation may put the places in any order; a name with no place stays as written.
[[nodiscard]] std::string Format(std::string_view pattern, std::initializer_list<Place> places);

/// Which plural form, from 0, the count `n` takes under a catalogue's rule, as its
/// "Plural-Forms" header writes it ("nplurals=2; plural=(n > 1);"), read as GNU gettext reads
/// it; -1 for a rule that is not one, or that gives no form below its nplurals for `n`.
[[nodiscard]] int PluralForm(std::string_view rule, std::uint64_t n);

}  // namespace flashwright
