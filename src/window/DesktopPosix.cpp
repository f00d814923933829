// The XDG base directories; the desktop file name, set by Qt, names the application.
#include <QDir>

#include "window/Desktop.h"

namespace flashwright::window {

QString SettingsFolder() {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is not valid and is ignored.
  return (config.startsWith('/') ? config : QDir::homePath() + "/.config") + "/flashwright";
}

QString StyleName() { return QStringLiteral("Fusion"); }

QString TypedPath(const QString& text) { return text; }

QString WithPathBreaks(const QString& text) { return text; }

QStringList Drives() { return {}; }

void DeclareApplicationId(const QString&) {}

}  // namespace flashwright::window
