// The program: an application object, the one window, and the event loop.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <optional>

#include "Desktop.h"
#include "Identity.h"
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
  NameApplication();
  QApplication::setStyle(QStyleFactory::create(StyleName()));
  TForm1 Form1;  // NOLINT(readability-identifier-naming): the form's own name
  Form1.show();
  return application.exec();
}
