// Where the keyboard focus is after each dialog and box the window opens, however the user
// closed it, and while a button counts or extracts. Needs a window system that activates
// windows as a desktop does: X with a window manager on Linux, Windows' own.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QTest>

#include "MameFixture.h"

namespace flashwright::test {
namespace {

class FocusTest : public MameTest {
 protected:
  void SetUp() override {
    MameTest::SetUp();
    if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "needs a window system that activates windows";
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  // The control with the focus once the window system has given the window back its
  // activation, which it says in an event of its own after a dialog closes.
  std::string FocusName() const {
    QElapsedTimer waited;
    waited.start();
    const auto settled = [this] {
      return QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == form_.get();
    };
    while (waited.elapsed() < 2000 && !settled()) QTest::qWait(5);
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName().toStdString() : "(none)";
  }
};

// A path typed into a file dialog as a user types it, the list of names that complete it
// showing, and Enter.
ModalScript::Answer TypeAndEnter(const QString& typed) {
  return [typed](QWidget* modal) {
    auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
    if (name == nullptr) return ModalScript::Cancel()(modal);
    // The pointer out of the way: over the list of names it would choose one.
    QCursor::setPos(modal->screen()->geometry().bottomRight());
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, typed, Qt::NoModifier, 15);
    QCompleter* completer = name->completer();
    // The list comes once the dialog has read the folder the name is in.
    QElapsedTimer waited;
    waited.start();
    while (completer != nullptr && !completer->popup()->isVisible() && waited.elapsed() < 2000) {
      completer->complete();
      QTest::qWait(10);
    }
    const bool listed = completer != nullptr && completer->popup()->isVisible();
    // Enter on what was typed, not on a name of the list (as one under the pointer would be).
    if (listed) completer->popup()->setCurrentIndex({});
    QTest::keyClick(listed ? static_cast<QWidget*>(completer->popup()) : name, Qt::Key_Return);
    if (modal->isVisible()) QTest::keyClick(name, Qt::Key_Return);
  };
}

// A double click on a file the dialog lists, once its folder is read.
ModalScript::Answer DoubleClick(const QString& file) {
  return [file](QWidget* modal) {
    auto* view = modal->findChild<QListView*>("listView");
    auto* model = modal->findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr) return ModalScript::Cancel()(modal);
    const QString path = static_cast<QFileDialog*>(modal)->directory().filePath(file);
    QElapsedTimer waited;
    waited.start();
    QModelIndex index = model->index(path);
    while (waited.elapsed() < 2000 && (!index.isValid() || view->visualRect(index).isEmpty())) {
      QTest::qWait(10);
      index = model->index(path);
    }
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  };
}

ModalScript::Answer Press(Qt::Key key) {
  return [key](QWidget* modal) { QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, key); };
}

// A list of names left over the window after its dialog closed.
bool ACompletionListShows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && qobject_cast<QAbstractItemView*>(window) != nullptr) return true;
  return false;
}

TEST_F(FocusTest, TheFocusIsBackOnTheControlThatOpenedADialogHoweverItClosed) {
  Write("fw.bin", Image(Pattern(32'768, 1), Pattern(1000, 2)));
  Write("other.bin", Image(Pattern(32'768, 3), Pattern(1000, 4)));
  const struct {
    const char* how;
    const char* button;
    ModalScript::Answer answer;
    const char* field;
    const char* chosen;
  } rows[] = {
      {"a path typed and Enter", "Button5", TypeAndEnter(Q(Path("fw.bin"))), "Edit4", "fw.bin"},
      {"a double click", "Button5", DoubleClick("other.bin"), "Edit4", "other.bin"},
      {"a name typed and Enter, saving", "Button6", TypeAndEnter("b.bin"), "Edit5", "b.bin"},
      {"the confirming button", "Button2", Confirm(Q(Path("game.gxb"))), "Edit2", "game.gxb"},
      {"Esc", "Button1", Press(Qt::Key_Escape), nullptr, nullptr},
      {"the cancelling button", "Button7", Cancel(), nullptr, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    Find(row.button)->setFocus();
    const auto shown = Click(row.button, {row.answer});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(FocusName(), row.button);
    EXPECT_FALSE(ACompletionListShows());
    if (row.field != nullptr) {
      EXPECT_EQ(Edit(row.field)->text().toStdString(), NativePath(row.chosen).toStdString());
    }
  }
}

TEST_F(FocusTest, TheFocusIsBackOnTheControlThatOpenedABoxHoweverItClosed) {
  const struct {
    const char* how;
    ModalScript::Answer answer;
  } rows[] = {{"OK", Ok()}, {"Esc", Press(Qt::Key_Escape)}, {"Enter", Press(Qt::Key_Return)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    Find("Button3")->setFocus();
    const auto shown = Click("Button3", {row.answer});  // every field empty: "An error occured."
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(FocusName(), "Button3");
  }
}

// A count keeps the focus on the button that asked for it, so that Space again counts again;
// an extraction ends with the focus on Extract firmwares.
TEST_F(FocusTest, TheButtonThatCountsOrExtractsKeepsTheFocus) {
  Edit("Edit3")->setText(Q(Write("multi.bin", MultiFirmware(2000, {{100, Block(40, 1)}}))));
  for (const char* button : {"Button9", "Button8"}) {
    SCOPED_TRACE(button);
    Find(button)->setFocus();
    ModalScript script({Cancel()});
    QTest::keyClick(Find(button), Qt::Key_Space);
    EXPECT_EQ(FocusName(), button);
    EXPECT_EQ(Find<QLabel>("Label11")->text(), "1");
  }
  Find("Button10")->setFocus();
  ModalScript script({Confirm(Q(Path("one.gxb"))), Ok()});
  QTest::keyClick(Find("Button10"), Qt::Key_Space);
  EXPECT_EQ(script.shown().size(), 2u) << "the question, then the summary";
  EXPECT_TRUE(Exists("one.gxb"));
  EXPECT_EQ(FocusName(), "Button10");
}

// The Done box that offers MAME leaves the focus on Make firmware, whichever way it closes,
// MAME started or not; MAME ending later leaves the focus where the user has put it since.
TEST_F(FocusTest, TheFocusIsOnMakeFirmwareAfterTheOfferAndStaysWhenMameEnds) {
  PutMameOnPath({{"FLASHWRIGHT_STANDIN_QUIT", Path("quit")}});
  FillLinker(Pattern(10));
  const ModalScript::Answer tabAndSpace = [](QWidget* modal) {
    QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
  };
  const struct {
    const char* how;
    ModalScript::Answer answer;
  } rows[] = {{"OK", Ok()},
              {"Enter", Press(Qt::Key_Return)},
              {"Esc", Press(Qt::Key_Escape)},
              {"Tab to Run in emulator, and Space", tabAndSpace}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    Find("Button4")->setFocus();
    const auto shown = Click("Button4", {Confirm(Q(Path("out.bin"))), row.answer});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].focused, "OK") << "the box opens with the focus on OK";
    EXPECT_EQ(FocusName(), "Button4");
  }
  const MameStart start = NextStart();  // by the last row alone, as the window's tests show
  Find("Edit2")->setFocus();
  Write("quit", {});
  ASSERT_TRUE(Within([&] { return !ProcessRuns(start.id); }));
  // The window has handled the end once the run's folder is gone; the focus then has a
  // moment to move, as it would where that end took it.
  ASSERT_TRUE(Within([&] { return !std::filesystem::exists(FsPath(start.folder)); }));
  QTest::qWait(400);
  EXPECT_EQ(FocusName(), "Edit2");
}

}  // namespace
}  // namespace flashwright::test
