// The user's roaming application data, where the command line keeps its bios slots too; the
// AppUserModelID, which groups the program's windows on the task bar under its own icon.
#include <windows.h>
#include <shobjidl.h>

#include <QDir>

#include "Desktop.h"

namespace flashwright::window {

QString SettingsFolder() {
  const QString data = qEnvironmentVariable("APPDATA");
  return QDir::toNativeSeparators((data.isEmpty() ? QDir::homePath() : data) + "/Flashwright");
}

QString StyleName() { return QStringLiteral("windowsvista"); }

void DeclareApplicationId(const QString& id) {
  SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<const wchar_t*>(id.utf16()));
}

}  // namespace flashwright::window
