// What only a real X server shows: titles as a window manager reads them from the X
// properties, and where the window lands on the screen. Run under xvfb-run with the xcb
// platform (ctest does); skipped on any other platform.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "MameFixture.h"
#include "ModalScript.h"
#include "WindowFixture.h"
#include "support/TestSupport.h"
#include "window/Desktop.h"
#include "window/FocusStyle.h"
#include "window/Identity.h"
#include "window/Translation.h"
#include "window/Unit1.h"

namespace flashwright::test {

using namespace flashwright::window;
namespace {

xcb_connection_t* Connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t Atom(const char* name) {
  const auto cookie = xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(Connection(), cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// A text property of a window as the server holds it.
std::string Property(QWidget* window, xcb_atom_t property) {
  QApplication::processEvents();
  xcb_flush(Connection());
  const auto id = static_cast<xcb_window_t>(window->windowHandle()->winId());
  const auto cookie = xcb_get_property(Connection(), 0, id, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(Connection(), cookie, nullptr);
  std::string value;
  if (reply != nullptr) {
    value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                 static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
  }
  return value;
}

struct Titles {
  std::string netName, name;
};

class X11Test : public TempDirTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs the xcb platform";
    TempDirTest::SetUp();
    form_ = std::make_unique<TForm1>();
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    TempDirTest::TearDown();
  }

  // Clicks a button and reads the titles of each modal window that comes up, then
  // cancels it (a box is closed).
  std::vector<Titles> TitlesOnClick(const char* button) {
    std::vector<Titles> seen;
    const auto read = [&seen](QWidget* modal) {
      seen.push_back({Property(modal, Atom("_NET_WM_NAME")), Property(modal, XCB_ATOM_WM_NAME)});
      ModalScript::Cancel()(modal);
    };
    ModalScript script({read, read, read});
    form_->findChild<QPushButton*>(button)->click();
    return seen;
  }

  std::unique_ptr<TForm1> form_;
};

TEST_F(X11Test, ABoxWithAnEmptyCaptionHasAnEmptyTitle) {
  const auto seen = TitlesOnClick("Button3");  // every field empty: "An error occured."
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].netName, "");
  EXPECT_EQ(seen[0].name, "");
}

TEST_F(X11Test, DialogsAndQuestionsCarryTheirTitles) {
  const auto browse = TitlesOnClick("Button6");
  ASSERT_EQ(browse.size(), 1u);
  EXPECT_EQ(browse[0].netName, "Destination bios file");

  const Bytes file = MultiFirmware(0x30000, {{0x1F000, Block(40'960, 2)}});
  form_->findChild<QLineEdit*>("Edit3")->setText(QString::fromStdString(Write("multi.bin", file)));
  const auto questions = TitlesOnClick("Button10");
  ASSERT_EQ(questions.size(), 2u) << "the question, then what was done";
  EXPECT_EQ(questions[0].netName, "Save firmware 1 of 1 (40,960 bytes at 0x0001F000)");
  EXPECT_EQ(questions[1].netName, "!");
}

// A window manager shortens a title that does not fit its title bar beside the bar's
// icon and buttons. Each box is at least as wide as its title in a bold face a quarter
// larger than the window's, with room for an icon and three buttons of 36 pixels, as
// wide as a large desktop theme draws them.
TEST_F(X11Test, EveryBoxIsWideEnoughForItsWholeTitle) {
  form_->findChild<QLineEdit*>("Edit2")->setText(QString::fromStdString(Write("in.gxb", Pattern(10))));
  std::vector<std::pair<QString, int>> seen;
  const auto measure = [&seen](QWidget* modal) {
    QApplication::processEvents();
    seen.emplace_back(modal->windowTitle(), modal->width());
    ModalScript::Cancel()(modal);
  };
  for (const char* button : {"Button3", "Button4", "Button10"}) {
    ModalScript script({measure, measure});
    form_->findChild<QPushButton*>(button)->click();
  }
  // A split with short names says little below "Done"; one that fails says why.
  form_->findChild<QLineEdit*>("Edit5")->setText(QString::fromStdString(Path("b")));
  form_->findChild<QLineEdit*>("Edit6")->setText(QString::fromStdString(Path("g")));
  for (const std::string& image : {Write("i", Image(Pattern(32'768), Pattern(1))), Path("missing.bin")}) {
    form_->findChild<QLineEdit*>("Edit4")->setText(QString::fromStdString(image));
    ModalScript script({measure});
    form_->findChild<QPushButton*>("Button3")->click();
  }
  std::set<QString> titles;
  for (const auto& [title, width] : seen) {
    SCOPED_TRACE(title.toStdString());
    titles.insert(title);
    QFont font = form_->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    EXPECT_GE(width, QFontMetrics(font).horizontalAdvance(title) + 4 * 36);
  }
  std::set<QString> expected = {"", "!", "Warning", "Flashwright 2"};
  if (BiosIsStandIn(BiosChoice::Stock157)) expected.insert("Stand-in bios");
  for (const QString& title : expected) EXPECT_EQ(titles.count(title), 1u) << title.toStdString();
}

TEST_F(X11Test, TheWindowsClassIsTheOneTheDesktopEntryNames) {
  // WM_CLASS holds the instance name and then the class, each ended by a zero byte.
  const std::string value = Property(form_.get(), XCB_ATOM_WM_CLASS);
  const std::string windowClass =
      value.substr(value.find('\0') + 1, value.find('\0', value.find('\0') + 1) - value.find('\0') - 1);
  std::ifstream entry(FLASHWRIGHT_SOURCE_DIR "/share/example.flashwright.Flashwright.desktop");
  std::string named;
  for (std::string line; std::getline(entry, line);)
    if (line.rfind("StartupWMClass=", 0) == 0) named = line.substr(15);
  EXPECT_EQ(windowClass, "Flashwright");
  EXPECT_EQ(named, windowClass);
}

// The title bar and the task bar show the program's own icon, in every size it carries, read
// as the PNG images they are.
TEST_F(X11Test, TheWindowCarriesItsIconInEverySize) {
  QApplication::processEvents();
  xcb_flush(Connection());
  const auto id = static_cast<xcb_window_t>(form_->windowHandle()->winId());
  const auto cookie = xcb_get_property(Connection(), 0, id, Atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1 << 16);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(Connection(), cookie, nullptr);
  ASSERT_NE(reply, nullptr);
  // Each icon is its width, its height and its pixels, one 32-bit ARGB word each.
  const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4;
  std::set<std::uint32_t> sizes;
  for (std::size_t at = 0; at + 2 <= count;) {
    const std::uint32_t width = words[at], height = words[at + 1];
    const std::size_t end = std::min(count, at + 2 + std::size_t{width} * height);
    EXPECT_EQ(width, height);
    EXPECT_TRUE(std::any_of(words + at + 2, words + end, [](std::uint32_t pixel) { return pixel >> 24 != 0; }))
        << "the icon of " << width << " is all transparent";
    sizes.insert(width);
    at = end;
  }
  std::free(reply);
  // Scaled, Qt gives the sizes it draws them at.
  if (form_->devicePixelRatioF() == 1)
    EXPECT_EQ(sizes, (std::set<std::uint32_t>{16, 32, 48, 64}));
  else
    EXPECT_FALSE(sizes.empty());
}

TEST_F(X11Test, TheWindowLiesOnTheScreen) {
  QApplication::processEvents();
  const auto id = static_cast<xcb_window_t>(form_->windowHandle()->winId());
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr);
  ASSERT_NE(geometry, nullptr);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      Connection(), xcb_translate_coordinates(Connection(), id, screen->root, 0, 0), nullptr);
  ASSERT_NE(origin, nullptr);
  SCOPED_TRACE("window " + std::to_string(geometry->width) + "x" + std::to_string(geometry->height) + " at " +
               std::to_string(origin->dst_x) + "," + std::to_string(origin->dst_y) + " on a screen of " +
               std::to_string(screen->width_in_pixels) + "x" + std::to_string(screen->height_in_pixels));
  EXPECT_GE(origin->dst_x, 0);
  EXPECT_GE(origin->dst_y, 0);
  EXPECT_LE(origin->dst_x + geometry->width, screen->width_in_pixels);
  EXPECT_LE(origin->dst_y + geometry->height, screen->height_in_pixels);
  // Where it fits, the window keeps its place.
  const qreal scale = form_->devicePixelRatioF();
  if (qRound(200 * scale) + geometry->width <= screen->width_in_pixels) {
    EXPECT_EQ(origin->dst_x, qRound(200 * scale));
  }
  std::free(geometry);
  std::free(origin);
}

// A slot filled or emptied while the window is open changes the sign on its button, not the
// window's size: every column stays where it was, under the pointer.
TEST_F(X11Test, TheWindowKeepsItsSizeWhenASlotChanges) {
  if (!BuiltinBiosAreStandIns()) GTEST_SKIP() << "the built-in images are real dumps: no sign comes or goes";
  const QByteArray data = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", Path("data").c_str());
  const std::string folder = UserBiosFolder();
  std::filesystem::create_directories(FsPath(folder));
  const auto comeBack = [this] {
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form_.get());
    QApplication::processEvents();
  };
  comeBack();
  const QSize size = form_->size();
  auto* monitor = form_->findChild<QRadioButton*>("RadioButton2");
  EXPECT_FALSE(monitor->icon().isNull());
  for (const BiosChoice choice : kBuiltinBiosChoices)
    WriteFileAt(JoinPath(folder, BiosFileName(choice)), Pattern(32'768));
  comeBack();
  EXPECT_TRUE(monitor->icon().isNull()) << "the signs are gone";
  EXPECT_EQ(form_->size(), size);
  for (const BiosChoice choice : kBuiltinBiosChoices)
    std::filesystem::remove(FsPath(JoinPath(folder, BiosFileName(choice))));
  comeBack();
  EXPECT_FALSE(monitor->icon().isNull()) << "the signs are back";
  EXPECT_EQ(form_->size(), size);
  qputenv("XDG_DATA_HOME", data);
  LookAgainForBiosFiles();
}

// A desktop whose text is set to 16 pt gets the window a screen of twice the dots per inch
// gets: twice the text, and the layout scaled with it, where the screen holds it.
TEST_F(X11Test, TheWindowGrowsWithTheDesktopsText) {
  const QSize plain = form_->size();
  const double plainScale = form_->layoutScale();
  const QFont desktop = QApplication::font();
  QFont large = desktop;
  large.setPointSizeF(16);
  QApplication::setFont(large);
  TForm1 grown;
  QApplication::setFont(desktop);
  // Where the screen is too small for it, the text shrinks until the window fits, as always.
  const QSize room = grown.screen()->availableGeometry().size();
  if (2 * plain.width() > room.width() || 2 * plain.height() > room.height())
    GTEST_SKIP() << "the screen cannot hold the window at twice its size";
  EXPECT_DOUBLE_EQ(grown.font().pointSizeF(), 2 * form_->font().pointSizeF());
  EXPECT_DOUBLE_EQ(grown.layoutScale(), 2 * plainScale);
  EXPECT_NEAR(grown.width(), 2 * plain.width(), 1);  // each rounded to the pixel
  EXPECT_NEAR(grown.height(), 2 * plain.height(), 1);
}

// At a desktop's large text the file dialogs show each place of their side bar and each
// column of their list whole: a dialog sized for the window's small text cut "Computer" and
// lost its dates.
TEST_F(X11Test, TheFileDialogsShowEveryPlaceAndColumnWholeInALargeText) {
  Write("a rather long file name for a firmware.bin", Pattern(40'960));
  std::filesystem::create_directory(Path("a folder"));
  const QFont desktop = QApplication::font();
  for (const double points : {16.0, 20.0}) {
    SCOPED_TRACE(points);
    QFont large = desktop;
    large.setPointSizeF(points);
    QApplication::setFont(large);
    TForm1 grown;
    grown.show();
    bool checked = false;
    ModalScript script({[&](QWidget* modal) {
      auto* dialog = static_cast<QFileDialog*>(modal);
      dialog->setDirectory(QString::fromStdString(Path("")));
      auto* view = modal->findChild<QTreeView*>("treeView");
      auto* sidebar = modal->findChild<QListView*>("sidebar");
      ASSERT_NE(view, nullptr);
      ASSERT_NE(sidebar, nullptr);
      QAbstractItemModel* model = view->model();
      (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 2; }, 5000);
      QTest::qWait(50);  // sizes, types and dates arrive after the names
      for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QModelIndex place = sidebar->model()->index(row, 0);
        SCOPED_TRACE(place.data().toString().toStdString());
        EXPECT_LE(sidebar->sizeHintForIndex(place).width(), sidebar->viewport()->width());
      }
      for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
          EXPECT_GE(view->columnWidth(column),
                    view->sizeHintForIndex(model->index(row, column, view->rootIndex())).width());
        EXPECT_LE(view->header()->sectionViewportPosition(column) + view->columnWidth(column),
                  view->viewport()->width());
      }
      EXPECT_LE(modal->frameGeometry().width(), modal->screen()->availableGeometry().width());
      checked = true;
      ModalScript::Cancel()(modal);
    }});
    grown.findChild<QPushButton*>("Button1")->click();
    EXPECT_TRUE(checked);
  }
  QApplication::setFont(desktop);
}

// A top-level window's frame as the window manager draws it round the window, in screen
// pixels: left, top, right, bottom; nothing when no manager frames it.
std::optional<QRect> FrameOf(QWidget* window) {
  const xcb_atom_t extents = Atom("_NET_FRAME_EXTENTS");
  std::string margins;
  for (int wait = 0; wait < 200 && margins.size() < 16; ++wait) {
    QTest::qWait(10);
    margins = Property(window, extents);
  }
  if (margins.size() < 16) return std::nullopt;
  QTest::qWait(200);            // a window is fitted to its frame as the manager frames it
  std::uint32_t frame[4] = {};  // left, right, top, bottom
  std::memcpy(frame, margins.data(), sizeof frame);
  const auto id = static_cast<xcb_window_t>(window->windowHandle()->winId());
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      Connection(), xcb_translate_coordinates(Connection(), id, screen->root, 0, 0), nullptr);
  if (geometry == nullptr || origin == nullptr) return std::nullopt;
  const QRect framed(QPoint(origin->dst_x - static_cast<int>(frame[0]), origin->dst_y - static_cast<int>(frame[2])),
                     QPoint(origin->dst_x + geometry->width + static_cast<int>(frame[1]) - 1,
                            origin->dst_y + geometry->height + static_cast<int>(frame[3]) - 1));
  std::free(geometry);
  std::free(origin);
  return framed;
}

QRect ScreenRect() {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data;
  return {0, 0, screen->width_in_pixels, screen->height_in_pixels};
}

// The summary of a long extraction, on the small screens of the frame tests: the whole box,
// its OK button included, lies on the screen.
TEST_F(X11Test, TheWholeFrameOfALongSummaryLiesOnTheScreen) {
  std::vector<std::pair<std::size_t, Bytes>> blocks;
  for (std::size_t i = 0; i < 40; ++i) blocks.emplace_back(100 + 200 * i, Block(40, static_cast<std::uint8_t>(i + 1)));
  form_->findChild<QLineEdit*>("Edit3")->setText(
      QString::fromStdString(Write("multi.bin", MultiFirmware(9000, blocks))));
  std::vector<ModalScript::Answer> answers;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    answers.push_back(ModalScript::Confirm(
        QString::fromStdString(Path("a block file with a long name " + std::to_string(i + 1) + ".gxb"))));
  std::optional<QRect> frame;
  QRect ok;
  answers.emplace_back([&](QWidget* box) {
    frame = FrameOf(box);
    if (auto* button = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok))
      ok = QRect(button->mapToGlobal(QPoint(0, 0)) * box->devicePixelRatioF(),
                 button->size() * box->devicePixelRatioF());
    ModalScript::Ok()(box);
  });
  ModalScript script(std::move(answers));
  form_->findChild<QPushButton*>("Button10")->click();
  EXPECT_EQ(script.unexpected(), 0);
  if (!frame) GTEST_SKIP() << "no window manager frames the box";
  SCOPED_TRACE("the box's frame from " + std::to_string(frame->left()) + "," + std::to_string(frame->top()) + " to " +
               std::to_string(frame->right()) + "," + std::to_string(frame->bottom()));
  EXPECT_TRUE(ScreenRect().contains(*frame));
  EXPECT_TRUE(ScreenRect().contains(ok)) << "its OK button";
}

// A second window of the program opens a step down and right of the first, not on it, where
// the screen leaves room; it runs beside a window manager and without one.
TEST_F(X11Test, ASecondWindowStandsOffTheFirst) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  QTest::qWait(100);
  TForm1 second;
  second.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
  QTest::qWait(100);
  const QRect screen = form_->screen()->availableGeometry();
  const int step = 2 * QFontMetrics(form_->font()).height();
  const bool room = form_->frameGeometry().right() + step <= screen.right() ||
                    form_->frameGeometry().bottom() + step <= screen.bottom();
  // Where the first window takes the whole screen, so does the second: there is nowhere else.
  if (!room) return;
  EXPECT_NE(second.pos(), form_->pos());
  EXPECT_GE(second.x(), form_->x());
  EXPECT_GE(second.y(), form_->y());
}

// Windows started together, each made before any shows (20 programs started at once), stand
// off each other as one started after another does, not all on one spot.
TEST_F(X11Test, WindowsStartedTogetherStandApart) {
  form_.reset();
  std::vector<std::unique_ptr<TForm1>> forms(5);
  for (auto& form : forms) form = std::make_unique<TForm1>();
  for (const auto& form : forms) form->show();
  for (const auto& form : forms) ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::qWait(100);
  const QRect screen = forms.front()->screen()->availableGeometry();
  const int step = 2 * QFontMetrics(forms.front()->font()).height();
  // Where the screen has no room for the steps, the windows stand where the room ends.
  if (forms.front()->frameGeometry().right() + 4 * step > screen.right() &&
      forms.front()->frameGeometry().bottom() + 4 * step > screen.bottom())
    GTEST_SKIP() << "the screen leaves no room for five steps";
  std::set<std::pair<int, int>> places;
  for (const auto& form : forms) places.insert({form->x(), form->y()});
  EXPECT_EQ(places.size(), forms.size()) << "each window a place of its own";
}

// The window in each language found, English, its source, first.
class X11LanguageTest : public X11Test, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SpeakLanguage(GetParam());
    X11Test::SetUp();
  }
  void TearDown() override {
    X11Test::TearDown();
    SpeakLanguage("en");
  }
};

std::vector<std::string> LanguagesFound() {
  std::vector<std::string> languages{"en"};
  for (const std::string& language : BuiltLanguages()) languages.push_back(language);
  return languages;
}

std::string LanguageName(const ::testing::TestParamInfo<std::string>& language) { return language.param; }

INSTANTIATE_TEST_SUITE_P(Found, X11LanguageTest, ::testing::ValuesIn(LanguagesFound()), LanguageName);

// Run beside a window manager (a ctest entry of its own does), on screens too small for the
// window at the user's scale, in every language: the frame the manager draws lies on the
// screen, and the form, laid out smaller where it must, still shows every caption whole, in
// faces that have every letter of it.
TEST_P(X11LanguageTest, TheWholeFrameLiesOnTheScreenAndEveryCaptionIsWhole) {
  const std::optional<QRect> frame = FrameOf(form_.get());
  if (!frame) GTEST_SKIP() << "no window manager frames the window";
  const QRect screen = ScreenRect();
  const int left = frame->left(), top = frame->top(), right = frame->right() + 1, bottom = frame->bottom() + 1;
  SCOPED_TRACE("frame from " + std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
               std::to_string(bottom) + " on a screen of " + std::to_string(screen.width()) + "x" +
               std::to_string(screen.height()));
  EXPECT_TRUE(screen.contains(*frame));

  // Text shrinks no smaller than legible; what does not fit then scrolls into view, in a
  // window that takes the whole screen.
  const QFontMetrics metrics(form_->font());
  EXPECT_GE(metrics.height(), 9);
  QWidget* surface = form_->findChild<QWidget*>("Label1")->parentWidget();
  auto* scroller = form_->findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  if (scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible()) {
    // Where a logical pixel is not a whole number of pixels, one is kept clear at each edge.
    const int slack = static_cast<int>(std::ceil(2 * form_->devicePixelRatioF()));
    EXPECT_LE(top, slack);
    EXPECT_GE(bottom, screen.height() - slack) << "the whole height is used";
    EXPECT_GE(right, screen.width() - slack) << "the whole width is used";
  }
  int seen = 0;
  for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto [text, room] = CaptionOf(control);
    if (text.isEmpty() || control->isHidden()) continue;
    ++seen;
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << text.toStdString();
    EXPECT_LE(metrics.boundingRect(text).height(), room.height()) << text.toStdString();
    EXPECT_FALSE(FacesOf(text, form_->font()).missing) << "no face has a glyph for a letter of " << text.toStdString();
    EXPECT_TRUE(surface->rect().contains(control->geometry()) || control->objectName().startsWith("Bevel"));
    scroller->ensureWidgetVisible(control, 0, 0);
    EXPECT_TRUE(form_->rect().contains(QRect(control->mapTo(form_.get(), QPoint(0, 0)), control->size())));
  }
  EXPECT_EQ(seen, 28);
}

}  // namespace
}  // namespace flashwright::test

int main(int argc, char** argv) {
  // English, Qt's own locale included, whatever the desktop speaks; the French cases say so.
  flashwright::test::SpeakTheTestsLanguage();
  QApplication application(argc, argv);
  flashwright::window::NameApplication();
  flashwright::window::UseStyle(flashwright::window::StyleName());
  // The boxes are a machine's without MAME, unless a test puts a stand-in in place.
  const flashwright::test::NoInstalledMame noMame;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
