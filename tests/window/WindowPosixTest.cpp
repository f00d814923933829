// What holds for the window on Linux's desktop only, in the style it is drawn in there.
#include <QApplication>
#include <QImage>
#include <QRadioButton>

#include "WindowFixture.h"

namespace flashwright::test {
namespace {

// Windows hides the focus until a key is pressed, as its users expect; on Linux the window
// shows where the focus is from the start.
TEST_F(WindowTest, TheFocusIsDrawnFromTheStart) {
  QApplication::setActiveWindow(form_.get());
  auto* first = Find<QRadioButton>("RadioButton1");
  first->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(first->hasFocus());
  EXPECT_TRUE(form_->testAttribute(Qt::WA_KeyboardFocusChange));
  const QImage drawn = first->grab().toImage();
  form_->setAttribute(Qt::WA_KeyboardFocusChange, false);
  const QImage plain = first->grab().toImage();
  EXPECT_NE(drawn, plain) << "the focused button is drawn with its focus frame before any key is pressed";
}

}  // namespace
}  // namespace flashwright::test
