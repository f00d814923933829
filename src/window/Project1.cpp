// The program: an application object, the one window, and the event loop.
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <cstdio>
#include <optional>

#include "Unit1.h"
#include "WindowSystem.h"

int main(int argc, char** argv) {
  // Without a display Qt aborts with advice to reinstall; one plain line says what is wrong.
  if (const QString missing = MissingDisplay(); !missing.isEmpty()) {
    std::fprintf(stderr, "flashwright: no display: %s; the window needs one (flashwright-cli works without)\n",
                 missing.toLocal8Bit().constData());
    return 1;
  }
  std::optional<NoDisplayGuard> guard(std::in_place);
  QApplication application(argc, argv);
  guard.reset();
  QApplication::setApplicationName("Flashwright");
  QApplication::setApplicationVersion(FLASHWRIGHT_VERSION);
  // The desktop matches the running window to its entry and icon by this id.
  QGuiApplication::setDesktopFileName(FLASHWRIGHT_APP_ID);
  QIcon icon;
  // Title bars and task bars use small sizes; launchers take the installed theme icon.
  // X11 decodes every size given here before the window shows.
  for (int size : {16, 32, 48, 64})
    icon.addFile(QString(":/icons/%1/" FLASHWRIGHT_APP_ID ".png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  // The same look everywhere; the window's layout is measured against it.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  TForm1 Form1;  // NOLINT(readability-identifier-naming): the form's own name
  Form1.show();
  return application.exec();
}
