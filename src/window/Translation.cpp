// The window's catalogues are compiled into it (":/i18n/flashwright_fr.qm"); Qt's come from
// where Qt keeps them on Linux (Debian's qt6-translations-l10n) and from a folder translations
// beside the program on Windows, which the zip and the installer carry.
#include "window/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "language/Catalogue.h"
#include "language/Language.h"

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

}  // namespace

QStringList WindowLanguages() {
  QStringList languages{QString::fromLatin1(kSourceLanguage)};
  // The names are matched by hand: a wildcard filter would load and compile a regular
  // expression library at every start, half a megabyte for a list of a few names.
  const QString prefix = QStringLiteral("flashwright_"), suffix = QStringLiteral(".qm");
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name))
    if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
      languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());  // "flashwright_fr.qm" -> "fr"
  return languages;
}

QString ChosenLanguage() {
  std::vector<std::string> available;
  for (const QString& language : WindowLanguages()) available.push_back(language.toStdString());
  return QString::fromStdString(ChooseLanguage(UserLanguages(), available));
}

QString TranslatedBeforeStart(const char* context, const char* text) {
  QTranslator translator;
  const QString language = ChosenLanguage();
  if (language != QLatin1String(kSourceLanguage) &&
      translator.load(QStringLiteral("flashwright_") + language, QStringLiteral(":/i18n"))) {
    if (QString translated = translator.translate(context, text); !translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(text);
}

void SpeakLanguage(const QString& language) {
  for (auto* translator : {&Own(), &Qts()}) {
    if (*translator != nullptr) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  // The core words the window's boxes and tooltips in the same language.
  SpeakCoreLanguage(language.toStdString());
  if (language == QLatin1String(kSourceLanguage)) {
    QLocale::setDefault(QLocale::system());
    return;
  }
  Own() = Load(QStringLiteral("flashwright_") + language, QStringLiteral(":/i18n"));
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
  Qts() = Load(QStringLiteral("qtbase_") + language, beside);
  if (Qts() == nullptr)
    Qts() = Load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  QLocale::setDefault(QLocale(language));
}

}  // namespace flashwright::window
