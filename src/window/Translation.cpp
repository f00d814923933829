// The window's catalogues are compiled into it (":/i18n/flashwright_fr.qm"); Qt's come from
// where Qt keeps them on Linux (Debian's qt6-translations-l10n) and from a folder translations
// beside the program on Windows, which the zip and the installer carry.
#include "window/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "language/Catalogue.h"
#include "language/Language.h"
#include "window/LanguageFont.h"
#include "window/PathText.h"

namespace flashwright::window {

namespace {

std::unique_ptr<QTranslator>& Own() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}
std::unique_ptr<QTranslator>& Qts() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// A catalogue installed from `file` in `folder`, or none where there is none.
std::unique_ptr<QTranslator> Load(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

// The boxes and the file dialogs draw with the application's font, the desktop's: the letters
// it lacks are drawn in the face the system gives the language spoken, as the window's are.
void DrawLanguagesLetters(const std::string& language) {
  if (qGuiApp == nullptr) return;
  static const QFont desktop = QGuiApplication::font();
  QFont font = desktop;
  if (language != kSourceLanguage) {
    const QString own = LanguageFamily(language);
    if (QStringList families = desktop.families(); !own.isEmpty() && !families.contains(own)) {
      families << own;
      font.setFamilies(families);
    }
  }
  if (font != QGuiApplication::font()) QGuiApplication::setFont(font);
}

}  // namespace

std::vector<std::string> WindowLanguages() {
  std::vector<std::string> languages{kSourceLanguage};
  // The names are matched by hand: a wildcard filter would load and compile a regular
  // expression library at every start, half a megabyte for a list of a few names.
  const QString prefix = QStringLiteral("flashwright_"), suffix = QStringLiteral(".qm");
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name))
    if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
      // "flashwright_fr.qm" -> "fr"
      languages.push_back(CoreText(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size())));
  return languages;
}

std::string ChosenLanguage() { return ChooseLanguage(UserLanguages(), WindowLanguages()); }

QString TranslatedBeforeStart(const char* context, const char* text) {
  QTranslator translator;
  const std::string language = ChosenLanguage();
  if (language != kSourceLanguage &&
      translator.load(QStringLiteral("flashwright_") + Text(language), QStringLiteral(":/i18n"))) {
    if (QString translated = translator.translate(context, text); !translated.isEmpty()) return translated;
  }
  return Text(text);
}

void SpeakLanguage(const std::string& language) {
  for (auto* translator : {&Own(), &Qts()}) {
    if (*translator != nullptr) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  // The core words the window's boxes and tooltips in the same language.
  SpeakCoreLanguage(language);
  DrawLanguagesLetters(language);
  if (language == kSourceLanguage) {
    QLocale::setDefault(QLocale::system());
    return;
  }
  const QString code = Text(language);
  Own() = Load(QStringLiteral("flashwright_") + code, QStringLiteral(":/i18n"));
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
  Qts() = Load(QStringLiteral("qtbase_") + code, beside);
  if (Qts() == nullptr)
    Qts() = Load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  QLocale::setDefault(QLocale(code));
}

}  // namespace flashwright::window
