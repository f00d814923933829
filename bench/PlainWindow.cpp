// The yardstick of what the window itself costs beyond its controls: the same controls with the
// same captions, in the same font and style, at the places the window gave them in the same
// language, and nothing else: no catalogue, no layout, no names for assistive technology, no
// tooltips or signs, no dialogs, no bios slots.
//   FLASHWRIGHT_PLAIN_LAYOUT=FILE plain_window   (FILE: what window_layout wrote)
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFile layout(qEnvironmentVariable("FLASHWRIGHT_PLAIN_LAYOUT"));
  if (!layout.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "plain_window: FLASHWRIGHT_PLAIN_LAYOUT names no layout to read\n");
    return 2;
  }
  QWidget window;
  while (!layout.atEnd()) {
    const QStringList field = QString::fromUtf8(layout.readLine()).chopped(1).split('\t');
    if (field.size() < 6) continue;
    if (field[0] == QLatin1String("window")) {
      window.setFixedSize(field[1].toInt(), field[2].toInt());
      window.setWindowTitle(field[3]);
      QFont font;
      font.setFamilies(field[4].split(','));
      font.setPointSizeF(field[5].toDouble());
      window.setFont(font);
      continue;
    }
    QWidget* control = nullptr;
    if (field[0] == QLatin1String("label")) {
      control = new QLabel(field[5], &window);
    } else if (field[0] == QLatin1String("radio")) {
      control = new QRadioButton(field[5], &window);
    } else if (field[0] == QLatin1String("button")) {
      control = new QPushButton(field[5], &window);
    } else if (field[0] == QLatin1String("edit")) {
      control = new QLineEdit(&window);
    } else {
      auto* bevel = new QFrame(&window);
      bevel->setFrameShape(QFrame::VLine);
      control = bevel;
    }
    control->setGeometry(field[1].toInt(), field[2].toInt(), field[3].toInt(), field[4].toInt());
  }
  window.show();
  return application.exec();
}
