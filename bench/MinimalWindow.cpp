// The yardstick for the window's start: the least a Qt Widgets program does to show a
// window with the same title and style.
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QWidget window;
  window.setWindowTitle("Flashwright 2");
  window.show();
  return application.exec();
}
