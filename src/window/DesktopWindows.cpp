// The user's roaming application data, where the command line keeps its bios slots too; the
// AppUserModelID, which groups the program's windows on the task bar under its own icon;
// paths pasted with their quotes; the drives.
#include <windows.h>

#include <shobjidl.h>

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include "window/Desktop.h"

namespace flashwright::window {

QString SettingsFolder() {
  const QString data = qEnvironmentVariable("APPDATA");
  return QDir::toNativeSeparators((data.isEmpty() ? QDir::homePath() : data) + "/Flashwright");
}

QString StyleName() { return QStringLiteral("windowsvista"); }

QString TypedPath(const QString& text) {
  if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"') && text.count(u'"') == 2)
    return text.mid(1, text.size() - 2);
  return text;
}

bool QuotedThenBlank(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return end < text.size() && TypedPath(text.left(end)) != text.left(end);
}

QString WithPathBreaks(const QString& text) {
  constexpr char16_t kMayBreak = u'\u200B', kMayNotBreak = u'\u2060';  // zero width space, word joiner
  QString marked;
  marked.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    marked += text[i];
    const bool drive =
        text[i] == u':' && i >= 1 && text[i - 1].isLetter() && i + 1 < text.size() && text[i + 1] == u'\\';
    if (drive)
      marked += kMayNotBreak;
    else if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] != u'\\')
      marked += kMayBreak;
  }
  return marked;
}

QStringList Drives() {
  QStringList drives;
  for (const QFileInfo& drive : QDir::drives()) drives << drive.absoluteFilePath();
  return drives;
}

std::optional<PathName> LocalFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  return NameOfText(url.toLocalFile());
}

std::vector<PathName> ProgramArguments(int, char**) {
  std::vector<PathName> names;
  for (const QString& argument : QCoreApplication::arguments().mid(1)) names.push_back(NameOfText(argument));
  return names;
}

void DeclareApplicationId(const QString& id) {
  SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<const wchar_t*>(id.utf16()));
}

}  // namespace flashwright::window
