#include "window/Identity.h"

#include <QApplication>
#include <QIcon>

#include "Version.h"
#include "window/Desktop.h"

namespace flashwright::window {

const char* ProgramVersion() { return FLASHWRIGHT_VERSION; }

void NameApplication() {
  QApplication::setApplicationName("Flashwright");
  QApplication::setApplicationVersion(FLASHWRIGHT_VERSION);
  // The desktop matches the running window to its entry and icon by this id.
  QGuiApplication::setDesktopFileName(FLASHWRIGHT_APP_ID);
  DeclareApplicationId(FLASHWRIGHT_APP_ID);
  QIcon icon;
  // Title bars and task bars use small sizes; launchers take the installed theme icon.
  // X11 decodes every size given here before the window shows.
  for (int size : {16, 32, 48, 64})
    icon.addFile(QString(":/icons/%1/" FLASHWRIGHT_APP_ID ".png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

}  // namespace flashwright::window
