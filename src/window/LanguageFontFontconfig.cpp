// fontconfig, which Qt itself draws with on Linux, knows which face the user's settings give
// each language; Qt asks it by the language of the desktop only, for Han.
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "window/LanguageFont.h"
#include "window/PathText.h"

namespace flashwright::window {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A family's name in English where the face gives one ("NanumGothic", not "나눔고딕"), the
// name Qt lists every face under too.
QString EnglishFamily(FcPattern* face) {
  FcChar8* first = nullptr;
  FcChar8* name = nullptr;
  FcChar8* language = nullptr;
  for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (i == 0) first = name;
    if (FcPatternGetString(face, FC_FAMILYLANG, i, &language) == FcResultMatch &&
        FcStrCmpIgnoreCase(language, reinterpret_cast<const FcChar8*>("en")) == 0)
      return Text(reinterpret_cast<const char*>(name));
  }
  return first != nullptr ? Text(reinterpret_cast<const char*>(first)) : QString();
}

// The face fontconfig gives `language`, of the faces Qt lists.
QString AskFontconfig(const std::string& language) {
  // fontconfig writes a language as RFC 3066 does: "pt-br".
  std::string code = language;
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
  const auto* lang = reinterpret_cast<const FcChar8*>(code.c_str());
  const Pattern pattern(FcPatternCreate());
  if (code.empty() || !pattern) return {};
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddString(pattern.get(), FC_LANG, lang);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const Pattern face(FcFontMatch(nullptr, pattern.get(), &result));
  // The face that matches best may still lack the language's letters: then none has them.
  FcLangSet* covered = nullptr;
  if (!face || FcPatternGetLangSet(face.get(), FC_LANG, 0, &covered) != FcResultMatch ||
      FcLangSetHasLang(covered, lang) == FcLangDifferentLang)
    return {};
  const QString family = EnglishFamily(face.get());
  return QFontDatabase::hasFamily(family) ? family : QString();
}

}  // namespace

QString LanguageFamily(const std::string& language) {
  // fontconfig is started and ended with Qt's list of the system's faces; where Qt draws without
  // it (the minimal platform of a start without a display) it lists none, and nothing is asked.
  if (QFontDatabase::families().isEmpty()) return {};
  // The window's font and the application's ask at each start, and a match costs a walk over
  // every face the system has: the answer is kept, since the faces do not change meanwhile.
  static std::map<std::string, QString> answers;
  const auto [answer, first] = answers.try_emplace(language);
  if (first) answer->second = AskFontconfig(language);
  return answer->second;
}

}  // namespace flashwright::window
