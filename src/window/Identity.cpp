#include "window/Identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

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
  // X11 decodes every size given here before the window shows. Each is read as the PNG it
  // is: left to guess, Qt would load every image format's plugin (SVG's, JPEG's, ...) to ask
  // each whether it reads the file, 0.4 MB at every start.
  for (int size : {16, 32, 48, 64}) {
    QImageReader reader(QString(":/icons/%1/" FLASHWRIGHT_APP_ID ".png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace flashwright::window
