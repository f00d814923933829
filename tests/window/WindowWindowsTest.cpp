// What only Windows shows of the window: the title bar's text as Windows holds it.
#include <windows.h>

#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <string>

#include "WindowFixture.h"

namespace flashwright::test {
namespace {

// The text of a window's title bar, as Windows gives it to the user and to screen readers.
std::wstring TitleBarText(QWidget* window) {
  wchar_t text[256] = {};
  GetWindowTextW(reinterpret_cast<HWND>(window->windowHandle()->winId()), text, 256);
  return text;
}

TEST_F(WindowTest, ABoxWithAnEmptyCaptionHasAnEmptyTitleBar) {
  std::wstring seen = L"(never shown)";
  const auto read = [&seen](QWidget* modal) {
    // The title is set once the box is shown, in an event of its own.
    QTest::qWait(50);
    seen = TitleBarText(modal);
    ModalScript::Ok()(modal);
  };
  const auto shown = Click("Button3", {read});  // every field empty: "An error occured."
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "An error occured.");
  EXPECT_EQ(seen, L"");
}

TEST_F(WindowTest, TheWindowsTitleBarCarriesItsTitle) {
  EXPECT_EQ(TitleBarText(form_.get()), L"Flashwright 2");
}

}  // namespace
}  // namespace flashwright::test
