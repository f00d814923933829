// The program: an application object, the one window, and the event loop.
#include <QApplication>
#include <QStyleFactory>

#include "Unit1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Flashwright");
  QApplication::setApplicationVersion(FLASHWRIGHT_VERSION);
  // The same look everywhere; the window's layout is measured against it.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
