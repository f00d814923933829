// fontconfig, which Qt itself draws with on Linux, knows which face the user's settings give
// each language; Qt asks it by the language of the desktop only, for Han.
#include <fontconfig/fontconfig.h>

#include <memory>

#include "window/LanguageFont.h"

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
      return QString::fromUtf8(reinterpret_cast<const char*>(name));
  }
  return first != nullptr ? QString::fromUtf8(reinterpret_cast<const char*>(first)) : QString();
}

}  // namespace

QString LanguageFamily(const QString& language) {
  // fontconfig writes a language as RFC 3066 does: "pt-br".
  const QByteArray code = language.toLower().replace('_', '-').toUtf8();
  const auto* lang = reinterpret_cast<const FcChar8*>(code.constData());
  const Pattern pattern(FcPatternCreate());
  if (code.isEmpty() || !pattern) return {};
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
  return EnglishFamily(face.get());
}

}  // namespace flashwright::window
