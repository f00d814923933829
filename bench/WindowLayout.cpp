// Writes down the window as it lays itself out in the user's language, for plain_window to
// build the same controls plainly: a first line with the window's size, title and font, then
// one line for each control, with its kind, its place on the form and its caption, a tab
// between fields.   window_layout > FILE   (on the display and in the language of the bench)
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <cstdio>

#include "window/Desktop.h"
#include "window/FocusStyle.h"
#include "window/Identity.h"
#include "window/Translation.h"
#include "window/Unit1.h"

using namespace flashwright::window;

namespace {

void Line(const QStringList& fields) { std::printf("%s\n", fields.join('\t').toUtf8().constData()); }

QStringList Place(const char* kind, const QWidget& control, const QString& caption) {
  const QRect place = control.geometry();
  return {kind,
          QString::number(place.x()),
          QString::number(place.y()),
          QString::number(place.width()),
          QString::number(place.height()),
          caption};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  NameApplication();
  SpeakLanguage(ChosenLanguage());
  UseStyle(StyleName());
  TForm1 form;
  form.show();
  QApplication::processEvents();
  const QFont font = form.font();
  Line({"window", QString::number(form.width()), QString::number(form.height()), form.windowTitle(),
        font.families().join(','), QString::number(font.pointSizeF())});
  // The form's own controls, by the names it gives them; not the scroll area round them.
  const QRegularExpression named(QStringLiteral("^(Label|Edit|Button|RadioButton|Bevel)[0-9]+$"));
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (!named.match(control->objectName()).hasMatch()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(control))
      Line(Place("label", *label, label->text()));
    else if (const auto* radio = qobject_cast<const QRadioButton*>(control))
      Line(Place("radio", *radio, radio->text()));
    else if (const auto* button = qobject_cast<const QPushButton*>(control))
      Line(Place("button", *button, button->text()));
    else if (qobject_cast<const QLineEdit*>(control) != nullptr)
      Line(Place("edit", *control, {}));
    else
      Line(Place("bevel", *control, {}));
  }
  return 0;
}
