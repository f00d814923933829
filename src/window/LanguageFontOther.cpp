// On Windows, Qt's fallback takes its faces by the display language, which the window's own
// language follows there too (Yu Gothic UI for Japanese, Gulim for Korean).
#include "window/LanguageFont.h"

namespace flashwright::window {

QString LanguageFamily(const std::string& /*language*/) { return {}; }

}  // namespace flashwright::window
