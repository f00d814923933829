// The XDG base directories; the desktop file name, set by Qt, names the application; names as
// the bytes the system gives.
#include <QDir>
#include <QUrl>

#include "window/Desktop.h"

namespace flashwright::window {

QString SettingsFolder() {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is not valid and is ignored.
  return (config.startsWith('/') ? config : QDir::homePath() + "/.config") + "/flashwright";
}

QString StyleName() { return QStringLiteral("Fusion"); }

QString TypedPath(const QString& text) { return text; }

bool QuotedThenBlank(const QString&) { return false; }

QString WithPathBreaks(const QString& text) { return text; }

QStringList Drives() { return {}; }

void DeclareApplicationId(const QString&) {}

std::optional<PathName> LocalFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  // A name on another machine has no bytes here; Qt's text is all there is.
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return NameOfText(url.toLocalFile());
  return NameOfBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
}

std::vector<PathName> ProgramArguments(int argc, char** argv) {
  std::vector<PathName> names;
  for (int i = 1; i < argc; ++i) names.push_back(NameOfBytes(argv[i]));
  return names;
}

}  // namespace flashwright::window
